// SPDX-License-Identifier: MIT
#include "FleetManifest.h"

#include "FleetColumns.h"

#include "link/RelayLogin.h"
#include "link/SerialPortSystem.h"
#include "project/FileBytes.h"
#include "project/ProjectLoader.h"
#include "project/ProjectOverrides.h"
#include "protocol/ContentCheck.h"
#include "protocol/LineCommandValues.h"
#include "table/CsvReader.h"
#include "table/TextGridFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <array>
#include <memory>
#include <optional>

namespace {

// The context of this file's texts in the translation catalogue.
struct FleetManifestText
{
    Q_DECLARE_TR_FUNCTIONS(FleetManifest)
};

// A unit's name is also the name of its transcript file: nothing that leaves the folder or that a file system
// refuses.
QString unitNameProblem(const QString& name)
{
    if (name.isEmpty())
        return FleetManifestText::tr("设备名称为空。");
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return FleetManifestText::tr("设备名称不能是“%1”。").arg(name);
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || forbidden.contains(c))
            return FleetManifestText::tr("设备名称也用作记录文件名，不能含有控制字符或 %1 中的字符。").arg(forbidden);
    }
    return QString();
}

// The plan a download of the project sends on the connection and the content check before it: empty when both are
// sound (findings let through by force are kept).
QString downloadProblem(const Project& project, ConnectionKind connection, bool force, DownloadPlan* plan,
                        QStringList* findings)
{
    QString error;
    if (!buildDownloadPlan(connection, project.settings, project.table, plan, &error))
        return error;
    *findings = checkDownloadContent(connection, project.settings, project.table);
    if (findings->isEmpty() || force)
        return QString();
    return FleetManifestText::tr("下载前检查发现问题（--force 仍然下载）：") +
           findings->join(FleetManifestText::tr("；", "between two findings of the check"));
}

// Whether the member goes out only in the cloud channel and device-ID commands, which the relay connection never sends.
bool onlyInChannelCommands(const QString& path)
{
    if (path == QLatin1String("protocol"))
        return true;
    const CommSettings settings;
    for (int p = 0; p < CommSettings::ProtocolCount; ++p) {
        if (path.startsWith(QLatin1String(settings.record(p)->layout().key) + QLatin1Char('.')))
            return true;
    }
    return false;
}

// What a download would make of the member's value other than send it as given: empty when it goes as it is.
QString adjustedWhenSent(const QString& path, const Project& project)
{
    if (path == QLatin1String("uploadPeriod")) {
        const int period = project.settings.uploadPeriod;
        const int sent = LineCommandValues::fromSettings(project.settings).uploadPeriod;
        if (sent != period)
            return FleetManifestText::tr("须在%1到%2之间：%3会被改成%4发送。")
                .arg(LineCommandValues::UploadPeriodMin)
                .arg(LineCommandValues::UploadPeriodMax)
                .arg(period)
                .arg(sent);
        return QString();
    }
    static const QStringList line{QStringLiteral("serialCode"), QStringLiteral("baud"), QStringLiteral("dataBits"),
                                  QStringLiteral("parity"), QStringLiteral("stopBits")};
    if (line.contains(path)) {
        QStringList unmatched;
        LineCommandValues::fromSettings(project.settings, &unmatched);
        if (!unmatched.isEmpty())
            return FleetManifestText::tr("串口参数中%1没有对应的设置，会按默认值发送。")
                .arg(unmatched.join(FleetManifestText::tr("、")));
    }
    return QString();
}

class ManifestChecker
{
public:
    ManifestChecker(const QString& folder, bool force) : m_folder(folder), m_force(force) {}

