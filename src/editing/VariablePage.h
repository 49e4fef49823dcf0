#pragma once

#include "VariableEditState.h"

#include <QWidget>

class QCheckBox;
class QPushButton;
class QTableWidget;
class TFormModify;
class TFormNew;
struct VariableRecord;
class VariableTable;

// The page "变量管理": the variable list and its New, Modify and Delete commands.
// Row i of ListView1 always shows slot i of the table. The page owns the editing state the commands and
// the two editor dialogs share, and the dialogs themselves (created once, kept for the page's life).
class VariablePage : public QWidget
{
    Q_OBJECT
public:
    explicit VariablePage(VariableTable& table, QWidget* parent = nullptr);

    // Empties ListView1 and refills it from the table, slot 0 first (used after Open).
    void reloadList();

    QCheckBox* checkBoxSys() const { return CheckBoxSys; }
    QTableWidget* listView() const { return ListView1; }
    TFormNew* formNew() const { return FormNew; }
    TFormModify* formModify() const { return FormModify; }
    const VariableEditState& editState() const { return state_; }

    void ButtonNewClick();
    void ButtonModifyClick();
    void ButtonDelClick();

signals:
    // The table changed through one of the commands (not through reloadList).
    void variablesChanged();

private:
    void fillRow(int row, const VariableRecord& record);
    void fitPeriodColumn();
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
};
