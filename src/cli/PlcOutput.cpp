// SPDX-License-Identifier: MIT
#include "PlcOutput.h"

#include "plc/PlcLine.h"
#include "plc/PlcWords.h"
#include "project/VariableVocabulary.h"

#include <QCoreApplication>
#include <QJsonArray>

namespace {

struct PlcOutputText
{
    Q_DECLARE_TR_FUNCTIONS(PlcOutput)
};

QJsonValue numberOrNull(const std::optional<double>& value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QString shownOrDash(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("-") : text;
}

} // namespace

namespace PlcOutput {

QString statusKey(PlcStatus status)
{
    switch (status) {
    case PlcStatus::Ok:
        return QStringLiteral("ok");
    case PlcStatus::Slow:
        return QStringLiteral("slow");
    case PlcStatus::NoAnswer:
        return QStringLiteral("no-answer");
    case PlcStatus::Exception:
        return QStringLiteral("exception");
    case PlcStatus::BadReply:
        return QStringLiteral("bad-reply");
    case PlcStatus::ScalingInvalid:
        return QStringLiteral("scaling-invalid");
    }
    return QString();
}

QStringList passLines(const VariableTable& table, const PlcPassResult& result)
{
    QStringList lines;
    for (const PlcReading& r : result.readings) {
        const VariableRecord& record = table.slot(r.slot);
        QStringList fields{QString::number(r.slot),
                           shownOrDash(record.text(VariableRecord::Text::VarName)),
                           VariableVocabulary::shown(VariableVocabulary::listAddressPrefix(record.regType())) +
                               QString::number(record.address()),
                           shownOrDash(PlcWords::valueText(record, r)),
                           shownOrDash(r.decoded.cloudText),
                           PlcWords::statusDetail(r),
                           r.replyMs < 0 ? QStringLiteral("-") : PlcOutputText::tr("%1 毫秒").arg(r.replyMs)};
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

QJsonObject passJson(const VariableTable& table, const PlcPassResult& result)
{
    QJsonArray variables;
    for (const PlcReading& r : result.readings) {
        const VariableRecord& record = table.slot(r.slot);
        QJsonArray raw;
        for (quint16 v : r.raw)
            raw.append(int(v));
        const QString hints = PlcWords::hints(r);
        variables.append(QJsonObject{
            {QStringLiteral("slot"), r.slot},
            {QStringLiteral("varName"), record.text(VariableRecord::Text::VarName)},
            {QStringLiteral("station"), record.station()},
            {QStringLiteral("register"), PlcWords::registerText(record)},
            {QStringLiteral("raw"), raw},
            {QStringLiteral("value"), numberOrNull(r.decoded.value)},
            {QStringLiteral("cloudValue"), numberOrNull(r.decoded.cloudValue)},
            {QStringLiteral("status"), statusKey(r.status)},
            {QStringLiteral("exception"),
             r.status == PlcStatus::Exception ? QJsonValue(int(r.exceptionCode)) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("replyMs"), r.replyMs < 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(r.replyMs)},
            {QStringLiteral("hint"), hints.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(hints)},
        });
    }
    return QJsonObject{{QStringLiteral("line"), PlcLine::text(result.line)},
                       {QStringLiteral("requests"), result.requests},
                       {QStringLiteral("variables"), variables}};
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
    if (result.found.isEmpty())
        lines << PlcOutputText::tr("试了 %1 种串口参数，PLC 都没有应答").arg(result.tried);
    return lines;
}

QJsonObject detectionJson(const DetectionResult& result)
{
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