    void check(const TextGrid& grid, FleetManifest* manifest)
    {
        if (!m_columns.read(grid, m_problems)) {
            manifest->problems = m_problems.lines();
            return;
        }
        int units = 0;
        // Every unit is made in its place, room for all of them at once: a unit holds a whole project, which
        // costs as much to move as to copy.
        manifest->units.reserve(qMin<qsizetype>(grid.size() - m_columns.headerRow - 1, FleetManifest::MaxUnits));
        for (int r = m_columns.headerRow + 1; r < grid.size(); ++r) {
            if (isBlankRow(grid.at(r)))
                continue;
            if (++units > FleetManifest::MaxUnits) {
                m_problems.addLine(FleetManifestText::tr("第%1行：清单最多%2台设备，这是第%3台。")
                                       .arg(r + 1)
                                       .arg(FleetManifest::MaxUnits)
                                       .arg(units));
                break;
            }
            // A cell too many or too few shifts every value after it into another column's setting.
            if (grid.at(r).size() != m_columns.headers.size()) {
                m_problems.addLine(
                    FleetManifestText::tr("第%1行有%2个单元格，列名行有%3个：每行的单元格数须与列名行相同。")
                        .arg(r + 1)
                        .arg(grid.at(r).size())
                        .arg(m_columns.headers.size()));
                continue;
            }
            FleetUnit& unit = manifest->units.emplaceBack();
            unit.row = r + 1;
            if (!checkRow(grid.at(r), &unit)) {
                manifest->units.removeLast();
                continue;
            }
            for (const QString& finding : unit.findings)
                manifest->notes << FleetManifestText::tr("第%1行（%2）：%3").arg(unit.row).arg(unit.name, finding);
        }
        if (manifest->units.isEmpty() && m_problems.isEmpty())
            m_problems.addLine(FleetManifestText::tr("清单中没有设备：列名行下面没有内容。"));
        manifest->problems = m_problems.lines();
    }

private:
    bool addCell(const FleetUnit& unit, int column, const QString& reason)
    {
        if (column < 0)
            m_problems.addLine(FleetManifestText::tr("第%1行：%2").arg(unit.row).arg(reason));
        else
            m_problems.addCell(unit.row, column + 1, m_columns.header(column), reason);
        return false;
    }

    // The text of an `env:NAME` cell from the environment, else the cell itself.
    bool resolveCell(const FleetUnit& unit, int column, const QString& cell, QString* value)
    {
        const QString name = environmentReference(cell);
        if (name.isEmpty()) {
            *value = cell;
            return true;
        }
        *value = qEnvironmentVariable(name.toLocal8Bit().constData());
        if (value->isEmpty())
            return addCell(unit, column, FleetManifestText::tr("环境变量%1未设置或为空。").arg(name));
        return true;
    }

    bool checkRow(const QStringList& row, FleetUnit* unit)
    {
        const int problemsBefore = m_problems.count();
        checkName(row, unit);
        const bool haveProject = readProject(row, unit);
        const bool haveConnection = checkConnection(row, unit);
        if (haveProject)
            applyOverrides(row, unit, haveConnection);
        return m_problems.count() == problemsBefore;
    }

    void checkName(const QStringList& row, FleetUnit* unit)
    {
        unit->name = FleetColumns::cell(row, m_columns.unit).trimmed();
        if (const QString problem = unitNameProblem(unit->name); !problem.isEmpty()) {
            addCell(*unit, m_columns.unit, problem);
            return;
        }
        // Compared without case: the transcripts of two units must not share a file on any file system.
        const QString key = unit->name.toLower();
        if (m_units.contains(key))
            addCell(*unit, m_columns.unit, FleetManifestText::tr("与第%1行的设备名称重复。").arg(m_units.value(key)));
        else
            m_units.insert(key, unit->row);
    }

    bool readProject(const QStringList& row, FleetUnit* unit)
    {
        const QString cell = FleetColumns::cell(row, m_columns.project).trimmed();
        if (cell.isEmpty())
            return addCell(*unit, m_columns.project, FleetManifestText::tr("没有给出工程文件。"));
        unit->projectPath = QFileInfo(QDir(m_folder), cell).absoluteFilePath();
        if (projectFormatOf(unit->projectPath) == ProjectFormat::Unknown)
            return addCell(*unit, m_columns.project, unknownProjectFormatText(cell));
        if (!m_projects.contains(unit->projectPath)) {
            LoadedProject loaded;
            Project project;
            if (loadProject(unit->projectPath, project, &loaded.error))
                loaded.overrider = std::make_shared<ProjectOverrider>(project);
            m_projects.insert(unit->projectPath, loaded);
        }
        const LoadedProject& loaded = m_projects[unit->projectPath];
        if (!loaded.overrider)
            return addCell(*unit, m_columns.project, loaded.error);
        unit->project = loaded.overrider->base();
        return true;
    }

