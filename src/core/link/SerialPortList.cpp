// SPDX-License-Identifier: MIT
#include "SerialPortList.h"

#include <QSerialPortInfo>

#include <algorithm>
#include <optional>

namespace {

// The number in a "COM" name, or nothing when no digit follows the prefix. Text after the digits
// is ignored: "com12x" gives 12.
std::optional<quint64> comNumber(const QString& name)
{
    if (!name.startsWith(QLatin1String("COM"), Qt::CaseInsensitive))
        return std::nullopt;
    qsizetype end = 3;
    // isDigit() also accepts digits of other scripts, hence the ASCII limit.
    while (end < name.size() && name.at(end).isDigit() && name.at(end).unicode() < 128)
        ++end;
    if (end == 3)
        return std::nullopt;
    bool ok = false;
    const quint64 n = name.mid(3, end - 3).toULongLong(&ok);
    // A number too large for 64 bits counts as none, so such a port sorts by name.
    return ok ? std::optional<quint64>(n) : std::nullopt;
}

} // namespace

QList<PortEntry> sortPortEntries(QList<PortEntry> entries)
{
    // Stable, so entries with equal numbers, such as "COM3" and "com03", keep the order they came
    // in.
    std::stable_sort(entries.begin(), entries.end(), [](const PortEntry& a, const PortEntry& b) {
        const auto na = comNumber(a.portName);
        const auto nb = comNumber(b.portName);
        // Compared as numbers, COM9 comes before COM10; as text it would come after.
        if (na && nb)
            return *na < *nb;
        if (na || nb)
            return bool(na);
        return a.portName < b.portName;
    });
    // Cut only after sorting, so the entries dropped are the last in order.
    if (entries.size() > MaxListedPorts)
        entries.resize(MaxListedPorts);
    return entries;
}

QList<PortEntry> listSerialPorts()
{
    QList<PortEntry> entries;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        // A port name reported twice gets one row, with the description that came first.
        const bool seen = std::any_of(entries.cbegin(), entries.cend(),
                                      [&](const PortEntry& e) { return e.portName == info.portName(); });
        if (seen)
            continue;
        const QString description = info.description();
        entries.append({info.portName(), description.isEmpty()
                                             ? info.portName()
                                             : QStringLiteral("%1 (%2)").arg(description, info.portName())});
    }
    return sortPortEntries(entries);
}
