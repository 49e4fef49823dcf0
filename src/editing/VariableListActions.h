// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QObject>

class ProjectDocument;
class QAction;
class QModelIndex;
class QTableView;
class QWidget;

// The spreadsheet commands of the variable list: cut, copy and paste with spreadsheet programs, delete, insert,
// duplicate, move up and down, and fill down. Each change is one step of the document. The actions' shortcuts
// work while the keyboard is in the variable page; the window's 编辑 menu shows them. Delete and insert are the
// page's own commands, asked for by signals. The list may show the table through a filter: rows are the
// table's slots.
class VariableListActions : public QObject
{
    Q_OBJECT
public:
    // page: the variable page, which holds the actions' shortcuts and is the parent of their message boxes.
    VariableListActions(QWidget* page, ProjectDocument* document, QTableView* list);

    // In menu order; a null entry stands for a separator.
    const QList<QAction*>& actions() const { return m_actions; }

    // The used rows with a selected cell that the find box shows, ascending.
    QList<int> selectedRows() const;

    void copy();
    void cut();
    void paste();
    void fillDown();
    void fillWithStep();
    void duplicate();
    void moveUp();
    void moveDown();

signals:
    void deleteRequested();
    void insertRequested();

private:
    QAction* add(const char* name, const char* caption, const QKeySequence& keys, void (VariableListActions::*run)());
    // Whether every row with a selected cell is selected whole.
    bool wholeRows() const;
    // The table's column a cell of the list shows; -1 for a cell that is not the table's (a PLC reading).
    static int tableColumn(const QModelIndex& index);
    // The one column of the table all selected cells are in, or -1.
    int selectedColumn() const;
    // A one-column text pasted onto cells of one column; false when the text or the selection is not that.
    bool pasteColumn(const QString& text);
    void fill(int step);
    void refuse(const QString& what, const QStringList& problems);

    QWidget* m_page;
    ProjectDocument* m_document;
    QTableView* m_list;
    QList<QAction*> m_actions;
};
