// SPDX-License-Identifier: MIT
#pragma once

#include "link/ConnectionKind.h"

#include "project/CommSettings.h"
#include "project/VariableRecord.h"

#include <QByteArray>
#include <QString>

// Checks made before a download sends its first command, so that the unit never receives half a
// configuration because of something the project itself holds. Each refusal names what is wrong.

// What in `text` would break the unit's comma-separated fields ("逗号", "回车符", "换行符"), or empty.
QString fieldBreaker(const QByteArray& text);

// The protocol must have a channel command (serial connection only: the relay connection never sends it), and every
// text of the settings that goes into a command of `connection` must keep the fields intact. (The serial-line and
// upload-period commands carry only numbers.)
bool checkSettingsCommands(ConnectionKind connection, const CommSettings& settings, QString* error);

// The record of list row `row` (0-based) must have a register type with a command and a bind name that
// keeps the fields intact.
bool checkVariableCommand(int row, const VariableRecord& record, QString* error);

// "第3个变量“温度”" for row 2: how messages name a variable (rows counted from 1, as the user reads the list).
QString describeVariable(int row, const VariableRecord& record);
