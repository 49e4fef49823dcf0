// SPDX-License-Identifier: MIT
#include "PointTableImport.h"

#include "PointRowReader.h"
#include "PointTableColumns.h"
#include "PointTableProblems.h"

#include "project/Cp936.h"

#include <QHash>
#include <QSet>

#include <QCoreApplication>
#include <algorithm>

namespace {

// The context of this file's texts in the translation catalogue.
struct PointTableImportText
{
    Q_DECLARE_TR_FUNCTIONS(PointTableImport)
};

} // namespace

namespace {

using T = VariableRecord::Text;

// Maps the header row; false when a column is unknown, repeated or missing (rows are then not read).
bool readHeader(const QStringList& header, int rowNumber, PointTableLayout* layout, PointTableProblems& problems)
{
    // Goes on after a fault so that one import attempt reports all the header's faults together.
    for (int c = 0; c < header.size(); ++c) {
        const QString text = header.at(c).trimmed();
        // The column gets no place in the layout; UnnamedCells reports it later if a row has
        // content there.
        if (text.isEmpty())
            continue;
        PointColumn column;
        if (!PointTableColumns::find(text, &column)) {
            problems.addCell(rowNumber, c + 1, text, PointTableImportText::tr("未知的列。"));
            continue;
        }
        // Columns are compared, not spellings, so "Address" in column 1 and "address" in column 4
        // are a repeat. The first keeps its place, and the fault on column 4 names column 1.
        if (layout->has(column)) {
            problems.addCell(rowNumber, c + 1, text,
                             PointTableImportText::tr("与第%1列重复。").arg(layout->columns.value(column).index + 1));
            continue;
        }
        layout->columns.insert(column, {c, text});
    }
    for (int i = 0; i < PointTableColumns::Count; ++i) {
        const PointColumn column = PointColumn(i);
        if (PointTableColumns::isRequired(column) && !layout->has(column))
            problems.addLine(PointTableImportText::tr("缺少“%1”列。").arg(PointTableColumns::header(column)));
    }
    // Speaks for the header alone only because importPointTable() has added no problem before this
    // call.
    return problems.isEmpty();
}

// A value in a column without a header would be lost without a word: reported once per column.
class UnnamedCells
{
public:
    explicit UnnamedCells(const PointTableLayout& layout)
    {
        // The named columns start out as seen, so one set answers both questions in check():
        // whether a column has a header and whether it was already reported.
        for (const PointTableLayout::Place& place : layout.columns)
            m_seen.insert(place.index);
    }

    void check(const QStringList& row, int rowNumber, PointTableProblems& problems)
    {
        // Runs over the row's own length, so cells beyond the end of a shorter header row are
        // caught as well.
        for (int c = 0; c < row.size(); ++c) {
            if (!row.at(c).trimmed().isEmpty() && !m_seen.contains(c)) {
                problems.addCell(rowNumber, c + 1, QString(), PointTableImportText::tr("此列有内容，但没有表头。"));
                m_seen.insert(c);
            }
        }
    }

private:
    QSet<int> m_seen;
};

// A name the table uses twice, or that a kept variable already has.
void checkRepeats(const QList<VariableRecord>& records, const QList<int>& rowNumbers, T field, PointColumn column,
                  const PointTableLayout& layout, const VariableTable* appendTo, PointTableProblems& problems)
{
    QHash<QByteArray, int> firstRow;
    // Both name columns are required, so readHeader() has made sure that the place exists.
    const PointTableLayout::Place place = layout.columns.value(column);
    for (int i = 0; i < records.size(); ++i) {
        const QByteArray name = records.at(i).textBytes(field);
        // Rows without a name would otherwise count as repeating one another.
        if (name.isEmpty())
            continue;
        // The first row stays in the hash: a name in rows 2, 5 and 9 gives faults on 5 and 9, both
        // pointing to row 2. Skipping the rest keeps such a row to one fault here, as its name was
        // already compared with the kept variables at row 2.
        if (firstRow.contains(name)) {
            problems.addCell(
                rowNumbers.at(i), place.index + 1, place.header,
                PointTableImportText::tr("“%1”与第%2行重复。").arg(Cp936::decode(name)).arg(firstRow.value(name)));
            continue;
        }
        firstRow.insert(name, rowNumbers.at(i));
        if (!appendTo)
            continue;
        for (int k = 0; k < appendTo->variableCount(); ++k) {
            if (appendTo->slot(k).textBytes(field) == name) {
                problems.addCell(
                    rowNumbers.at(i), place.index + 1, place.header,
                    PointTableImportText::tr("“%1”与现有的第%2个变量重复。").arg(Cp936::decode(name)).arg(k + 1));
                break;
            }
        }
    }
}

// More rows than the table holds beside the kept variables, the rows named by where they come from.
QString tooMany(ImportedRows origin, int kept, int rows)
{
    const int most = VariableTable::Capacity;
    if (origin == ImportedRows::Pasted)
        return kept == 0 ? PointTableImportText::tr("粘贴的行有%1个变量，最多%2个。").arg(rows).arg(most)
                         : PointTableImportText::tr("现有%1个变量，加上粘贴的%2行超过了最多%3个。")
                               .arg(kept)
                               .arg(rows)
                               .arg(most);
    return kept == 0 ? PointTableImportText::tr("表格中有%1个变量，最多%2个。").arg(rows).arg(most)
                     : PointTableImportText::tr("现有%1个变量，加上表格中的%2个超过了最多%3个。")
                           .arg(kept)
                           .arg(rows)
                           .arg(most);
}

} // namespace

