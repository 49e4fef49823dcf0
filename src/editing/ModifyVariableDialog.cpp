#include "ModifyVariableDialog.h"

#include "project/VariableTable.h"

#include <QLineEdit>

TFormModify::TFormModify(VariableTable& table, VariableEditState& state, QWidget* parent)
    : VariableEditorDialog(table, state, parent)
{
    setObjectName(QStringLiteral("FormModify"));
    setWindowTitle(QStringLiteral("修改变量"));
    c_.EditPlcAddr->setText(QStringLiteral("0"));
}

void TFormModify::FormShow()
{
    state_.dialogAccepted = false;
    if (targetSlot() >= 0)
        LoadRecord(table_.slot(state_.editIndex));
}

int TFormModify::targetSlot() const
{
    const int index = state_.editIndex;
    return index >= 0 && index < table_.variableCount() ? index : -1;
}
