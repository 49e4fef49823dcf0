#pragma once

#include "VariableEditState.h"

#include <QWidget>

class QCheckBox;
class QPushButton;
class QTableWidget;
class QUndoStack;
class TFormModify;
class TFormNew;
struct VariableRecord;
class VariableTable;

// The page "变量管理": the variable list and its New, Modify and Delete commands.
// Row i of ListView1 always shows slot i of the table. The page owns the editing state the commands and
// the two editor dialogs share, the dialogs themselves (created once, kept for the page's life) and the undo
// history of the table: every change of the table is one step of it.
class VariablePage : public QWidget
{
    Q_OBJECT
public:
    explicit VariablePage(VariableTable& table, QWidget* parent = nullptr);

    // Empties ListView1 and refills it from the table, slot 0 first (used after Open).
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

    QCheckBox* checkBoxSys() const { return CheckBoxSys; }
    QTableWidget* listView() const { return ListView1; }
    TFormNew* formNew() const { return FormNew; }
    TFormModify* formModify() const { return FormModify; }
    const VariableEditState& editState() const { return state_; }

    void ButtonNewClick();
    void ButtonModifyClick();
    void ButtonDelClick();

signals:
    // The table changed through one of the commands or their undo and redo (not through reloadList).
    void variablesChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillRow(int row, const VariableRecord& record);
    // The row Modify acts on: the current row when it is selected, else the first selected one; -1 for none.
    qint16 selectedRow() const;

    VariableTable& table_;
    VariableEditState state_;
    QTableWidget* ListView1;
    QPushButton* ButtonNew;
    QPushButton* ButtonModify;
    QPushButton* ButtonDel;
    QCheckBox* CheckBoxSys;
    TFormNew* FormNew;
    TFormModify* FormModify;
    QUndoStack* m_undoStack;
};
