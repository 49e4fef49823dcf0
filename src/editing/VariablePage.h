#pragma once

#include "VariableEditState.h"

#include <QWidget>

class QCheckBox;
class QPushButton;
class QTableWidget;
class ModifyVariableDialog;
class NewVariableDialog;
struct VariableRecord;
class VariableTable;

// The page "变量管理": the variable list and its New, Modify and Delete commands.
// Row i of the list always shows slot i of the table. The page owns the editing state the commands and
// the two editor dialogs share, and the dialogs themselves (created once, kept for the page's life).
class VariablePage : public QWidget
{
    Q_OBJECT
public:
    explicit VariablePage(VariableTable& table, QWidget* parent = nullptr);

    // Empties the list and refills it from the table, slot 0 first (used after Open).
    void reloadList();

    QCheckBox* systemVariablesBox() const { return m_systemVariables; }
    QTableWidget* variableList() const { return m_list; }
    NewVariableDialog* newDialog() const { return m_newDialog; }
    ModifyVariableDialog* modifyDialog() const { return m_modifyDialog; }
    const VariableEditState& editState() const { return m_state; }

    void newVariable();
    void modifyVariable();
    void deleteVariable();

signals:
    // The table changed through one of the commands (not through reloadList).
    void variablesChanged();

private:
    void fillRow(int row, const VariableRecord& record);
    void fitPeriodColumn();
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
};
