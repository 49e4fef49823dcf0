// SPDX-License-Identifier: MIT
#include "ProjectSamples.h"

#include <QTest>

#include <cstring>

namespace ProjectSamples {

namespace {

using T = VariableRecord::Text;

// Builds sample records and projects from a seed, so that the same arguments give the same content
// each time, and compares them at different levels of strictness. project() and editorProject()
// fill the settings first and then append records to the table. editorFieldDifference() looks at
// sub-fields, meaningDifference() at the settings, the chosen protocol's record and the used
// variables, and identical() at raw bytes, unused slots included. The difference functions stop at
// the first mismatch and return its name, or an empty text.
bool sameRecordBytes(const SettingsRecord& a, const SettingsRecord& b, QString* field)
{
    // The index runs over a's layout and is used on b as well, so both records must be of the same
    // protocol.
    for (int f = 0; f < int(a.layout().fields.size()); ++f) {
        const bool same = a.fieldAt(f).isByte ? a.byteValue(f) == b.byteValue(f) : a.textBytes(f) == b.textBytes(f);
        if (!same) {
            *field = QLatin1String(a.fieldAt(f).key);
            return false;
        }
    }
    return true;
}

// Compares kind and format as whole values, where editorFieldDifference() takes them apart into
// sub-fields.
QString variableDifference(const VariableRecord& a, const VariableRecord& b)
{
    if (a.address() != b.address() || a.kind() != b.kind() || a.format != b.format)
        return QStringLiteral("head");
    // The flags are compared by value, not as on or off: a stored of 2 that comes back as 1 is a
    // difference.
    if (a.writable != b.writable || a.secure != b.secure || a.stored != b.stored || a.scaled != b.scaled ||
        a.outFloat != b.outFloat)
        return QStringLiteral("flags");
    for (T t : {T::BindName, T::VarName, T::UnitText, T::PeriodText, T::InMaxText, T::InMinText, T::OutMaxText,
                T::OutMinText}) {
        if (a.textBytes(t) != b.textBytes(t))
            return QLatin1String(VariableRecord::key(t));
    }
    return QString();
}

} // namespace

// A refusal is recorded with qFail() under this file and line, not the test's own.
void setText(VariableRecord& record, VariableRecord::Text field, const QString& text)
{
    QString error;
    if (!record.setText(field, text, &error))
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
}

// Seed 7, for example, gives address 40007, register type 3, data type 1, station 8, decimals 2
// and word order 1. The types are not held to the pairs in editorRecord(): seed 1 pairs register
// type 1 with data type 1.
VariableRecord record(int seed)
{
    VariableRecord r{};
    r.setAddress(quint16(40000 + seed));
    r.setRegType(seed % 4);
    r.setDataType(seed % 6);
    // Stations run from 1 to 255 and never reach 0: seed 254 gives 255, seed 255 starts again at
    // 1.
    r.setStation(1 + seed % 255);
    // With reserved bits set, identical() notices a copy that drops them; editorFieldDifference()
    // does not.
    r.setKindReserved(2);
    r.setDecimals(seed % 5);
    r.setWordOrder(seed % 2);
    r.setFormatReserved(5);
    r.writable = 1;
    r.secure = quint8(seed % 2);
    r.stored = 2; // any non-zero value means set and must survive as it is
    r.scaled = 1;
    r.outFloat = quint8(seed % 2);
    setText(r, T::BindName, QStringLiteral("bind%1").arg(seed));
    setText(r, T::VarName, QStringLiteral("温度%1").arg(seed));
    setText(r, T::UnitText, QStringLiteral("℃"));
    setText(r, T::PeriodText, QStringLiteral("5"));
    setText(r, T::InMaxText, QStringLiteral("27648"));
    setText(r, T::InMinText, QStringLiteral("0"));
    setText(r, T::OutMaxText, QStringLiteral("100.5"));
    setText(r, T::OutMinText, QStringLiteral("-20"));
    return r;
}

// Seed 5, for example, gives register type 2 with data type 4, station 185 and address 2585. Its
// stored is 0, yet the period text is still set, to 6.
VariableRecord editorRecord(int seed)
{
    // Every register type with every data type the dialogs allow on it: 0X and 1X bit, 3X and 4X 1..5.
    static const std::pair<int, int> kinds[] = {{0, 0}, {1, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4},
                                                {2, 5}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}};
    // The remainder indexes the table directly, so seed must not be negative.
    const auto [regType, dataType] = kinds[seed % 12];
    VariableRecord r{};
    // 37 shares no factor with 256, so stations repeat only after 256 seeds; seed 7 gives 259 %
    // 256 = 3.
    r.setStation((seed * 37) % 256);
    r.setRegType(regType);
    r.setDataType(dataType);
    r.setAddress(quint16(seed * 517 % 65536));
    r.setDecimals(seed % 5);
    r.setWordOrder((seed / 2) % 2);
    r.writable = quint8(seed % 2);
    // The different divisors keep the switches from all turning over together: seed 0 has all five
    // off, seed 15 all five on.
    r.secure = quint8((seed / 3) % 2);
    r.stored = quint8((seed / 2) % 2);
    r.scaled = quint8((seed / 4) % 2);
    r.outFloat = quint8((seed / 5) % 2);
    setText(r, T::VarName,
            seed % 3 == 0 ? QStringLiteral("温度,\"%1\"").arg(seed) : QStringLiteral("变量%1").arg(seed));
    setText(r, T::BindName, QStringLiteral("Tag%1x").arg(seed));
    setText(r, T::UnitText, seed % 4 == 0 ? QString() : QStringLiteral("千帕"));
    setText(r, T::PeriodText, QString::number(1 + seed % 60));
    setText(r, T::InMinText, QString::number(seed));
    setText(r, T::InMaxText, QStringLiteral("27648"));
    setText(r, T::OutMinText, QStringLiteral("-20.5"));
    setText(r, T::OutMaxText, seed % 7 == 0 ? QStringLiteral("NULL") : QStringLiteral("1.6"));
    return r;
}