    // False when the row names no connection the unit can be reached on.
    bool checkConnection(const QStringList& row, FleetUnit* unit)
    {
        unit->port = FleetColumns::cell(row, m_columns.port).trimmed();
        const QString relay = FleetColumns::cell(row, m_columns.relay).trimmed();
        unit->id = FleetColumns::cell(row, m_columns.id).trimmed();
        const QString password = FleetColumns::cell(row, m_columns.password).trimmed();
        const bool remote = !relay.isEmpty() || !unit->id.isEmpty() || !password.isEmpty();
        if (!unit->port.isEmpty() && remote) {
            return addCell(
                *unit, m_columns.port,
                FleetManifestText::tr("同一台设备只能经串口（port）或经中继服务器（relay、id、password）之一。"));
        }
        if (unit->port.isEmpty() && !remote) {
            return addCell(
                *unit, m_columns.port >= 0 ? m_columns.port : m_columns.id,
                FleetManifestText::tr("没有给出串口（port）或中继服务器的远程ID（id）和远程密码（password）。"));
        }
        if (!remote) {
            unit->connection = ConnectionKind::Serial;
            // One device under two names (a link in /dev/serial/by-id and the port itself) is one port.
            const QString key = SerialPortSystem::portKey(unit->port);
            if (m_ports.contains(key))
                addCell(*unit, m_columns.port, FleetManifestText::tr("与第%1行是同一个串口。").arg(m_ports.value(key)));
            else
                m_ports.insert(key, unit->row);
            return true;
        }
        unit->connection = ConnectionKind::Relay;
        QString error;
        if (!RelayAddress::resolve(relay, &unit->relay, &error))
            return addCell(*unit, m_columns.relay >= 0 ? m_columns.relay : m_columns.id, error);
        // The ID first, with the shortest sound password, so that its cell is the one named.
        if (!checkRelayCredentials(unit->id, QStringLiteral("0"), &error))
            return addCell(*unit, m_columns.id, error);
        if (!resolveCell(*unit, m_columns.password, password, &unit->password))
            return false;
        if (!checkRelayCredentials(unit->id, unit->password, &error))
            return addCell(*unit, m_columns.password, error);
        const QString key = unit->relay.text() + QLatin1Char(' ') + unit->id.toUpper();
        if (m_logins.contains(key))
            addCell(*unit, m_columns.id,
                    FleetManifestText::tr("与第%1行是同一台设备（同一中继服务器和远程ID）。").arg(m_logins.value(key)));
        else
            m_logins.insert(key, unit->row);
        return true;
    }

    // The row's overrides through the JSON form's checks; then, when the connection is known, the download's own.
    void applyOverrides(const QStringList& row, FleetUnit* unit, bool checkDownload)
    {
        QList<ProjectOverride> overrides;
        QList<int> columns;
        for (const FleetColumns::Override& o : m_columns.overrides) {
            const QString cell = FleetColumns::cell(row, o.column);
            if (cell.isEmpty())
                continue; // the project's value stays
            QString value = cell;
            if (isSecretMemberPath(o.path) && !resolveCell(*unit, o.column, cell, &value))
                return;
            overrides << ProjectOverride{o.path, value};
            columns << o.column;
        }
        const ProjectOverrider& overrider = *m_projects[unit->projectPath].overrider;
        const QMap<int, QString> refused = overrider.apply(overrides, &unit->project);
        for (auto it = refused.begin(); it != refused.end(); ++it)
            addCell(*unit, it.key() < 0 ? -1 : columns.at(it.key()), it.value());
        if (!refused.isEmpty())
            return;
        // A value is sent as given or refused: never raised, lowered or cut to fit.
        bool adjusted = false;
        for (int i = 0; i < overrides.size(); ++i) {
            if (const QString why = adjustedWhenSent(overrides.at(i).path, unit->project); !why.isEmpty()) {
                addCell(*unit, columns.at(i), why);
                adjusted = true;
            }
        }
        if (adjusted || !checkDownload)
            return;
        if (unit->connection == ConnectionKind::Relay) {
            for (const ProjectOverride& o : std::as_const(overrides)) {
                if (onlyInChannelCommands(o.path))
                    unit->notes << FleetManifestText::tr("%1：经中继服务器下载不发送云平台通道命令和设备ID命令，"
                                                         "这一项没有送到设备（要更改请经串口下载）")
                                       .arg(o.path);
            }
        }
        const QString problem =
            overrides.isEmpty()
                ? baseDownloadProblem(unit->projectPath, unit->connection, &unit->plan, &unit->findings)
                : downloadProblem(unit->project, unit->connection, m_force, &unit->plan, &unit->findings);
        if (!problem.isEmpty())
            addCell(*unit, culprit(overrider, overrides, columns, unit->connection), problem);
    }

