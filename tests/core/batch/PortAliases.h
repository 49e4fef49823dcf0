// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

// Two ways of writing one serial port, as a manifest may give them: on Linux a port and a link to it, made in
// folder; on Windows a COM port's name and the same name in the device namespace, in another case.
QStringList portAliases(const QString& folder);
