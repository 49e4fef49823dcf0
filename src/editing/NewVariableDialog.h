#pragma once

#include "VariableEditorDialog.h"

// "新建变量": fills the table's slot for a new variable. Its entries carry over from one use to the next.
class TFormNew : public VariableEditorDialog
{
    Q_OBJECT
public:
    TFormNew(VariableTable& table, VariableEditState& state, QWidget* parent = nullptr);

    void FormShow() override;

protected:
    int targetSlot() const override;
    int nameSkipIndex() const override { return -1; }
};
