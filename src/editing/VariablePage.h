#pragma once

#include <QWidget>

class QCheckBox;
class QTreeWidget;
class VariableTable;

// Stand-in for the variable page: the list and the page's buttons, without the editor dialogs.
class VariablePage : public QWidget
{
    Q_OBJECT
public:
    explicit VariablePage(VariableTable& table, QWidget* parent = nullptr);

    // Empties ListView1 and refills it from the table.
    void reloadList();
    QCheckBox* checkBoxSys() const { return checkBoxSys_; }

private:
    VariableTable& table_;
    QTreeWidget* list_;
    QCheckBox* checkBoxSys_;
};
