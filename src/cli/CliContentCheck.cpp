// SPDX-License-Identifier: MIT
#include "CliContentCheck.h"

#include "CliOutput.h"

#include "protocol/ContentCheck.h"
#include <QCoreApplication>

// Lists the findings on err and turns them into an exit code: 0 without findings or with force,
// otherwise 1.
int contentRefusal(ConnectionKind connection, const Project& project, bool force, QIODevice& err)
{
    const QStringList findings = checkDownloadContent(connection, project.settings, project.table);
    if (findings.isEmpty())
        return 0;
    // QT_TRANSLATE_NOOP only marks the text for extraction; translate() looks it up, so both must
    // name the same context.
    const char* const heading =
        force ? QT_TRANSLATE_NOOP("CliContentCheck", "下载前检查发现以下问题，按 --force 仍然下载：")
              : QT_TRANSLATE_NOOP("CliContentCheck", "下载前检查发现以下问题，没有下载（--force 仍然下载）：");
    CliOutput::fail(err, QCoreApplication::translate("CliContentCheck", heading));
    for (const QString& finding : findings)
        CliOutput::line(err, QStringLiteral("  ") + finding);
    return force ? 0 : 1;
}