// Takes the settings from project() with no variables, so the table holds editorRecord() entries
// only.
Project editorProject(int protocol, int variables)
{
    Project p = project(protocol, 0);
    for (int i = 0; i < variables; ++i) {
        // The slot is filled before commitNew() counts it as used.
        p.table.slotForNew() = editorRecord(i);
        p.table.commitNew();
    }
    return p;
}

QString editorFieldDifference(const VariableRecord& a, const VariableRecord& b)
{
    // All comparisons are made up front, and the order of this table decides which name is
    // reported: when station and address both differ, the result is "station".
    const std::pair<const char*, bool> fields[] = {
        {"station", a.station() == b.station()},    {"regType", a.regType() == b.regType()},
        {"dataType", a.dataType() == b.dataType()}, {"address", a.address() == b.address()},
        {"decimals", a.decimals() == b.decimals()}, {"wordOrder", a.wordOrder() == b.wordOrder()},
        {"writable", a.writable == b.writable},     {"secure", a.secure == b.secure},
        {"stored", a.stored == b.stored},           {"scaled", a.scaled == b.scaled},
        {"outFloat", a.outFloat == b.outFloat},
    };
    for (const auto& [name, same] : fields) {
        if (!same)
            return QLatin1String(name);
    }
    for (T t : {T::BindName, T::VarName, T::UnitText, T::PeriodText, T::InMaxText, T::InMinText, T::OutMaxText,
                T::OutMinText}) {
        if (a.textBytes(t) != b.textBytes(t))
            return QLatin1String(VariableRecord::key(t));
    }
    return QString();
}

// A key "abcdefg" with seed 2 gives the text "abcde值2", and a byte field gets 3. The added 1 keeps
// bytes non-zero for seed 0.
void fillRecord(SettingsRecord& record, int seed)
{
    for (int f = 0; f < int(record.layout().fields.size()); ++f) {
        if (record.fieldAt(f).isByte) {
            record.setByteValue(f, quint8(1 + seed));
            continue;
        }
        QString error;
        const QString text = QStringLiteral("%1值%2").arg(QLatin1String(record.fieldAt(f).key).left(5)).arg(seed);
        if (!record.setText(f, text, &error))
            QTest::qFail(qPrintable(error), __FILE__, __LINE__);
    }
}

Project project(int protocol, int variables)
{
    Project p;
    p.settings.serialCode = 0x2419;
    p.settings.uploadPeriod = 3000;
    p.settings.replyWait = 150;
    p.settings.commandInterval = 500;
    p.settings.protocol = quint16(protocol);
    p.systemVariables = true;
    // The protocol number doubles as the seed, so records of different protocols get different
    // contents. A null record leaves just the common settings.
    if (SettingsRecord* r = p.settings.record(protocol))
        fillRecord(*r, protocol);
    for (int i = 0; i < variables; ++i) {
        p.table.slotForNew() = record(i);
        p.table.commitNew();
    }
    return p;
}

QString meaningDifference(const Project& a, const Project& b)
{
    const CommSettings& x = a.settings;
    const CommSettings& y = b.settings;
    if (x.serialCode != y.serialCode || x.uploadPeriod != y.uploadPeriod || x.replyWait != y.replyWait ||
        x.commandInterval != y.commandInterval)
        return QStringLiteral("settings numbers");
    // This has to come before the record comparison, which looks up both records by x.protocol and
    // dereferences b's without a null check.
    if (x.protocol != y.protocol || a.systemVariables != b.systemVariables)
        return QStringLiteral("protocol or systemVariables");
    QString field;
    if (const SettingsRecord* r = x.record(x.protocol); r && !sameRecordBytes(*r, *y.record(x.protocol), &field))
        return QStringLiteral("%1.%2").arg(QLatin1String(r->layout().key), field);
    // Equal counts let the loop below index both tables with one bound.
    if (a.table.variableCount() != b.table.variableCount())
        return QStringLiteral("variableCount");
    for (int i = 0; i < a.table.variableCount(); ++i) {
        const QString d = variableDifference(a.table.slot(i), b.table.slot(i));
        if (!d.isEmpty())
            return QStringLiteral("variables[%1].%2").arg(i).arg(d);
    }
    return QString();
}

bool identical(const Project& a, const Project& b)
{
    const CommSettings& x = a.settings;
    const CommSettings& y = b.settings;
    if (x.serialCode != y.serialCode || x.uploadPeriod != y.uploadPeriod || x.replyWait != y.replyWait ||
        x.commandInterval != y.commandInterval || x.protocol != y.protocol || a.systemVariables != b.systemVariables)
        return false;
    for (int p = 0; p < CommSettings::ProtocolCount; ++p) {
        if (x.record(p)->bytes() != y.record(p)->bytes())
            return false;
    }
    if (a.table.variableCount() != b.table.variableCount())
        return false;
    // Runs to Capacity rather than variableCount(), so leftovers in unused slots count too.
    // memcmp() suits VariableRecord only while it keeps its data inline and without padding.
    for (int i = 0; i < VariableTable::Capacity; ++i) {
        if (std::memcmp(&a.table.slot(i), &b.table.slot(i), sizeof(VariableRecord)) != 0)
            return false;
    }
    return true;
}

} // namespace ProjectSamples
