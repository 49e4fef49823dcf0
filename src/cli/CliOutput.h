// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QJsonObject>
#include <QString>

// Text output helpers for commands: UTF-8 lines on the given device.
namespace CliOutput {

void line(QIODevice& device, const QString& text);
// Writes a one-line reason and returns the failure exit code.
int fail(QIODevice& err, const QString& reason, int code = 1);
// The object as compact JSON on one line.
QByteArray jsonLine(const QJsonObject& object);
// Whether the device is a terminal (progress is then redrawn in place).
bool isTerminal(QIODevice& device);

} // namespace CliOutput
