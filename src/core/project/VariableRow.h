#pragma once

#include "VariableRecord.h"

#include <QStringList>

// The 18 texts of one variable-list row, column 0 first.
QStringList fillVariableRow(const VariableRecord& record);

// The 18 column captions of the variable list.
const QStringList& variableListHeaders();
