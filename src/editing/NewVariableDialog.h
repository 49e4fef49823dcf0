// SPDX-License-Identifier: MIT
#pragma once

#include "VariableEditorDialog.h"

// "新建变量": a variable to add after the table's last. Its entries carry over from one use to the next.
class NewVariableDialog : public VariableEditorDialog
{
    Q_OBJECT
public:
    explicit NewVariableDialog(QWidget* parent = nullptr);

    // Before exec(): the table the variable joins. The name must not repeat one of its names; the record starts
    // as the table's free slot (a file may leave bytes there that no entry shows). A full table has no free slot.
    void setTable(const VariableTable& table);
};
