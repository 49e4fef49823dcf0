// SPDX-License-Identifier: MIT
#include "PlcOutput.h"

#include "plc/PlcLine.h"
#include "plc/PlcWords.h"
#include "project/VariableVocabulary.h"

#include <QCoreApplication>
#include <QJsonArray>

namespace {

// Turns the result of a PLC pass or of a port detection into text for a terminal and, for a
// detection, into a JSON object. passLines looks up each reading's variable by its slot in the
// table and leaves the wording of values, statuses and hints to PlcWords. Nothing is written here:
// the caller gets lines or an object and prints them itself.
struct PlcOutputText
{
    Q_DECLARE_TR_FUNCTIONS(PlcOutput)
};

QString shownOrDash(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("-") : text;
}

} // namespace

namespace PlcOutput {

QStringList passLines(const VariableTable& table, const PlcPassResult& result)
{
    QStringList lines;
    for (const PlcReading& r : result.readings) {
        const VariableRecord& record = table.slot(r.slot);
        // An empty name, value or cloud text and a negative reply time become a dash, so that a
        // blank does not pull the later fields forward.
        QStringList fields{QString::number(r.slot),
                           shownOrDash(record.text(VariableRecord::Text::VarName)),
                           VariableVocabulary::shown(VariableVocabulary::listAddressPrefix(record.regType())) +
                               QString::number(record.address()),
                           shownOrDash(PlcWords::valueText(record, r)),
                           shownOrDash(r.decoded.cloudText),
                           PlcWords::statusDetail(r),
                           r.replyMs < 0 ? QStringLiteral("-") : PlcOutputText::tr("%1 毫秒").arg(r.replyMs)};
        // The hint goes last and only when there is one, so its absence moves no other field.
        const QString hints = PlcWords::hints(r);
        if (!hints.isEmpty())
            fields << hints;
        lines << fields.join(QStringLiteral("  "));
    }
    lines << PlcWords::summary(result);
    if (result.noStationAnswered)
        lines << PlcWords::noStationAnswered() + PlcOutputText::tr("（可用 dtuconf-cli plc detect 检测串口参数）");
    return lines;
}

QStringList detectionLines(const DetectionResult& result)
{
    QStringList lines;
    for (const DetectedLine& found : result.found) {
        QStringList stations;
        for (int s : found.stations)
            stations << QString::number(s);
        lines << PlcOutputText::tr("%1：站 %2 有应答").arg(PlcLine::text(found.line), stations.join(QLatin1Char(',')));
    }
    // With nothing found this is the only line, so the list is never empty.
    if (result.found.isEmpty())
        lines << PlcOutputText::tr("试了 %1 种串口参数，PLC 都没有应答").arg(result.tried);
    return lines;
}

QJsonObject detectionJson(const DetectionResult& result)
{
    // The array stays in the object when empty: a detection without an answer gives found as []
    // beside tried.
    QJsonArray found;
    for (const DetectedLine& d : result.found) {
        QJsonArray stations;
        for (int s : d.stations)
            stations.append(s);
        found.append(
            QJsonObject{{QStringLiteral("line"), PlcLine::text(d.line)}, {QStringLiteral("stations"), stations}});
    }
    return QJsonObject{{QStringLiteral("found"), found}, {QStringLiteral("tried"), result.tried}};
}

} // namespace PlcOutput
