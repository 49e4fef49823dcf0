// SPDX-License-Identifier: MIT
#pragma once

#include "project/VariableRecord.h"

#include <QWidget>

class ModifyVariableDialog;
class NewVariableDialog;
class PlcBar;
class PlcReadingColumns;
class ProjectDocument;
class QAction;
class QCheckBox;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class QUndoStack;
class QLabel;
class QLineEdit;
class VariableListActions;
class VariableTableModel;

// The page "变量管理": the variable list and its New, Modify and Delete commands, and the "系统参数" box.
// The list is a view of the document's table (row i shows slot i) that edits like a spreadsheet: a cell is
// edited in place, the spreadsheet commands (VariableListActions) act on the selected cells, and the find box
// shows only the rows holding its text. Every command is a step of the document, and the list follows the
// document by itself. The page owns the two editor dialogs (created once, kept for the page's life, so that
// the New dialog's entries carry over); each edits one record, which a step then carries into the document.
class VariablePage : public QWidget
{
    Q_OBJECT
public:
    explicit VariablePage(ProjectDocument* document, QWidget* parent = nullptr);
    ~VariablePage() override;

    // The document's history; the window's "撤销" and "重做" act on it.
    QUndoStack* undoStack() const;

    // Selects exactly rows; none: no row stays selected.
    void selectRows(const QList<int>& rows);

    QCheckBox* systemVariablesBox() const { return m_systemVariables; }
    QTableView* variableList() const { return m_list; }
    // The document's table; the list shows it through the find box's filter.
    VariableTableModel* model() const { return m_model; }
    QLineEdit* findBox() const { return m_findBox; }
    // The PLC's controls, the two columns of its readings beside the table's own, the line under the list that
    // sums the last pass up, and "写入PLC…" on the list's context menu; the window's PLC actions drive them.
    PlcBar* plcBar() const { return m_plcBar; }
    PlcReadingColumns* readings() const { return m_readings; }
    QLabel* plcSummary() const { return m_plcSummary; }
    QAction* plcWriteAction() const { return m_plcWrite; }
    // Why the last cell edit was refused; empty after one was accepted.
    QLabel* cellProblem() const { return m_cellProblem; }
    VariableListActions* listActions() const { return m_listActions; }
    NewVariableDialog* newDialog() const { return m_newDialog; }
    ModifyVariableDialog* modifyDialog() const { return m_modifyDialog; }

    void newVariable();
    // The New dialog's variable put in before the current row (at the end when none is).
    void insertVariable();
    void modifyVariable();
    void deleteVariable();
    // The find box gets the keyboard, its text selected.
    void focusFind();
    // The reason of a refused cell edit goes (another command came).
    void clearCellProblem();

signals:
    // "写入PLC…" for the variable of slot.
    void plcWriteRequested(int slot);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The row Modify acts on: the current row when it is selected, else the first selected one; -1 for none.
    int selectedRow() const;
    // The New dialog's record, or false when it was cancelled or the table is full.
    bool askNewRecord(VariableRecord* record);
    void onDoubleClicked(const QModelIndex& index);
    void addPlcParts();
    // "写入PLC…" is offered for the variable Modify would act on when it can be written.
    void offerPlcWrite();

    ProjectDocument* m_document;
    VariableTableModel* m_model;
    QSortFilterProxyModel* m_found; // the rows holding the find box's text
    PlcReadingColumns* m_readings;  // the rows found, with the PLC's readings beside them: the list's model
    PlcBar* m_plcBar = nullptr;
    QLabel* m_plcSummary = nullptr;
    QAction* m_plcWrite = nullptr;
    QTableView* m_list;
    QLineEdit* m_findBox;
    QLabel* m_cellProblem;
    VariableListActions* m_listActions;
    QPushButton* m_newButton;
    QPushButton* m_modifyButton;
    QPushButton* m_deleteButton;
    QCheckBox* m_systemVariables;
    NewVariableDialog* m_newDialog;
    ModifyVariableDialog* m_modifyDialog;
};
