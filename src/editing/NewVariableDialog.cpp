// SPDX-License-Identifier: MIT
#include "NewVariableDialog.h"

#include "project/VariableTable.h"

#include <QComboBox>

NewVariableDialog::NewVariableDialog(VariableTable& table, VariableEditState& state, QWidget* parent)
    : VariableEditorDialog(table, state, parent)
{
    setObjectName(QStringLiteral("FormNew"));
    setWindowTitle(tr("新建变量"));
    // Matches the initial register type, item 0; onRegTypeChosen sets this again on each choice.
    m_controls.dataType->setEnabled(false);
}

void NewVariableDialog::prepareForShow()
{
    m_state.dialogAccepted = false;
}

int NewVariableDialog::targetSlot() const
{
    // First slot past the used ones: index 5 when 5 variables exist.
    return m_table.isFull() ? -1 : m_table.variableCount();
}
