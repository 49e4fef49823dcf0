// SPDX-License-Identifier: MIT
#pragma once

#include "VariableEditorDialog.h"

// "修改变量": shows the record at editIndex and rewrites it in place on OK.
class ModifyVariableDialog : public VariableEditorDialog
{
    Q_OBJECT
public:
    ModifyVariableDialog(VariableTable& table, VariableEditState& state, QWidget* parent = nullptr);

    void prepareForShow() override;

protected:
    int targetSlot() const override;
    int nameSkipIndex() const override { return m_state.editIndex; }
};
