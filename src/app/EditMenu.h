// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QMenu>

class QAction;
class QUndoStack;

// "编辑" (objectName "MenuEdit"): 撤销 and 重做 of the project's history, whose texts name the step they undo or
// redo and which are enabled while there is one; the variable list's spreadsheet commands (a null action stands
// for a separator); and 查找, which asks for the list's find box.
class EditMenu : public QMenu
{
    Q_OBJECT
public:
    EditMenu(QUndoStack* steps, const QList<QAction*>& listActions, QWidget* parent = nullptr);

signals:
    void findRequested();
};
