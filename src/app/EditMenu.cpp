// SPDX-License-Identifier: MIT
#include "EditMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QUndoStack>

// The menu's texts keep the window's context in the catalogue, as the window made them first.
EditMenu::EditMenu(QUndoStack* steps, const QList<QAction*>& listActions, QWidget* parent)
    : QMenu(QCoreApplication::translate("MainWindow", "编辑"), parent)
{
    setObjectName(QStringLiteral("MenuEdit"));
    QAction* undo = steps->createUndoAction(this, QCoreApplication::translate("MainWindow", "撤销"));
    undo->setObjectName(QStringLiteral("ActionUndo"));
    undo->setShortcut(QKeySequence::Undo);
    addAction(undo);
    QAction* redo = steps->createRedoAction(this, QCoreApplication::translate("MainWindow", "重做"));
    redo->setObjectName(QStringLiteral("ActionRedo"));
    // The platform's keys, and Ctrl+Y besides where the platform names only Ctrl+Shift+Z.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        redoKeys << QKeySequence(Qt::CTRL | Qt::Key_Y);
    redo->setShortcuts(redoKeys);
    addAction(redo);
    addSeparator();
    for (QAction* action : listActions) {
        if (action)
            addAction(action);
        else
            addSeparator();
    }
    addSeparator();
    QAction* find = addAction(QCoreApplication::translate("MainWindow", "查找"));
    find->setObjectName(QStringLiteral("ActionFind"));
    find->setShortcut(QKeySequence::Find);
    connect(find, &QAction::triggered, this, &EditMenu::findRequested);
}
