#pragma once

#include "VariableEditorDialog.h"

// "修改变量": shows the record at editIndex and rewrites it in place on OK.
class TFormModify : public VariableEditorDialog
{
    Q_OBJECT
public:
    TFormModify(VariableTable& table, VariableEditState& state, QWidget* parent = nullptr);

    void FormShow() override;

protected:
    int targetSlot() const override;
    int nameSkipIndex() const override { return state_.editIndex; }
};
