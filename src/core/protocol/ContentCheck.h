// SPDX-License-Identifier: MIT
#pragma once

#include "link/ConnectionKind.h"

#include "project/CommSettings.h"
#include "project/VariableTable.h"

#include <QStringList>

// What the unit would accept without complaint but could not work with: an empty 对接名称, a 对接名称 or a
// 变量名称 used twice, two variables reading the same register of one station and register type (a 32-bit
// variable reads the register after its address too), an empty server address or a port that is not a number
// 1–65535 for the chosen protocol (serial connection only: the relay connection does not send the cloud
// channel). One finding per line,
// naming the variables by their row or the setting by its label; empty for a project the check finds clean.
// Runs after the download plan was found sound; the caller decides whether the download still goes ahead.
QStringList checkDownloadContent(ConnectionKind connection, const CommSettings& settings, const VariableTable& table);

// Whether `text` is a port: ASCII digits only, value 1..65535.
bool isPortNumber(const QByteArray& text);
