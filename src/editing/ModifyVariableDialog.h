// SPDX-License-Identifier: MIT
#pragma once

#include "VariableEditorDialog.h"

// "修改变量": shows a variable of the table, and on OK its record with the entries written over it.
class ModifyVariableDialog : public VariableEditorDialog
{
    Q_OBJECT
public:
    explicit ModifyVariableDialog(QWidget* parent = nullptr);

    // Before exec(): the table's variable at row, whose name may stay while the others' may not be used again. A row
    // without a variable: OK closes as Cancel would.
    void setVariable(const VariableTable& table, int row);

protected:
    // Shows the record as given, whatever was changed since.
    void prepareForShow() override;
};
