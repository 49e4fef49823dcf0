// SPDX-License-Identifier: MIT
#pragma once

#include "project/VariableRecord.h"
#include "project/VariableTable.h"

#include <QList>
#include <QUndoCommand>

class ProjectDocument;

// The changes of the variable table as undoable steps. Each step changes the document, which signals its views;
// undoing it gives back the table byte for byte as it was before. Each step also says which rows the list
// leaves selected.

// A new variable at index (the end of the table, where the New dialog puts it).
class AddVariableCommand : public QUndoCommand
{
public:
    AddVariableCommand(ProjectDocument& document, int index, const VariableRecord& record);
    void redo() override;
    void undo() override;

private:
    ProjectDocument& m_document;
    int m_index;
    VariableRecord m_record;
};

// The record at index replaced by the Modify dialog's.
class ModifyVariableCommand : public QUndoCommand
{
public:
    ModifyVariableCommand(ProjectDocument& document, int index, const VariableRecord& before,
                          const VariableRecord& after);
    void redo() override;
    void undo() override;

private:
    ProjectDocument& m_document;
    int m_index;
    VariableRecord m_before;
    VariableRecord m_after;
};

// Several rows deleted at once, in one step; undo puts them back at their places and selects them.
class DeleteVariablesCommand : public QUndoCommand
{
public:
    // rows: distinct indexes of used slots, in any order.
    DeleteVariablesCommand(ProjectDocument& document, QList<int> rows);
    void redo() override;
    void undo() override;

private:
    ProjectDocument& m_document;
    QList<int> m_rows; // ascending
    QList<VariableRecord> m_records;
};

// Several rows given new records in one step (cells edited, a column pasted or filled). The first redo leaves
// the list's selection as the user made it; undo and a later redo select the rows.
class ChangeVariablesCommand : public QUndoCommand
{
public:
    ChangeVariablesCommand(ProjectDocument& document, QList<int> rows, QList<VariableRecord> after,
                           const QString& text);
    void redo() override;
    void undo() override;

private:
    ProjectDocument& m_document;
    QList<int> m_rows;
    QList<VariableRecord> m_before;
    QList<VariableRecord> m_after;
    bool m_done = false;
};

// The whole table replaced (a point table imported, rows pasted, inserted or moved); each way the list
// selects the rows given for it (none: no row stays selected).
class ReplaceVariablesCommand : public QUndoCommand
{
public:
    ReplaceVariablesCommand(ProjectDocument& document, const VariableTable& after, const QString& text,
                            QList<int> selectedAfter = {}, QList<int> selectedBefore = {});
    void redo() override;
    void undo() override;

private:
    ProjectDocument& m_document;
    VariableTable m_before;
    VariableTable m_after;
    QList<int> m_selectedAfter;
    QList<int> m_selectedBefore;
};
