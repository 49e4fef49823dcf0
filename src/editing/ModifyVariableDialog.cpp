// SPDX-License-Identifier: MIT
#include "ModifyVariableDialog.h"

#include "project/VariableTable.h"

#include <QLineEdit>

ModifyVariableDialog::ModifyVariableDialog(VariableTable& table, VariableEditState& state, QWidget* parent)
    : VariableEditorDialog(table, state, parent)
{
    setObjectName(QStringLiteral("FormModify"));
    setWindowTitle(tr("修改变量"));
    m_controls.station->setText(QStringLiteral("0"));
}

void ModifyVariableDialog::prepareForShow()
{
    m_state.dialogAccepted = false;
    // With no usable index the entries keep what they last held, and an OK that passes its checks
    // closes like a cancel.
    if (targetSlot() >= 0)
        loadRecord(m_table.slot(m_state.editIndex));
}

int ModifyVariableDialog::targetSlot() const
{
    const int index = m_state.editIndex;
    // Used slots only: with 5 variables, 0 to 4 pass and 5 gives -1.
    return index >= 0 && index < m_table.variableCount() ? index : -1;
}