    // downloadProblem() of the project as loaded, worked out once per connection: a thousand units of one project share
    // its plan rather than each building its own.
    QString baseDownloadProblem(const QString& projectPath, ConnectionKind connection, DownloadPlan* plan,
                                QStringList* findings)
    {
        LoadedProject& loaded = m_projects[projectPath];
        std::optional<BaseDownload>& base = loaded.baseDownloads[connection == ConnectionKind::Serial ? 0 : 1];
        if (!base) {
            base.emplace();
            base->problem =
                downloadProblem(loaded.overrider->base(), connection, m_force, &base->plan, &base->findings);
        }
        *plan = base->plan;
        *findings = base->findings;
        return base->problem;
    }

    // The column whose value makes the download refuse: the project's own when the project alone is refused,
    // else the first override that is refused on its own (-1 when only their combination is).
    int culprit(const ProjectOverrider& overrider, const QList<ProjectOverride>& overrides, const QList<int>& columns,
                ConnectionKind connection)
    {
        DownloadPlan plan;
        QStringList findings;
        if (overrides.isEmpty() || !downloadProblem(overrider.base(), connection, m_force, &plan, &findings).isEmpty())
            return m_columns.project;
        for (int i = 0; i < overrides.size(); ++i) {
            Project alone;
            if (overrider.apply({overrides.at(i)}, &alone).isEmpty() &&
                !downloadProblem(alone, connection, m_force, &plan, &findings).isEmpty())
                return columns.at(i);
        }
        return -1;
    }

    struct BaseDownload
    {
        QString problem;
        DownloadPlan plan;
        QStringList findings;
    };

    struct LoadedProject
    {
        std::shared_ptr<const ProjectOverrider> overrider; // none when the project could not be loaded
        QString error;
        // serial, relay: made when a unit without overrides needs it
        std::array<std::optional<BaseDownload>, 2> baseDownloads;
    };

    QString m_folder;
    bool m_force;
    FleetColumns m_columns;
    PointTableProblems m_problems;
    QHash<QString, LoadedProject> m_projects;
    QHash<QString, int> m_units;  // name, lower case -> row
    QHash<QString, int> m_ports;  // device -> row
    QHash<QString, int> m_logins; // "host:port ID" -> row
};

} // namespace

QString environmentReference(const QString& cell)
{
    static const QRegularExpression reference(QStringLiteral("^env:([A-Za-z_][A-Za-z0-9_]*)$"));
    const QRegularExpressionMatch m = reference.match(cell.trimmed());
    return m.hasMatch() ? m.captured(1) : QString();
}

bool readFleetManifest(const QString& path, bool force, FleetManifest* manifest, QString* error)
{
    *manifest = FleetManifest();
    TextGrid grid;
    QString reason;
    if (!readTextGridFile(path, readFleetCsv, &grid, error, &reason)) {
        if (reason.isEmpty())
            return false;
        if (error)
            *error = FleetManifestText::tr("无法读取清单“%1”：%2").arg(FileBytes::displayName(path), reason);
        return false;
    }
    ManifestChecker(QFileInfo(path).absolutePath(), force).check(grid, manifest);
    if (manifest->problems.isEmpty())
        return true;
    manifest->units.clear();
    if (error)
        *error = FleetManifestText::tr("清单“%1”有错误，没有向任何设备发送：").arg(FileBytes::displayName(path));
    return false;
}
