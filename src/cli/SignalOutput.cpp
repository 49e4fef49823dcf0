// SPDX-License-Identifier: MIT
#include "SignalOutput.h"

#include "CliOutput.h"

#include "device/SessionReport.h"
#include "project/Cp936.h"
#include "protocol/SignalReading.h"
#include "protocol/UnitIdentity.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Turns the raw bytes of a unit's answer into JSON or into a line for a person. signalJson() and
// watchLine() parse the signal answer and infoJson() the device information, each from scratch,
// with nothing kept between calls. The answer is decoded from code page 936, so that its text can
// be shown beside what was read from it.
QString answerText(const QByteArray& answer)
{
    return Cp936::decode(answer);
}

} // namespace

namespace SignalOutput {

QJsonObject signalJson(const QByteArray& answer)
{
    QJsonObject o{{QStringLiteral("answer"), answerText(answer)}};
    const SignalReading reading = SignalReading::parse(answer);
    // Set in either case, so a script can tell an unreadable answer from a reading without looking
    // for the other keys.
    o.insert(QStringLiteral("reading"), reading.isValid());
    if (!reading.isValid())
        return o;
    o.insert(QStringLiteral("rssi"), reading.rssi());
    o.insert(QStringLiteral("ber"), reading.ber());
    // A valid reading may still have an unknown strength; the key then stays, with null in place
    // of a number.
    o.insert(QStringLiteral("dbm"), reading.isKnown() ? QJsonValue(reading.dbm()) : QJsonValue());
    o.insert(QStringLiteral("dbmText"), reading.dbmText());
    o.insert(QStringLiteral("quality"), SignalReading::qualityKey(reading.quality()));
    o.insert(QStringLiteral("qualityText"), reading.qualityText());
    return o;
}

QJsonObject infoJson(const QByteArray& answer)
{
    const UnitIdentity identity = UnitIdentity::parse(answer);
    QJsonArray fields;
    for (const UnitIdentity::Field& f : identity.fields())
        fields.append(QJsonObject{{QStringLiteral("key"), f.key}, {QStringLiteral("value"), f.value}});
    return QJsonObject{{QStringLiteral("answer"), answerText(answer)},
                       {QStringLiteral("fields"), fields},
                       {QStringLiteral("imei"), identity.imei()},
                       {QStringLiteral("iccid"), identity.iccid()},
                       {QStringLiteral("firmware"), identity.firmware()}};
}

QString watchLine(const QDateTime& time, const QByteArray& answer)
{
    const QString when = time.toString(QStringLiteral("HH:mm:ss"));
    const SignalReading reading = SignalReading::parse(answer);
    if (reading.isValid()) {
        // Padding to 10 keeps the words below each other: a dBm text of 7 characters gets 3
        // spaces.
        return QStringLiteral("%1  %2  %3  %4")
            .arg(when, reading.dbmText().leftJustified(10), reading.qualityText(), reading.textBar());
    }
    if (answer.isEmpty())
        return QStringLiteral("%1  %2").arg(when, SessionReport::noAnswer());
    // simplified() folds line breaks into single spaces and trims the ends, so ERROR between two
    // line breaks becomes plain ERROR on the same line as the time.
    return QStringLiteral("%1  %2").arg(when, answerText(answer).simplified());
}

QByteArray jsonLine(const QJsonObject& object)
{
    return CliOutput::jsonLine(object);
}

} // namespace SignalOutput
