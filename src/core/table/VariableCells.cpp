// SPDX-License-Identifier: MIT
#include "VariableCells.h"

#include "PointRowReader.h"
#include "PointTableProblems.h"
#include "PointTableRows.h"

#include "project/Cp936.h"
#include "project/VariableRules.h"
#include "project/VariableVocabulary.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

namespace {

// The context of this file's texts in the translation catalogue.
struct VariableCellsText
{
    Q_DECLARE_TR_FUNCTIONS(VariableCells)
};

using T = VariableRecord::Text;
using S = VariableVocabulary::Switch;

// The point table's cells of record with every field in its shown column, also those the list hides while
// their switch is off: read back, they give the record whatever switch a change turns on.
QStringList fullCells(const VariableRecord& record)
{
    QStringList cells = pointTableRow(record);
    const PointColumn pairs[][2] = {
        {PointColumn::WordOrder, PointColumn::KeptWordOrder}, {PointColumn::Period, PointColumn::KeptPeriod},
        {PointColumn::InMin, PointColumn::KeptInMin},         {PointColumn::InMax, PointColumn::KeptInMax},
        {PointColumn::OutMin, PointColumn::KeptOutMin},       {PointColumn::OutMax, PointColumn::KeptOutMax},
        {PointColumn::OutType, PointColumn::KeptOutType}};
    for (const auto& pair : pairs) {
        QString& shown = cells[int(pair[0])];
        QString& kept = cells[int(pair[1])];
        if (PointRowReader::isUnsetCell(shown) && !kept.isEmpty())
            shown = kept;
        kept.clear();
    }
    return cells;
}

const PointTableLayout& fullLayout()
{
    static const PointTableLayout layout = [] {
        PointTableLayout l;
        for (int c = 0; c < PointTableColumns::Count; ++c)
            l.columns.insert(PointColumn(c), {c, PointTableColumns::header(PointColumn(c))});
        return l;
    }();
    return layout;
}

// The register type a typed address names, or -1 when it names none.
int regTypeOf(const QString& address)
{
    static const QRegularExpression form(QStringLiteral("^\\s*([0134])[xX]"));
    const QRegularExpressionMatch m = form.match(address);
    int regType = -1;
    if (m.hasMatch())
        VariableVocabulary::parseRegType(m.captured(1) + QLatin1Char('X'), &regType);
    return regType;
}

// old with the fields in which read differs from it: reserved bits and the bytes behind a text's end stay.
VariableRecord merged(const VariableRecord& old, const VariableRecord& read)
{
    VariableRecord r = old;
    if (read.address() != old.address())
        r.setAddress(read.address());
    if (read.regType() != old.regType())
        r.setRegType(read.regType());
    if (read.dataType() != old.dataType())
        r.setDataType(read.dataType());
    if (read.station() != old.station())
        r.setStation(read.station());
    if (read.decimals() != old.decimals())
        r.setDecimals(read.decimals());
    if (read.wordOrder() != old.wordOrder())
        r.setWordOrder(read.wordOrder());
    // A switch byte other than 0 or 1 from a file stays while its meaning does.
    for (auto flag : {&VariableRecord::writable, &VariableRecord::secure, &VariableRecord::stored,
                      &VariableRecord::scaled, &VariableRecord::outFloat}) {
        if ((read.*flag != 0) != (old.*flag != 0))
            r.*flag = read.*flag;
    }
    for (T field : {T::BindName, T::VarName, T::UnitText, T::PeriodText, T::InMaxText, T::InMinText, T::OutMaxText,
                    T::OutMinText}) {
        if (read.textBytes(field) != old.textBytes(field))
            r.setTextBytes(field, read.textBytes(field));
    }
    return r;
}

// The cells of old with column set to text and the fields that follow it as the dialog makes them.
QStringList changedCells(const VariableRecord& old, PointColumn column, const QString& text)
{
    QStringList cells = fullCells(old);
    cells[int(column)] = text;
    if (column == PointColumn::Address) {
        // Another register type keeps the data type where it allows it, else gets the type's default.
        const int regType = regTypeOf(text);
        if (regType >= 0 && !VariableRules::isDataTypeAllowed(regType, old.dataType()))
            cells[int(PointColumn::DataType)].clear();
    } else if (column == PointColumn::DataType) {
        int dataType = 0;
        // Choosing floating point preselects four decimals, as in the dialog.
        if (VariableVocabulary::parseDataType(text, &dataType) && dataType == VariableRules::FloatDataType &&
            old.dataType() != VariableRules::FloatDataType)
            cells[int(PointColumn::Decimals)] = QString::number(VariableRules::FloatDecimals);
    }
    return cells;
}

// old at row with column set to text, or false and the reason the rules refuse it.
bool changedRecord(const VariableRecord& old, int row, PointColumn column, const QString& text, VariableRecord* out,
                   QString* reason)
{
    if (!VariableCells::isEditable(old, column)) {
        *reason = VariableCellsText::tr("这个变量没有此项（位变量没有数据类型和小数位，采集周期只用于存储，"
                                        "变换的数值只用于线性变换）。");
        return false;
    }
    PointTableProblems problems;
    PointRowReader reader(fullLayout(), problems);
    const VariableRecord read = reader.read(changedCells(old, column, text), row + 1);
    if (!problems.isEmpty()) {
        *reason = problems.firstReason();
        return false;
    }
    *out = merged(old, read);
    return true;
}

T nameField(PointColumn column)
{
    return column == PointColumn::VarName ? T::VarName : T::BindName;
}

// A name of row that another row of table already has: the other row, or -1.
int repeatedAt(const VariableTable& table, int row, T field)
{
    const QByteArray name = table.slot(row).textBytes(field);
    if (name.isEmpty())
        return -1;
    for (int i = 0; i < table.variableCount(); ++i) {
        if (i != row && table.slot(i).textBytes(field) == name)
            return i;
    }
    return -1;
}

QString repeatText(const VariableTable& table, int row, int other, T field)
{
    return VariableCellsText::tr("“%1”与第%2行重复。")
        .arg(Cp936::decode(table.slot(row).textBytes(field)))
        .arg(other + 1);
}

} // namespace

