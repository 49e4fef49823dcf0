// SPDX-License-Identifier: MIT
#include "CliGraphics.h"

// Decides from the raw arguments, without a parser, whether a report will be laid out: it finds
// the command word first, and for batch then looks for the report directory option.
bool cliNeedsGraphics(const QStringList& arguments)
{
    // The command is the first argument that is not --lang or its value.
    QString command;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        if (a == QLatin1String("--lang")) {
            // Skips the value too, so in --lang en batch the command is batch, not en.
            ++i;
            continue;
        }
        if (a.startsWith(QLatin1String("--lang=")))
            continue;
        command = a;
        break;
    }
    if (command == QLatin1String("report"))
        return true;
    if (command != QLatin1String("batch"))
        return false;
    for (const QString& a : arguments) {
        // Words after -- are plain arguments, even if they look like the option.
        if (a == QLatin1String("--"))
            break;
        if (a == QLatin1String("--report-dir") || a.startsWith(QLatin1String("--report-dir=")))
            return true;
    }
    return false;
}
