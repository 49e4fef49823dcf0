// SPDX-License-Identifier: MIT
#include "VariableCommands.h"

#include "ProjectDocument.h"

#include <QCoreApplication>

#include <algorithm>

// Carries out table changes as undo steps that hold copies of the records or tables they need, so
// undo does not depend on the document still having them. Rows are plain indexes, valid because
// the history replays steps strictly in order. The document is changed first and the selection
// announced after it, when the rows to select exist.
AddVariableCommand::AddVariableCommand(ProjectDocument& document, int index, const VariableRecord& record)
    : QUndoCommand(QCoreApplication::translate("VariableCommands", "新建变量")), m_document(document), m_index(index),
      m_record(record)
{
}

void AddVariableCommand::redo()
{
    m_document.applyInsert(m_index, m_record);
}

void AddVariableCommand::undo()
{
    m_document.applyRemove(m_index);
    m_document.selectRowsAfterStep({});
}

ModifyVariableCommand::ModifyVariableCommand(ProjectDocument& document, int index, const VariableRecord& before,
                                             const VariableRecord& after)
    : QUndoCommand(QCoreApplication::translate("VariableCommands", "编辑变量")), m_document(document), m_index(index),
      m_before(before), m_after(after)
{
}

void ModifyVariableCommand::redo()
{
    m_document.applyRecord(m_index, m_after);
    m_document.selectRowsAfterStep({m_index});
}

void ModifyVariableCommand::undo()
{
    m_document.applyRecord(m_index, m_before);
    m_document.selectRowsAfterStep({m_index});
}

DeleteVariablesCommand::DeleteVariablesCommand(ProjectDocument& document, QList<int> rows)
    : QUndoCommand(QCoreApplication::translate("VariableCommands", "删除变量")), m_document(document),
      m_rows(std::move(rows))
{
    // Ascending order serves both directions: redo walks it backwards, undo forwards. Each record
    // is then copied in the same order, so both lists share an index.
    std::sort(m_rows.begin(), m_rows.end());
    for (int row : m_rows)
        m_records.append(m_document.table().slot(row));
}

void DeleteVariablesCommand::redo()
{
    // From the last row up, so the indexes still to go stay where they were.
    for (qsizetype i = m_rows.size() - 1; i >= 0; --i)
        m_document.applyRemove(m_rows.at(i));
    // No row stays selected: a second click deletes nothing.
    m_document.selectRowsAfterStep({});
}

void DeleteVariablesCommand::undo()
{
    // Lowest row first, so each index is right when its turn comes: with rows 1 and 3 deleted from
    // A B C D, A C becomes A B C, then A B C D.
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        m_document.applyInsert(m_rows.at(i), m_records.at(i));
    m_document.selectRowsAfterStep(m_rows);
}

ChangeVariablesCommand::ChangeVariablesCommand(ProjectDocument& document, QList<int> rows, QList<VariableRecord> after,
                                               const QString& text)
    : QUndoCommand(text), m_document(document), m_rows(std::move(rows)), m_after(std::move(after))
{
    // Read here, before the push runs redo and overwrites these rows.
    for (int row : m_rows)
        m_before.append(m_document.table().slot(row));
}

void ChangeVariablesCommand::redo()
{
    // Rows and records pair up by position, so there must be a record for each row.
    m_document.applyRecords(m_rows, m_after);
    if (m_done)
        m_document.selectRowsAfterStep(m_rows);
    // The push itself makes the first redo; later ones come from the user stepping through the
    // history.
    m_done = true;
}

void ChangeVariablesCommand::undo()
{
    m_document.applyRecords(m_rows, m_before);
    m_document.selectRowsAfterStep(m_rows);
}

// Copies the document's current table as the state to return to, so it must be built before the
// table is changed.
ReplaceVariablesCommand::ReplaceVariablesCommand(ProjectDocument& document, const VariableTable& after,
                                                 const QString& text, QList<int> selectedAfter,
                                                 QList<int> selectedBefore)
    : QUndoCommand(text), m_document(document), m_before(document.table()), m_after(after),
      m_selectedAfter(std::move(selectedAfter)), m_selectedBefore(std::move(selectedBefore))
{
}

void ReplaceVariablesCommand::redo()
{
    m_document.applyTable(m_after);
    m_document.selectRowsAfterStep(m_selectedAfter);
}

void ReplaceVariablesCommand::undo()
{
    m_document.applyTable(m_before);
    m_document.selectRowsAfterStep(m_selectedBefore);
}