namespace VariableCells {

bool isEditable(const VariableRecord& record, PointColumn column)
{
    switch (column) {
    case PointColumn::DataType:
        return VariableRules::hasDataTypeChoice(record.regType());
    case PointColumn::Decimals:
        return VariableRules::showsDecimals(record.dataType());
    case PointColumn::WordOrder:
        return VariableRules::showsWordOrder(record.dataType());
    case PointColumn::Period:
        return record.stored != 0;
    case PointColumn::InMin:
    case PointColumn::InMax:
    case PointColumn::OutMin:
    case PointColumn::OutMax:
    case PointColumn::OutType:
        return record.scaled != 0;
    default:
        return int(column) < PointTableColumns::ListCount;
    }
}

QString editText(const VariableRecord& record, PointColumn column)
{
    return fullCells(record).value(int(column));
}

QStringList choices(PointColumn column)
{
    static const std::pair<PointColumn, S> switches[] = {{PointColumn::Access, S::Writable},
                                                         {PointColumn::Secure, S::Secure},
                                                         {PointColumn::Storage, S::Stored},
                                                         {PointColumn::Scaling, S::Scaled},
                                                         {PointColumn::OutType, S::OutFloat}};
    for (const auto& [switchColumn, which] : switches) {
        if (switchColumn == column)
            return {VariableVocabulary::switchListName(which, false), VariableVocabulary::switchListName(which, true)};
    }
    QStringList words;
    if (column == PointColumn::DataType) {
        // Only word registers have a data type to choose, and never the bit.
        for (int t = 1; t <= VariableRules::FloatDataType; ++t)
            words << VariableVocabulary::dataTypeListName(t);
    } else if (column == PointColumn::Decimals) {
        for (int d = 0; d <= VariableRules::MaxDecimals; ++d)
            words << QString::number(d);
    } else if (column == PointColumn::WordOrder) {
        words << VariableVocabulary::wordOrderListName(0) << VariableVocabulary::wordOrderListName(1);
    }
    return words;
}

Change change(const VariableTable& table, int row, PointColumn column, const QString& text)
{
    Change result;
    result.record = table.slot(row);
    VariableRecord record;
    if (!changedRecord(table.slot(row), row, column, text, &record, &result.reason))
        return result;
    if (PointTableColumns::isName(column)) {
        VariableTable after = table;
        after.slot(row) = record;
        const int other = repeatedAt(after, row, nameField(column));
        if (other >= 0) {
            result.reason = repeatText(after, row, other, nameField(column));
            return result;
        }
    }
    result.record = record;
    return result;
}

Changes changeAll(const VariableTable& table, const QList<int>& rows, PointColumn column, const QStringList& texts)
{
    PointTableProblems problems;
    const int listColumn = int(column);
    const QString header = PointTableColumns::header(column);
    VariableTable after = table;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const int row = rows.at(i);
        QString reason;
        if (!changedRecord(table.slot(row), row, column, texts.value(i), &after.slot(row), &reason))
            problems.addCell(row + 1, listColumn + 1, header, reason);
    }
    if (problems.isEmpty() && PointTableColumns::isName(column)) {
        // Every row's name once, so that checking all rows does not compare each with each.
        const T field = nameField(column);
        QHash<QByteArray, QList<int>> users;
        for (int i = 0; i < after.variableCount(); ++i) {
            const QByteArray name = after.slot(i).textBytes(field);
            if (!name.isEmpty())
                users[name] << i;
        }
        for (int row : rows) {
            const QList<int>& same = users.value(after.slot(row).textBytes(field));
            if (same.size() > 1) {
                const int other = same.first() == row ? same.at(1) : same.first();
                problems.addCell(row + 1, listColumn + 1, header, repeatText(after, row, other, field));
            }
        }
    }
    Changes result;
    result.problems = problems.lines();
    if (result.accepted()) {
        result.rows = rows;
        for (int row : rows)
            result.records << after.slot(row);
    }
    return result;
}

} // namespace VariableCells
