// SPDX-License-Identifier: MIT
#include "VariableSeries.h"

#include "project/Cp936.h"
#include "project/VariableRules.h"
#include "project/VariableVocabulary.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>

namespace {

// The context of this file's texts in the translation catalogue.
struct VariableSeriesText
{
    Q_DECLARE_TR_FUNCTIONS(VariableSeries)
};

using T = VariableRecord::Text;

// A name split before its trailing number: "T08" is "T", 8, two digits.
struct NumberedName
{
    QString stem;
    qint64 number = 0;
    int digits = 0; // 0: no number
};

NumberedName split(const QString& name)
{
    // The lazy stem leaves as many trailing digits as possible to the number, up to nine, which a
    // qint64 holds with room to count on. Of ten trailing digits the first stays in the stem:
    // "A1234567890" is "A1" and 234567890.
    static const QRegularExpression form(QStringLiteral("^(.*?)([0-9]{1,9})$"));
    const QRegularExpressionMatch m = form.match(name);
    if (!m.hasMatch())
        return {name, 0, 0};
    return {m.captured(1), m.captured(2).toLongLong(), int(m.captured(2).size())};
}

QString numbered(const NumberedName& name, qint64 number)
{
    // The width is a minimum: "T09" counts on to "T10", and "T99" to "T100", since rightJustified
    // pads but does not cut here.
    return name.stem + QString::number(number).rightJustified(name.digits, QLatin1Char('0'));
}

// The texts of rows[1..] in an address column stepped from the first row's.
QStringList addresses(const VariableTable& table, const QList<int>& rows, int step)
{
    const VariableRecord& first = table.slot(rows.first());
    // All the texts carry the first row's prefix, whatever register type the rows below have now.
    const QString prefix = VariableVocabulary::listAddressPrefix(first.regType());
    qint64 address = first.address();
    QStringList texts;
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const VariableRecord& before = table.slot(rows.at(i - 1));
        // A row before whose type the register type does not allow gets the type's default, as the change will.
        int dataType = before.dataType();
        if (!VariableRules::isDataTypeAllowed(first.regType(), dataType))
            dataType = VariableRules::dataTypeForRegType(first.regType());
        // The address accumulates from row to row. From 100 with step 0, a two-register row
        // followed by a one-register row gives 102 and then 103; with step 5 it is 105 and 110.
        address += step > 0 ? step : VariableSeries::registerWidth(dataType);
        texts << prefix + QString::number(address);
    }
    return texts;
}

} // namespace

namespace VariableSeries {

int registerWidth(int dataType)
{
    // Word order only matters where a value spans two registers, so the rule that shows it also
    // tells the width.
    return VariableRules::showsWordOrder(dataType) ? 2 : 1;
}

VariableCells::Changes fill(const VariableTable& table, const QList<int>& rows, PointColumn column, int step)
{
    // Each branch below builds targets and texts in step, texts[i] for targets[i], and leaves
    // checking and changing to changeAll. The first row is only the source and is not among the
    // targets.
    VariableCells::Changes result;
    const VariableRecord& first = table.slot(rows.first());
    const QString header = PointTableColumns::header(column);
    if (!VariableCells::isEditable(first, column)) {
        result.problems << VariableSeriesText::tr("第%1行没有“%2”这一项，不能从它开始填充。").arg(rows.first() + 1).arg(header);
        return result;
    }
    const QString start = VariableCells::editText(first, column);
    QList<int> targets;
    QStringList texts;
    if (column == PointColumn::Address) {
        targets = rows.mid(1);
        texts = addresses(table, rows, step);
    } else if (PointTableColumns::isName(column) && !start.isEmpty()) {
        // An empty name does not come here: it has no number to count, so the last branch copies
        // it as it stands.
        const NumberedName name = split(start);
        if (name.digits == 0) {
            result.problems << VariableSeriesText::tr("“%1”的末尾没有数字，名称不能按序列填充（如T1、T2、T3）。").arg(start);
            return result;
        }
        targets = rows.mid(1);
        // The count follows the position in rows, not the row's place in the table, so gaps in the
        // selection use up no numbers: "T08" with step 2 goes on as T10, T12. The product is taken
        // in 64 bits so that a large step does not overflow an int.
        for (qsizetype i = 1; i < rows.size(); ++i)
            texts << numbered(name, name.number + i * qint64(step > 0 ? step : 1));
    } else {
        for (qsizetype i = 1; i < rows.size(); ++i) {
            // A row without the field is left out of both lists, which keeps them paired.
            if (VariableCells::isEditable(table.slot(rows.at(i)), column)) {
                targets << rows.at(i);
                texts << start;
            }
        }
    }
    return VariableCells::changeAll(table, targets, column, texts);
}

Copies copies(const VariableTable& table, const QList<int>& rows)
{
    Copies result;
    // One set for each field, so a name is compared only with names and a bind name only with bind
    // names. They start with the whole table, not just the rows being copied.
    QSet<QByteArray> taken[2];
    const T fields[2] = {T::VarName, T::BindName};
    for (int i = 0; i < table.variableCount(); ++i) {
        for (int f = 0; f < 2; ++f)
            taken[f].insert(table.slot(i).textBytes(fields[f]));
    }
    for (int row : rows) {
        VariableRecord copy = table.slot(row);
        for (int f = 0; f < 2; ++f) {
            const QString name = copy.text(fields[f]);
            if (name.isEmpty())
                continue;
            NumberedName parts = split(name);
            // A name without a number counts as number 0 with one digit, so the first candidate
            // for "Pump" is "Pump1".
            if (parts.digits == 0)
                parts.digits = 1;
            QByteArray bytes;
            // The first free number wins: with T2 taken, a copy of T1 becomes T3.
            for (qint64 n = parts.number + 1;; ++n) {
                const QString candidate = numbered(parts, n);
                // The limit counts encoded bytes, not characters, and a Chinese character takes
                // two in code page 936. The same bytes are what taken compares.
                if (!Cp936::encode(candidate, &bytes) || bytes.size() > VariableRules::maxBytes(fields[f])) {
                    result.problems << VariableSeriesText::tr("第%1行“%2”的副本没有合适的名称：名称已到最长。")
                                           .arg(row + 1)
                                           .arg(name);
                    // The encoder may have filled bytes with a name that is too long; emptying it
                    // tells the code after the loop that no name was found.
                    bytes.clear();
                    break;
                }
                if (!taken[f].contains(bytes))
                    break;
            }
            if (bytes.isEmpty())
                continue;
            // Later copies in this call must avoid the new name too: copying T1 twice gives T2 and
            // T3.
            taken[f].insert(bytes);
            copy.setTextBytes(fields[f], bytes);
        }
        result.records << copy;
    }
    // The loop runs through all rows so that each reason is collected; a single one then drops all
    // the copies.
    if (!result.accepted())
        result.records.clear();
    return result;
}

} // namespace VariableSeries
