// SPDX-License-Identifier: MIT
#include "DocumentSteps.h"

#include "ProjectDocument.h"
#include "SettingsCommand.h"
#include "VariableCommands.h"

#include <QUndoStack>

namespace DocumentSteps {

void changeSettings(ProjectDocument& document, const CommSettings& after, const QString& stepName, int entry)
{
    document.undoStack()->push(new SettingsCommand(document, document.settings(), after, stepName, entry));
}

void setSystemVariables(ProjectDocument& document, bool on)
{
    if (on != document.systemVariables())
        document.undoStack()->push(new SystemVariablesCommand(document, on));
}

void addVariable(ProjectDocument& document, const VariableRecord& record)
{
    if (!document.table().isFull())
        document.undoStack()->push(new AddVariableCommand(document, document.table().variableCount(), record));
}

void modifyVariable(ProjectDocument& document, int row, const VariableRecord& after)
{
    document.undoStack()->push(new ModifyVariableCommand(document, row, document.table().slot(row), after));
}

void deleteVariables(ProjectDocument& document, const QList<int>& rows)
{
    if (!rows.isEmpty())
        document.undoStack()->push(new DeleteVariablesCommand(document, rows));
}

void replaceVariables(ProjectDocument& document, const VariableTable& table, const QString& stepName)
{
    document.undoStack()->push(new ReplaceVariablesCommand(document, table, stepName));
}

} // namespace DocumentSteps
