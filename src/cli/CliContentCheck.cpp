#include "CliContentCheck.h"

#include "CliOutput.h"

#include "protocol/ContentCheck.h"

int contentRefusal(Road road, const Project& project, bool force, QIODevice& err)
{
    const QStringList findings = checkDownloadContent(road, project.settings, project.table);
    if (findings.isEmpty())
        return 0;
    CliOutput::line(err, force ? QStringLiteral("dtuconf-cli: 下载前检查发现以下问题，按 --force 仍然下载：")
                               : QStringLiteral("dtuconf-cli: 下载前检查发现以下问题，没有下载（--force 仍然下载）："));
    for (const QString& finding : findings)
        CliOutput::line(err, QStringLiteral("  ") + finding);
    return force ? 0 : 1;
}
