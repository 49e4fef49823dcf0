// SPDX-License-Identifier: MIT
#pragma once

#include "VariableEditorDialog.h"

// "新建变量": fills the table's slot for a new variable. Its entries carry over from one use to the next.
class NewVariableDialog : public VariableEditorDialog
{
    Q_OBJECT
public:
    NewVariableDialog(VariableTable& table, VariableEditState& state, QWidget* parent = nullptr);

    void prepareForShow() override;

protected:
    int targetSlot() const override;
    int nameSkipIndex() const override { return -1; }
};
