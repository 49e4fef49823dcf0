// SPDX-License-Identifier: MIT
#include "ModifyVariableDialog.h"

#include "project/VariableTable.h"

#include <QLineEdit>

// Edits an existing variable: setVariable hands the base class the record and its row, and
// prepareForShow reloads the entries from that record.
ModifyVariableDialog::ModifyVariableDialog(QWidget* parent) : VariableEditorDialog(parent)
{
    setObjectName(QStringLiteral("FormModify"));
    setWindowTitle(tr("修改变量"));
    m_controls.station->setText(QStringLiteral("0"));
}

void ModifyVariableDialog::setVariable(const VariableTable& table, int row)
{
    // A row out of range, such as -1, gives a blank record marked as not existing.
    const bool exists = row >= 0 && row < table.variableCount();
    setRecord(exists ? table.slot(row) : VariableRecord{}, exists, &table, row);
}

void ModifyVariableDialog::prepareForShow()
{
    if (editable())
        loadRecord(record());
}
