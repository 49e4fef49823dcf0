#pragma once

#include "VariableEditState.h"

#include <QWidget>

class QCheckBox;
class QPushButton;
class QTableWidget;
class ModifyVariableDialog;
class NewVariableDialog;
class QUndoStack;
struct VariableRecord;
class VariableTable;

// The page "变量管理": the variable list and its New, Modify and Delete commands.
// Row i of the list always shows slot i of the table. The page owns the editing state the commands and
// the two editor dialogs share, the dialogs themselves (created once, kept for the page's life) and the undo
// history of the table: every change of the table is one step of it.
class VariablePage : public QWidget
{
    Q_OBJECT
public:
    explicit VariablePage(VariableTable& table, QWidget* parent = nullptr);

    // Empties the list and refills it from the table, slot 0 first (used after Open).
    void reloadList();
    // The whole table replaced by table, as one step that can be undone (an import).
    void replaceVariables(const VariableTable& table, const QString& stepName);

    // The table's undo history; the window's "撤销" and "重做" act on it.
    QUndoStack* undoStack() const { return m_undoStack; }

    // The list follows a change of the table at row (used by the undo steps).
    void showInsertedRow(int row);
    void showRemovedRow(int row);
    void showChangedRow(int row);
    // Selects exactly rows; none: no row stays selected.
    void selectRows(const QList<int>& rows);

    QCheckBox* systemVariablesBox() const { return m_systemVariables; }
    QTableWidget* variableList() const { return m_list; }
    NewVariableDialog* newDialog() const { return m_newDialog; }
    ModifyVariableDialog* modifyDialog() const { return m_modifyDialog; }
    const VariableEditState& editState() const { return m_state; }

    void newVariable();
    void modifyVariable();
    void deleteVariable();

signals:
    // The table changed through one of the commands or their undo and redo (not through reloadList).
    void variablesChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillRow(int row, const VariableRecord& record);
    // The row Modify acts on: the current row when it is selected, else the first selected one; -1 for none.
    qint16 selectedRow() const;

    VariableTable& m_table;
    VariableEditState m_state;
    QTableWidget* m_list;
    QPushButton* m_newButton;
    QPushButton* m_modifyButton;
    QPushButton* m_deleteButton;
    QCheckBox* m_systemVariables;
    NewVariableDialog* m_newDialog;
    ModifyVariableDialog* m_modifyDialog;
    QUndoStack* m_undoStack;
};
