// SPDX-License-Identifier: MIT
#include "DownloadContentPrompt.h"

#include "ui/common/Prompt.h"

#include "protocol/ContentCheck.h"
#include <QCoreApplication>

bool confirmDownloadContent(QWidget* parent, ConnectionKind connection, const Project& project)
{
    const QStringList findings = checkDownloadContent(connection, project.settings, project.table);
    if (findings.isEmpty())
        return true;
    const QString text =
        QCoreApplication::translate("DownloadContentPrompt",
                                    "下载前检查发现以下问题，设备可能无法正常工作：\n\n%1\n\n仍然下载？")
            .arg(findings.join(QLatin1Char('\n')));
    return Prompt::question(parent, text, QCoreApplication::translate("DownloadContentPrompt", "下载前检查"));
}
