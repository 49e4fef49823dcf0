// SPDX-License-Identifier: MIT
#include "CliOutput.h"

#include "Console.h"

#include <QFile>
#include <QJsonDocument>

namespace CliOutput {

// Writes command output as UTF-8 lines and compact JSON. fail() sends its reason through line()
// and hands back the code, so a command can report and return in one statement.
void line(QIODevice& device, const QString& text)
{
    device.write(text.toUtf8());
    device.write("\n");
}

int fail(QIODevice& err, const QString& reason, int code)
{
    line(err, QStringLiteral("dtuconf-cli: ") + reason);
    return code;
}

QByteArray jsonLine(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

bool isTerminal(QIODevice& device)
{
    // A device that is not a QFile, such as a QBuffer, counts as no terminal.
    auto* file = qobject_cast<QFile*>(&device);
    return file && Console::isTerminal(file->handle());
}

} // namespace CliOutput
