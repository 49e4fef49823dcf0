#pragma once

#include "project/VariableRecord.h"
#include "project/VariableTable.h"

#include <QList>
#include <QUndoCommand>

class VariablePage;

// The changes of the variable table as undoable steps. Each step changes the table and keeps the page's list
// in step with it; undoing it gives back the table byte for byte as it was before.

// A new variable at index (the end of the table, where the New dialog puts it).
class AddVariableCommand : public QUndoCommand
{
public:
    AddVariableCommand(VariablePage& page, VariableTable& table, int index, const VariableRecord& record);
    void redo() override;
    void undo() override;

private:
    VariablePage& m_page;
    VariableTable& m_table;
    int m_index;
    VariableRecord m_record;
};

// The record at index replaced by the Modify dialog's.
class ModifyVariableCommand : public QUndoCommand
{
public:
    ModifyVariableCommand(VariablePage& page, VariableTable& table, int index, const VariableRecord& before,
                          const VariableRecord& after);
    void redo() override;
    void undo() override;

private:
    VariablePage& m_page;
    VariableTable& m_table;
    int m_index;
    VariableRecord m_before;
    VariableRecord m_after;
};

// Several rows deleted at once, in one step; undo puts them back at their places and selects them.
class DeleteVariablesCommand : public QUndoCommand
{
public:
    // rows: distinct indexes of used slots, in any order.
    DeleteVariablesCommand(VariablePage& page, VariableTable& table, QList<int> rows);
    void redo() override;
    void undo() override;

private:
    VariablePage& m_page;
    VariableTable& m_table;
    QList<int> m_rows; // ascending
    QList<VariableRecord> m_records;
};

// The whole table replaced (a point table imported).
class ReplaceVariablesCommand : public QUndoCommand
{
public:
    ReplaceVariablesCommand(VariablePage& page, VariableTable& table, const VariableTable& after, const QString& text);
    void redo() override;
    void undo() override;

private:
    VariablePage& m_page;
    VariableTable& m_table;
    VariableTable m_before;
    VariableTable m_after;
};
