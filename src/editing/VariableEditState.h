// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

// What the list commands and the editor dialogs share while a variable is edited.
struct VariableEditState
{
    // The list row Modify and Delete act on, taken from the selection just before they act; -1 for none.
    qint16 editIndex = -1;
    // Cleared when an editor dialog is shown; set by its OK once the record has been written.
    bool dialogAccepted = false;
};
