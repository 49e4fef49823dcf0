#include "CommandLines.h"

#include "project/Cp936.h"
#include "project/Secrets.h"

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

bool maskedPlan(Road road, const Project& project, DownloadPlan* plan, QString* error)
{
    return buildDownloadPlan(road, Secrets::masked(project.settings), project.table, plan, error);
}

} // namespace CommandLines