PointTableImport importPointTable(const TextGrid& grid, const VariableTable* appendTo, int firstRowNumber,
                                  ImportedRows origin)
{
    // Row r of the grid is reported as r + 1 + shift. By default shift is 0 and the first row is
    // 1; with firstRowNumber 0 it is -1, so a header put on top by the caller is row 0 and the
    // first row below it is 1.
    const int shift = firstRowNumber - 1;
    PointTableProblems problems;
    PointTableImport result;
    int r = 0;
    // Leading blank rows are passed over but still counted in r, so the reported numbers match the
    // sheet.
    while (r < grid.size() && isBlankRow(grid.at(r)))
        ++r;
    PointTableLayout layout;
    if (r == grid.size()) {
        problems.addLine(PointTableImportText::tr("表格是空的：第一行应为表头（如“变量地址”“变量名称”“对接名称”）。"));
    } else if (readHeader(grid.at(r), r + 1 + shift, &layout, problems)) {
        const int header = r;
        // Blank rows must not count against the capacity, so the grid's size will not do here.
        const auto rows = std::count_if(grid.cbegin() + header + 1, grid.cend(),
                                        [](const QStringList& row) { return !isBlankRow(row); });
        const int kept = appendTo ? appendTo->variableCount() : 0;
        if (rows == 0)
            problems.addLine(PointTableImportText::tr("表格中没有变量：表头下面没有内容。"));
        else if (kept + rows > VariableTable::Capacity)
            problems.addLine(tooMany(origin, kept, int(rows)));
        // The reader keeps references to layout and problems, so both must outlive it.
        PointRowReader reader(layout, problems);
        UnnamedCells unnamed(layout);
        QList<int> rowNumbers;
        for (r = header + 1; r < grid.size(); ++r) {
            if (isBlankRow(grid.at(r)))
                continue;
            unnamed.check(grid.at(r), r + 1 + shift, problems);
            // A faulty row's record is added as well, which keeps records and rowNumbers in step:
            // checkRepeats() finds a record's row by the same index.
            result.records << reader.read(grid.at(r), r + 1 + shift);
            rowNumbers << r + 1 + shift;
        }
        // Needs the records of the whole table, hence after the loop. These faults therefore
        // follow the cell faults and are the first to fall beyond the line limit.
        checkRepeats(result.records, rowNumbers, T::VarName, PointColumn::VarName, layout, appendTo, problems);
        checkRepeats(result.records, rowNumbers, T::BindName, PointColumn::BindName, layout, appendTo, problems);
    }
    // Must come before the test below, since accepted() looks at result.problems. Clearing the
    // records keeps a refused import from being applied in part.
    result.problems = problems.lines();
    if (!result.accepted())
        result.records.clear();
    return result;
}

void applyPointTable(VariableTable& table, const QList<VariableRecord>& records, bool append)
{
    // Emptied first, so that the records fill the table from its start and have its whole
    // capacity.
    if (!append)
        table.setVariableCount(0);
    for (const VariableRecord& record : records) {
        // Stops without a message and drops the remaining records. An accepted import applied with
        // the same choice to the same table does not get here, as its total was checked against
        // the capacity.
        if (table.isFull())
            return;
        // The record is put into the slot before commitNew() takes it into the table, and each
        // round asks for a new slot.
        table.slotForNew() = record;
        table.commitNew();
    }
}
