#include "NewVariableDialog.h"

#include "project/VariableTable.h"

#include <QComboBox>

TFormNew::TFormNew(VariableTable& table, VariableEditState& state, QWidget* parent)
    : VariableEditorDialog(table, state, parent)
{
    setObjectName(QStringLiteral("FormNew"));
    setWindowTitle(QStringLiteral("新建变量"));
    c_.ComboBoxDataType->setEnabled(false);
}

void TFormNew::FormShow()
{
    state_.dialogAccepted = false;
}

int TFormNew::targetSlot() const
{
    return table_.isFull() ? -1 : table_.variableCount();
}
