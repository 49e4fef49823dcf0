// SPDX-License-Identifier: MIT
#include "DocumentSteps.h"

#include "ProjectDocument.h"
#include "SettingsCommand.h"
#include "VariableCommands.h"

#include <QCoreApplication>
#include <QSet>
#include <QUndoStack>

#include <algorithm>
#include <utility>

namespace DocumentSteps {

// The state to go back to is read from the document here, so the caller must not have applied the
// new settings itself. push() runs redo() at once, which is what changes the document.
void changeSettings(ProjectDocument& document, const CommSettings& after, const QString& stepName, int entry)
{
    document.undoStack()->push(new SettingsCommand(document, document.settings(), after, stepName, entry));
}

void setSystemVariables(ProjectDocument& document, bool on)
{
    // The step undoes itself by setting the opposite flag, so one pushed without a real change
    // would flip the flag on undo.
    if (on != document.systemVariables())
        document.undoStack()->push(new SystemVariablesCommand(document, on));
}

void addVariable(ProjectDocument& document, const VariableRecord& record)
{
    // The current count is the index just behind the last variable; the step keeps that number for
    // its undo and redo.
    if (!document.table().isFull())
        document.undoStack()->push(new AddVariableCommand(document, document.table().variableCount(), record));
}

// The old record is read before the push replaces it; row must name an existing slot.
void modifyVariable(ProjectDocument& document, int row, const VariableRecord& after)
{
    document.undoStack()->push(new ModifyVariableCommand(document, row, document.table().slot(row), after));
}

void deleteVariables(ProjectDocument& document, const QList<int>& rows)
{
    if (!rows.isEmpty())
        document.undoStack()->push(new DeleteVariablesCommand(document, rows));
}

// rows and records are paired by position and must have the same length.
void changeVariables(ProjectDocument& document, const QList<int>& rows, const QList<VariableRecord>& records,
                     const QString& stepName)
{
    if (!rows.isEmpty())
        document.undoStack()->push(new ChangeVariablesCommand(document, rows, records, stepName));
}

// The insertion is done on a copy of the table, and the copy is pushed as one replacement. Until
// the push the document and its views see nothing.
bool insertVariables(ProjectDocument& document, int row, const QList<VariableRecord>& records, const QString& stepName)
{
    const VariableTable& table = document.table();
    if (records.isEmpty() || row < 0 || row > table.variableCount() ||
        table.variableCount() + records.size() > VariableTable::Capacity)
        return false;
    VariableTable after = table;
    QList<int> rows;
    // Each insertion shifts what follows, so the next record goes one index further: three records
    // put in at row 4 land at 4, 5 and 6 in their given order.
    for (qsizetype i = 0; i < records.size(); ++i) {
        after.insertRecord(row + int(i), records.at(i));
        rows << row + int(i);
    }
    document.undoStack()->push(new ReplaceVariablesCommand(document, after, stepName, rows));
    return true;
}

bool moveVariables(ProjectDocument& document, const QList<int>& rows, int direction)
{
    const VariableTable& table = document.table();
    QList<int> order = rows;
    // The row nearest the end being moved to goes first. Moving 2 and 3 up takes 2 to 1, then 3 to
    // 2; starting with 3 would swap the two selected records and then carry the same record up
    // twice.
    std::sort(order.begin(), order.end());
    if (direction > 0)
        std::reverse(order.begin(), order.end());
    VariableTable after = table;
    // A row stays when it is at the end or the row it would pass is a selected row that stayed.
    QSet<int> stayed;
    QList<int> moved;
    bool any = false;
    for (int row : order) {
        // Rows 0, 1 and 3 moved up: 0 has no place above and stays, 1 would pass the stayed 0 and
        // stays too, 3 swaps with 2. The selection becomes 0, 1, 2.
        const int to = row + direction;
        if (to < 0 || to >= table.variableCount() || stayed.contains(to)) {
            stayed.insert(row);
            moved << row;
            continue;
        }
        std::swap(after.slot(row), after.slot(to));
        moved << to;
        any = true;
    }
    if (!any)
        return false;
    // A move down collects the rows from the highest to the lowest, so they are put in ascending
    // order for the selection.
    std::sort(moved.begin(), moved.end());
    const QString name = direction < 0 ? QCoreApplication::translate("DocumentSteps", "上移变量")
                                       : QCoreApplication::translate("DocumentSteps", "下移变量");
    // Redo selects the rows where they ended up, undo the rows as they were given.
    document.undoStack()->push(new ReplaceVariablesCommand(document, after, name, moved, rows));
    return true;
}

void replaceVariables(ProjectDocument& document, const VariableTable& table, const QString& stepName)
{
    document.undoStack()->push(new ReplaceVariablesCommand(document, table, stepName));
}

} // namespace DocumentSteps
