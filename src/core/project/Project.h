// SPDX-License-Identifier: MIT
#pragma once

#include "CommSettings.h"
#include "VariableTable.h"

// Everything a project file holds: the settings block, the "系统参数" flag and the variable table.
struct Project
{
    CommSettings settings;
    bool systemVariables = false;
    VariableTable table;
};
