/*
 * Every command changes the table first and then tells the page, so the new contents are in place
 * when the page updates its rows. The constructors only gather data; pushing a command on a
 * QUndoStack calls redo(), and that first call makes the edit. Commands keep references to the
 * page and table, which must outlive them, but own copies of the records. The stored indexes stay
 * right because an undo stack reverses steps in strict order.
 */
#include "VariableCommands.h"

#include "VariablePage.h"

#include <QCoreApplication>
#include <algorithm>

AddVariableCommand::AddVariableCommand(VariablePage& page, VariableTable& table, int index,
                                       const VariableRecord& record)
    : QUndoCommand(QCoreApplication::translate("VariableCommands", "新建变量")), m_page(page), m_table(table),
      m_index(index), m_record(record)
{
}

void AddVariableCommand::redo()
{
    m_table.insertRecord(m_index, m_record);
    m_page.showInsertedRow(m_index);
}

void AddVariableCommand::undo()
{
    m_table.removeRecord(m_index);
    m_page.showRemovedRow(m_index);
    m_page.selectRows({});
}

ModifyVariableCommand::ModifyVariableCommand(VariablePage& page, VariableTable& table, int index,
                                             const VariableRecord& before, const VariableRecord& after)
    : QUndoCommand(QCoreApplication::translate("VariableCommands", "编辑变量")), m_page(page), m_table(table),
      m_index(index), m_before(before), m_after(after)
{
}

void ModifyVariableCommand::redo()
{
    m_table.slot(m_index) = m_after;
    m_page.showChangedRow(m_index);
    m_page.selectRows({m_index});
}

void ModifyVariableCommand::undo()
{
    m_table.slot(m_index) = m_before;
    m_page.showChangedRow(m_index);
    m_page.selectRows({m_index});
}

DeleteVariablesCommand::DeleteVariablesCommand(VariablePage& page, VariableTable& table, QList<int> rows)
    : QUndoCommand(QCoreApplication::translate("VariableCommands", "删除变量")), m_page(page), m_table(table),
      m_rows(std::move(rows))
{
    // Both directions rely on ascending order. The records are read after sorting, so m_records[i]
    // belongs to m_rows[i].
    std::sort(m_rows.begin(), m_rows.end());
    for (int row : m_rows)
        m_records.append(m_table.slot(row));
}

void DeleteVariablesCommand::redo()
{
    // From the last row up, so the indexes still to go stay where they were.
    for (qsizetype i = m_rows.size() - 1; i >= 0; --i) {
        m_table.removeRecord(m_rows.at(i));
        m_page.showRemovedRow(m_rows.at(i));
    }
    // No row stays selected: a second click deletes nothing.
    m_page.selectRows({});
}

void DeleteVariablesCommand::undo()
{
    // Lowest row first, so each index is right again when its turn comes: after deleting 1 and 4,
    // row 1 goes back first, which makes 4 the old place of the second record.
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        m_table.insertRecord(m_rows.at(i), m_records.at(i));
        m_page.showInsertedRow(m_rows.at(i));
    }
    m_page.selectRows(m_rows);
}

// The old table is copied here, so the command must be built before the table changes.
ReplaceVariablesCommand::ReplaceVariablesCommand(VariablePage& page, VariableTable& table, const VariableTable& after,
                                                 const QString& text)
    : QUndoCommand(text), m_page(page), m_table(table), m_before(table), m_after(after)
{
}

void ReplaceVariablesCommand::redo()
{
    m_table = m_after;
    m_page.reloadList();
    m_page.selectRows({});
}

void ReplaceVariablesCommand::undo()
{
    m_table = m_before;
    m_page.reloadList();
    m_page.selectRows({});
}
