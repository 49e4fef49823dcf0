// SPDX-License-Identifier: MIT
#include "CommandLines.h"

#include "project/Cp936.h"

namespace CommandLines {

QString readable(const QByteArray& command)
{
    QString text = Cp936::decode(command);
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return text;
}

QStringList progress(const DownloadPlan& plan)
{
    QStringList lines;
    for (const PlannedCommand& c : plan.commands)
        lines << QString::number(c.position) + QLatin1Char('\t') + readable(c.text);
    return lines;
}

bool maskedPlan(ConnectionKind connection, const Project& project, DownloadPlan* plan, QString* error)
{
    // The plan that a download sends, so a refusal is the download's own; only its display is masked.
    if (!buildDownloadPlan(connection, project.settings, project.table, plan, error))
        return false;
    for (PlannedCommand& c : plan->commands) {
        c.text = SecretFields::maskedCommand(c.text, c.secrets);
        c.secrets.clear();
    }
    return true;
}

} // namespace CommandLines
