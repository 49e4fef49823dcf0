// SPDX-License-Identifier: MIT
#include "PointTableRows.h"

#include "PointTableColumns.h"

#include "project/VariableRow.h"
#include "project/VariableRules.h"
#include "project/VariableVocabulary.h"

QStringList pointTableRow(const VariableRecord& r)
{
    using T = VariableRecord::Text;
    using S = VariableVocabulary::Switch;
    // Cells are appended in PointColumn order behind the list's own texts. fullCells in
    // VariableCells.cpp indexes the row by that enum, so the order here and the enum must change
    // together. A column with nothing to show still gets an empty cell, or the later ones would
    // shift left.
    QStringList row = fillVariableRow(r);
    row.reserve(PointTableColumns::Count);
    const bool scaled = r.scaled != 0;
    row << (VariableRules::showsWordOrder(r.dataType()) ? QString()
                                                        : VariableVocabulary::wordOrderListName(r.wordOrder()));
    row << (r.stored ? QString() : r.text(T::PeriodText));
    for (T t : {T::InMinText, T::InMaxText, T::OutMinText, T::OutMaxText})
        row << (scaled ? QString() : r.text(t));
    // Any nonzero outFloat byte is written as the switch's on word, not just 1.
    row << (scaled ? QString() : VariableVocabulary::switchListName(S::OutFloat, r.outFloat != 0));
    return row;
}

TextGrid pointTableGrid(const VariableTable& table)
{
    TextGrid grid;
    grid.reserve(table.variableCount() + 1);
    QStringList header;
    for (int c = 0; c < PointTableColumns::Count; ++c)
        header << PointTableColumns::header(PointColumn(c));
    grid << header;
    for (int i = 0; i < table.variableCount(); ++i)
        grid << pointTableRow(table.slot(i));
    return grid;
}
