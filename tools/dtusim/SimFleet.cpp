// SPDX-License-Identifier: MIT
#include "SimFleet.h"

#include "PtyEndpoint.h"
#include "RelayEndpoint.h"

#include "link/RelayLogin.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <algorithm>

namespace {

// The run's options for a unit the fault switches are not meant for: it answers as a sound unit does, with
// the run's answer delay (which is how long every unit takes, not a fault).
SimOptions withoutFaults(const SimOptions& options)
{
    // Starts from the defaults, in which every fault is off, and copies single fields. A new fault
    // switch therefore needs no change here, but a new option that every unit should follow has to
    // be copied too.
    SimOptions sound;
    sound.mode = options.mode;
    sound.port = options.port;
    sound.linkPath = options.linkPath;
    sound.slowMs = options.slowMs;
    sound.timeoutSeconds = options.timeoutSeconds;
    return sound;
}

} // namespace

// The options are kept by reference, so the caller's object has to outlive the fleet.
SimFleet::SimFleet(const SimOptions& options, QObject* parent) : QObject(parent), m_options(options) {}

// Defined here because the unique_ptr members need the complete endpoint types, which the header
// only declares. The endpoints are declared after m_units and so destroyed first, while the
// options and records they refer to still exist.
SimFleet::~SimFleet() = default;

bool SimFleet::readUnits(QString* error)
{
    auto add = [this](const QString& name, const QString& password) {
        // Each unit has its own allocation, so the pointers and references the endpoints hold do
        // not depend on where the vector keeps its elements. It also gets its own copy of the
        // options, which later steps change unit by unit.
        auto unit = std::make_unique<SimUnitSetup>();
        unit->name = name;
        unit->password = password;
        unit->options = m_options;
        m_units.push_back(std::move(unit));
    };
    if (m_options.mode == SimOptions::Mode::Serial) {
        // A count of 0 means one unit, named "1"; a count of 3 gives "1", "2" and "3". These names
        // also select fault units and name the logs and links.
        for (int n = 1; n <= std::max(1, m_options.count); ++n)
            add(QString::number(n), QString());
        return true;
    }
    if (m_options.unitsFile.isEmpty()) {
        add(m_options.id, m_options.password);
        return true;
    }
    QFile file(m_options.unitsFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read %1").arg(m_options.unitsFile);
        return false;
    }
    QSet<QString> ids;
    int lineNumber = 0;
    while (!file.atEnd()) {
        // Counted before blank lines and comments are skipped, so that an error gives the line
        // number an editor shows.
        ++lineNumber;
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char(','));
        QString reason;
        // The field count is checked first because the later branches read fields 0 and 1. The
        // credentials branch has an empty body: the check has already written the reason.
        if (fields.size() != 2)
            reason = QStringLiteral("expected id,password");
        else if (!checkRelayCredentials(fields.at(0).trimmed(), fields.at(1).trimmed(), &reason))
            ;
        else if (ids.contains(fields.at(0).trimmed().toUpper()))
            reason = QStringLiteral("the ID is there twice");
        if (!reason.isEmpty()) {
            *error = QStringLiteral("%1 line %2: %3").arg(m_options.unitsFile).arg(lineNumber).arg(reason);
            return false;
        }
        // Compared in upper case, so "ab12" and "AB12" count as the same ID, while the unit keeps
        // the spelling of the file.
        ids.insert(fields.at(0).trimmed().toUpper());
        add(fields.at(0).trimmed(), fields.at(1).trimmed());
    }
    if (m_units.empty()) {
        *error = QStringLiteral("%1 names no unit").arg(m_options.unitsFile);
        return false;
    }
    return true;
}

bool SimFleet::applyFaultUnits(QString* error)
{
    QSet<QString> named;
    for (const QString& name : m_options.faultUnits)
        named.insert(name.trimmed().toUpper());
    if (named.isEmpty())
        return true;
    for (auto& unit : m_units) {
        // The removal answers two questions: whether this unit is named, and, after the loop,
        // which names matched no unit. With units 1 to 3 and the list "2,5", unit 2 keeps its
        // faults, 1 and 3 lose them, and "5" is left over to be reported.
        if (!named.remove(unit->name.toUpper()))
            unit->options = withoutFaults(m_options);
    }
    if (!named.isEmpty()) {
        *error = QStringLiteral("--fault-units: no unit %1").arg(QStringList(named.begin(), named.end()).join(','));
        return false;
    }
    return true;
}

bool SimFleet::openLogs(QString* error)
{
    if (!m_options.logDir.isEmpty() && !QDir().mkpath(m_options.logDir)) {
        *error = QStringLiteral("cannot make %1").arg(m_options.logDir);
        return false;
    }
    for (auto& unit : m_units) {
        // The directory takes precedence over the single path. SimOptions::parse refuses the
        // single path for several units, so they do not truncate each other's log.
        const QString path = !m_options.logDir.isEmpty()
                                 ? QDir(m_options.logDir).filePath(unit->name + QStringLiteral(".log"))
                                 : m_options.logPath;
        if (path.isEmpty())
            continue;
        unit->record.log.setFileName(path);
        if (!unit->record.log.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            *error = QStringLiteral("cannot write %1").arg(path);
            return false;
        }
    }
    return true;
}

bool SimFleet::start(QString* error)
{
    // The order matters: the fault step and the logs both need the units and their names to be
    // there.
    if (!readUnits(error) || !applyFaultUnits(error) || !openLogs(error))
        return false;
    if (m_options.mode == SimOptions::Mode::Relay) {
        QList<SimUnitSetup*> units;
        for (auto& unit : m_units)
            units << unit.get();
        m_relay = std::make_unique<RelayEndpoint>(m_options.port, units);
        return m_relay->start(error);
    }
    for (auto& unit : m_units) {
        // Done after applyFaultUnits, which replaces a unit's whole options and would lose the
        // path, and before the endpoint starts, which makes the link. A prefix "/tmp/dtu" gives
        // unit 2 the link "/tmp/dtu2".
        if (m_options.count > 0 && !m_options.linkPrefix.isEmpty())
            unit->options.linkPath = m_options.linkPrefix + unit->name;
        auto pty = std::make_unique<PtyEndpoint>(unit->options, unit->record);
        if (!pty->start(error))
            return false;
        // Queued because the signal comes from inside the endpoint's teardown: that returns before
        // the fleet reacts, and endpoints destroyed along with the fleet do not call back into it.
        connect(pty.get(), &PtyEndpoint::finished, this, &SimFleet::onPtyFinished, Qt::QueuedConnection);
        m_ptys.push_back(std::move(pty));
    }
    m_ptysLeft = int(m_ptys.size());
    return true;
}

QStringList SimFleet::announcements() const
{
    // The port is asked of the server rather than taken from the options, where 0 stands for any
    // free port.
    if (m_relay)
        return {QStringLiteral("127.0.0.1:%1").arg(m_relay->port())};
    QStringList lines;
    for (const auto& pty : m_ptys)
        lines << pty->slavePath();
    for (const auto& unit : m_units) {
        if (!unit->options.linkPath.isEmpty())
            lines << QStringLiteral("link: %1").arg(unit->options.linkPath);
    }
    return lines;
}

void SimFleet::onPtyFinished()
{
    // start sets the counter once all endpoints run, and each reports its end once, so the last of
    // them brings it to 0.
    if (--m_ptysLeft == 0)
        emit finished();
}
