#pragma once

#include <QIODevice>
#include <QString>

// Text output helpers for commands: UTF-8 lines on the given device.
namespace CliOutput {

void line(QIODevice& device, const QString& text);
// Writes a one-line reason and returns the failure exit code.
int fail(QIODevice& err, const QString& reason, int code = 1);

} // namespace CliOutput
