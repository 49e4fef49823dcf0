// SPDX-License-Identifier: MIT
#include "PointTableColumns.h"

#include "project/VariableRow.h"

#include <QHash>

namespace PointTableColumns {

namespace {

// One entry of the table below, found by the column's enum value. The Chinese header is not held
// here because header() takes it from the variable list or derives it from the shown column.
struct Names
{
    const char* english;
    const char* member; // the JSON form's member, or nullptr
};

// In PointColumn order; the Chinese headers of the first 18 are the list's.
const Names names[Count] = {
    {"Station", "station"},      {"Data type", "dataType"},    {"Address", "address"},       {"Decimals", "decimals"},
    {"Word order", "wordOrder"}, {"Variable name", "varName"}, {"Bind name", "bindName"},    {"Unit", "unitText"},
    {"Access", "writable"},      {"Secure", "secure"},         {"Storage", "stored"},        {"Period", "periodText"},
    {"Scaling", "scaled"},       {"In min", "inMinText"},      {"In max", "inMaxText"},      {"Out min", "outMinText"},
    {"Out max", "outMaxText"},   {"Out type", "outFloat"},     {"Word order kept", nullptr}, {"Period kept", nullptr},
    {"In min kept", nullptr},    {"In max kept", nullptr},     {"Out min kept", nullptr},    {"Out max kept", nullptr},
    {"Out type kept", nullptr},
};

// Both the keys byName() stores and the text find() looks up pass through here, so spellings match
// when they reduce to the same key: "Word order", "word_order" and "wordOrder" all become
// "wordorder".
QString normalized(const QString& header)
{
    QString key;
    for (QChar c : header) {
        // Full-width brackets (as the kept columns are written) and ASCII ones are the same to a reader.
        if (c == QChar(0xFF08))
            c = QLatin1Char('(');
        else if (c == QChar(0xFF09))
            c = QLatin1Char(')');
        if (!c.isSpace() && c != QLatin1Char('_') && c != QLatin1Char('-'))
            key += c.toLower();
    }
    return key;
}

const QHash<QString, PointColumn>& byName()
{
    // Built on the first call and kept from then on. An insert under a key already present
    // replaces its column without a word, so a new name must still differ from those of other
    // columns once normalized.
    static const QHash<QString, PointColumn> table = [] {
        QHash<QString, PointColumn> t;
        for (int i = 0; i < Count; ++i) {
            const PointColumn column = PointColumn(i);
            t.insert(normalized(header(column)), column);
            t.insert(normalized(englishHeader(column)), column);
            // The kept columns have no member name; without this test they would be entered under
            // an empty key, which a blank header would then match.
            if (names[i].member)
                t.insert(normalized(QLatin1String(names[i].member)), column);
        }
        return t;
    }();
    return table;
}

} // namespace

QString header(PointColumn column)
{
    const int i = int(column);
    if (i < ListCount)
        return variableListHeaders().at(i);
    // Must follow the order of the kept enumerators: KeptPeriod is 19, and 19 - 18 = 1 picks
    // Period.
    static const PointColumn shown[] = {PointColumn::WordOrder, PointColumn::Period, PointColumn::InMin,
                                        PointColumn::InMax,     PointColumn::OutMin, PointColumn::OutMax,
                                        PointColumn::OutType};
    // Each column in shown lies below ListCount, so the recursion ends after one step.
    return header(shown[i - ListCount]) + QStringLiteral("（未用时保留）");
}

QString englishHeader(PointColumn column)
{
    return QString::fromLatin1(names[int(column)].english);
}

bool find(const QString& text, PointColumn* column)
{
    const auto it = byName().constFind(normalized(text));
    // On a miss *column stays as the caller left it, so it may be used only after true.
    if (it == byName().cend())
        return false;
    *column = *it;
    return true;
}

bool isRequired(PointColumn column)
{
    return column == PointColumn::Address || column == PointColumn::VarName || column == PointColumn::BindName;
}

bool isName(PointColumn column)
{
    return column == PointColumn::VarName || column == PointColumn::BindName;
}

bool holdsNumbers(PointColumn column)
{
    switch (column) {
    case PointColumn::Station:
    case PointColumn::Decimals:
    case PointColumn::InMin:
    case PointColumn::InMax:
    case PointColumn::OutMin:
    case PointColumn::OutMax:
    case PointColumn::KeptPeriod:
    case PointColumn::KeptInMin:
    case PointColumn::KeptInMax:
    case PointColumn::KeptOutMin:
    case PointColumn::KeptOutMax:
        return true;
    // Period and both output type columns land here too, as their cells hold words;
    // writePointTableFile() then leaves them out of its number columns.
    default:
        return false;
    }
}

} // namespace PointTableColumns
