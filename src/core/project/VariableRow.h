// SPDX-License-Identifier: MIT
#pragma once

#include "VariableRecord.h"

#include <QStringList>

// The 18 texts of one variable-list row, column 0 first, as the point table writes them.
QStringList fillVariableRow(const VariableRecord& record);

// The 18 column captions of the variable list, as the point table writes them.
const QStringList& variableListHeaders();

// The same row and captions in the interface language, for the screen: the vocabulary's words translated,
// the user's texts and the numbers unchanged.
QStringList shownVariableRow(const VariableRecord& record);
QStringList shownVariableListHeaders();
// A storage period as the list shows it: "5分钟".
QString shownPeriod(const QString& minutes);
