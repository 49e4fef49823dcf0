// SPDX-License-Identifier: MIT
#include "NewVariableDialog.h"

#include "project/VariableTable.h"

#include <QComboBox>

// Prepares a record for the slot just behind the table's last variable, with the data type entry
// disabled.
NewVariableDialog::NewVariableDialog(QWidget* parent) : VariableEditorDialog(parent)
{
    setObjectName(QStringLiteral("FormNew"));
    setWindowTitle(tr("新建变量"));
    m_controls.dataType->setEnabled(false);
}

void NewVariableDialog::setTable(const VariableTable& table)
{
    // With a full table the count is no free slot's index, so the slot is not read.
    const bool free = !table.isFull();
    setRecord(free ? table.slot(table.variableCount()) : VariableRecord{}, free, &table, -1);
}
