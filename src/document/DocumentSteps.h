// SPDX-License-Identifier: MIT
#pragma once

#include "project/CommSettings.h"
#include "project/VariableRecord.h"
#include "project/VariableTable.h"

#include <QList>
#include <QString>

class ProjectDocument;

// The undoable changes of a project document, each pushed as one step onto its history.
namespace DocumentSteps {

// A settings change made by the page's entry `entry` joins the step before it while that entry's edit goes on
// (the same entry, no ProjectDocument::finishEdit() between): one finished edit is one step, and an edit typed
// back to where it started leaves no step.
void changeSettings(ProjectDocument& document, const CommSettings& after, const QString& stepName, int entry);
void setSystemVariables(ProjectDocument& document, bool on);
// record appended behind the last variable (New); nothing when the table is full.
void addVariable(ProjectDocument& document, const VariableRecord& record);
void modifyVariable(ProjectDocument& document, int row, const VariableRecord& after);
// Several rows deleted in one step; rows are distinct used indexes in any order; none: no step.
void deleteVariables(ProjectDocument& document, const QList<int>& rows);
// rows given the records in one step (cells edited in place, a column pasted, a fill); none: no step.
void changeVariables(ProjectDocument& document, const QList<int>& rows, const QList<VariableRecord>& records,
                     const QString& stepName);
// records put in before row (0..count; count appends) in one step, which selects them; false, and no step,
// when they do not fit into the table or there are none.
bool insertVariables(ProjectDocument& document, int row, const QList<VariableRecord>& records,
                     const QString& stepName);
// The rows moved one place up (direction -1) or down (+1) in one step, in their order; a row already at the
// end it moves to stays, and so do the rows behind it. False, and no step, when no row can move.
bool moveVariables(ProjectDocument& document, const QList<int>& rows, int direction);
// The whole table replaced in one step (an import).
void replaceVariables(ProjectDocument& document, const VariableTable& table, const QString& stepName);

} // namespace DocumentSteps
