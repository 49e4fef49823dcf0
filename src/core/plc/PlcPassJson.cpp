// SPDX-License-Identifier: MIT
#include "PlcPassJson.h"

#include "PlcHints.h"
#include "PlcLine.h"
#include "PlcWords.h"

#include "project/FileBytes.h"
#include "protocol/LineCommandValues.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace {

// Writes a pass over the variable table as one JSON object and rebuilds a pass from such text.
// readFile loads the bytes and hands them to read, which finds the object, checks the line and the
// request count, and then lets one Reader match each variable against the project's table and
// decode its raw registers again. Hints are added last, to the sorted readings. A failure at any
// step leaves a reason in error and the caller's result untouched.
struct PlcPassJsonText
{
    Q_DECLARE_TR_FUNCTIONS(PlcPassJson)
};

// A watch of hours is some megabytes; far more is not such output.
constexpr qint64 MaxBytes = 64 * 1024 * 1024;

// readOutcome searches this list through statusKey, so a status missing here could be written but
// not read back.
constexpr std::array statuses{PlcStatus::Ok,        PlcStatus::Slow,     PlcStatus::NoAnswer,
                              PlcStatus::Exception, PlcStatus::BadReply, PlcStatus::ScalingInvalid};

// Used in both directions, by faultValue for writing and by readOutcome for reading, so the two
// cannot drift apart. ReplyFault::None has no entry and is written as null.
const std::array<std::pair<ReplyFault, const char*>, 6> faultKeys{{{ReplyFault::Crc, "crc"},
                                                                   {ReplyFault::Short, "short"},
                                                                   {ReplyFault::WrongStation, "wrong-station"},
                                                                   {ReplyFault::WrongFunction, "wrong-function"},
                                                                   {ReplyFault::ByteCount, "byte-count"},
                                                                   {ReplyFault::Echo, "echo"}}};

QJsonValue numberOrNull(const std::optional<double>& value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QJsonValue faultValue(ReplyFault fault)
{
    for (const auto& [f, key] : faultKeys) {
        if (f == fault)
            return QString::fromLatin1(key);
    }
    return QJsonValue(QJsonValue::Null);
}

// An integer within [low, high], or nullopt.
std::optional<int> integer(const QJsonValue& value, int low, int high)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    // The range is checked on the double, before the cast, because converting a double that does
    // not fit an int is undefined. 12.5 fails the floor comparison.
    if (d != std::floor(d) || d < low || d > high)
        return std::nullopt;
    return int(d);
}

// The last object of text: the whole text as one, else its last line that holds anything.
bool lastObject(const QByteArray& text, QJsonObject* object)
{
    // Several objects on separate lines are not one JSON document, so the first parse fails for
    // them and the last line is tried alone. Trimming first matters: after a final newline the
    // last piece of the split would be empty. Empty text still splits into one empty piece, so
    // last() has something to return.
    QJsonDocument doc = QJsonDocument::fromJson(text);
    if (!doc.isObject()) {
        const QList<QByteArray> lines = text.trimmed().split('\n');
        doc = QJsonDocument::fromJson(lines.last());
    }
    *object = doc.object();
    return doc.isObject();
}

// Remembers the slots it has seen across calls, so one Reader must serve exactly one pass. It
// keeps a reference to the project, which has to outlive it.
class Reader
{
public:
    Reader(const Project& project) : m_project(project) {}

    // Empty when the variable is the table's and its reading whole; else what is wrong.
    QString readVariable(const QJsonObject& v, PlcReading* reading);

private:
    QString matchTable(const QJsonObject& v, int slot) const;
    QString readOutcome(const QJsonObject& v, const VariableRecord& record, PlcReading* reading) const;

    const Project& m_project;
    QSet<int> m_slots;
};

QString Reader::readVariable(const QJsonObject& v, PlcReading* reading)
{
    // For an empty table the upper bound is -1, so no slot is accepted.
    const std::optional<int> slot = integer(v.value(QLatin1String("slot")), 0, m_project.table.variableCount() - 1);
    if (!slot)
        return PlcPassJsonText::tr("slot 不是项目中的变量");
    if (m_slots.contains(*slot))
        return PlcPassJsonText::tr("slot %1 出现了两次").arg(*slot);
    m_slots.insert(*slot);
    // Matched before anything is decoded: the record chooses the data type, word order and
    // scaling, and those of another variable would turn the same registers into a wrong value.
    if (const QString mismatch = matchTable(v, *slot); !mismatch.isEmpty())
        return mismatch;
    reading->slot = *slot;
    return readOutcome(v, m_project.table.slot(*slot), reading);
}

QString Reader::matchTable(const QJsonObject& v, int slot) const
{
    const VariableRecord& record = m_project.table.slot(slot);
    const QString name = record.text(VariableRecord::Text::VarName);
    const QString reg = PlcWords::registerText(record);
    // A missing or fractional station gives nullopt, which equals no station number, so it counts
    // as a mismatch.
    if (v.value(QLatin1String("varName")).toString() == name &&
        integer(v.value(QLatin1String("station")), 0, 255) == record.station() &&
        v.value(QLatin1String("register")).toString() == reg)
        return QString();
    return PlcPassJsonText::tr("slot %1 是站%2 %3“%4”，项目中是站%5 %6“%7”：读数属于另一张变量表")
        .arg(slot)
        .arg(v.value(QLatin1String("station")).toInt())
        .arg(v.value(QLatin1String("register")).toString(), v.value(QLatin1String("varName")).toString())
        .arg(record.station())
        .arg(reg, name);
}

QString Reader::readOutcome(const QJsonObject& v, const VariableRecord& record, PlcReading* reading) const
{
    const QString status = v.value(QLatin1String("status")).toString();
    // Comparing through statusKey keeps the words in one place; text that matches none of the six
    // is refused.
    const auto known = std::find_if(statuses.begin(), statuses.end(),
                                    [&](PlcStatus s) { return PlcPassJson::statusKey(s) == status; });
    if (known == statuses.end())
        return PlcPassJsonText::tr("status“%1”不认识").arg(status);
    reading->status = *known;
    // These three statuses come with registers, the others with none. A float in a 3X/4X register
    // therefore needs two raw entries when slow and an empty array when there was no answer.
    const bool read = reading->status == PlcStatus::Ok || reading->status == PlcStatus::Slow ||
                      reading->status == PlcStatus::ScalingInvalid;
    const QJsonArray raw = v.value(QLatin1String("raw")).toArray();
    if (raw.size() != (read ? PlcValue::registerCount(record) : 0))
        return PlcPassJsonText::tr("raw 的个数与 status 不符");
    for (const QJsonValue& word : raw) {
        const std::optional<int> value = integer(word, 0, 0xFFFF);
        if (!value)
            return PlcPassJsonText::tr("raw 须是 0 到 65535 的整数");
        reading->raw << quint16(*value);
    }
    // The value and cloudValue in the JSON are not looked at; both follow from raw and the
    // project's record.
    if (read)
        reading->decoded = PlcValue::decode(record, reading->raw);
    if (reading->status == PlcStatus::Exception) {
        const std::optional<int> code = integer(v.value(QLatin1String("exception")), 1, 255);
        if (!code)
            return PlcPassJsonText::tr("exception 须是异常码");
        reading->exceptionCode = quint8(*code);
    }
    // Output written before the fault was named has none: the status alone is shown then.
    const QString fault = v.value(QLatin1String("fault")).toString();
    // A fault counts only together with bad-reply. An unknown word leaves ReplyFault::None and is
    // no error.
    for (const auto& [f, key] : faultKeys) {
        if (reading->status == PlcStatus::BadReply && fault == QLatin1String(key))
            reading->fault = f;
    }
    const QJsonValue replyMs = v.value(QLatin1String("replyMs"));
    // Null or absent leaves replyMs at -1, meaning no reply. Otherwise up to one day is accepted,
    // 86,400,000 ms, which fits an int.
    if (!replyMs.isNull() && !replyMs.isUndefined()) {
        const std::optional<int> ms = integer(replyMs, 0, 24 * 3600 * 1000);
        if (!ms)
            return PlcPassJsonText::tr("replyMs 须是毫秒数");
        reading->replyMs = *ms;
    }
    return QString();
}

} // namespace

namespace PlcPassJson {

// These words are the stored format as well as the output: readOutcome matches against them, so
// changing one makes output written earlier unreadable.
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

QJsonObject write(const VariableTable& table, const PlcPassResult& result)
{
    QJsonArray variables;
    for (const PlcReading& r : result.readings) {
        const VariableRecord& record = table.slot(r.slot);
        QJsonArray raw;
        for (quint16 v : r.raw)
            raw.append(int(v));
        const QString hints = PlcWords::hints(r);
        // Fields that do not apply are written as null and not left out, so each variable has the
        // same keys. A negative replyMs is the no-reply mark and becomes null too.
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
            {QStringLiteral("fault"),
             r.status == PlcStatus::BadReply ? faultValue(r.fault) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("replyMs"), r.replyMs < 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(r.replyMs)},
            {QStringLiteral("hint"), hints.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(hints)},
        });
    }
    return QJsonObject{{QStringLiteral("line"), PlcLine::text(result.line)},
                       {QStringLiteral("requests"), result.requests},
                       {QStringLiteral("variables"), variables}};
}

bool read(const QByteArray& text, const Project& project, PlcPassResult* result, QString* error)
{
    QJsonObject o;
    QString reason;
    PlcPassResult pass;
    // The branches run in order and stop at the first failure, so reason is still empty afterwards
    // only if the object, the line and the request count were all accepted. Unlike PlcLine::parse,
    // this function writes to error without testing it, so callers must pass a valid pointer.
    if (!lastObject(text, &o) || !o.value(QLatin1String("variables")).isArray()) {
        reason = PlcPassJsonText::tr("不是 dtuconf-cli plc read --json 的输出");
    } else if (!PlcLine::parse(o.value(QLatin1String("line")).toString(), &pass.line, &reason)) {
        reason = PlcPassJsonText::tr("line：%1").arg(reason);
    } else if (const std::optional<int> requests = integer(o.value(QLatin1String("requests")), 0, INT_MAX)) {
        pass.requests = *requests;
    } else {
        reason = PlcPassJsonText::tr("requests 须是请求数");
    }
    Reader reader(project);
    for (const QJsonValue& v : o.value(QLatin1String("variables")).toArray()) {
        // Stops before the first variable when the header was refused, and after the first
        // variable that fails. readVariable returns an empty string on success, which keeps the
        // loop going.
        if (!reason.isEmpty())
            break;
        PlcReading reading;
        reason = reader.readVariable(v.toObject(), &reading);
        pass.readings << reading;
    }
    if (!reason.isEmpty()) {
        *error = reason;
        return false;
    }
    // The text may list its variables in any order. Slots are unique by now, so comparing them
    // alone settles the order.
    std::sort(pass.readings.begin(), pass.readings.end(),
              [](const PlcReading& a, const PlcReading& b) { return a.slot < b.slot; });
    // The output does not hold the reply wait, so it is taken from the project's present settings,
    // and the hints are worked out against that value.
    pass.replyWaitMs = LineCommandValues::fromSettings(project.settings).replyWait;
    for (PlcReading& reading : pass.readings)
        PlcHints::addReadingHints(project.table.slot(reading.slot), pass.replyWaitMs, reading);
    // Takes the whole pass, so it has to come after the loop that collected and sorted the
    // readings.
    PlcHints::addStationHints(project.table, pass);
    *result = pass;
    return true;
}

bool readFile(const QString& path, const Project& project, PlcPassResult* result, QString* error)
{
    QByteArray text;
    // Asking for one byte more than the limit lets the size check below tell a file of exactly
    // 67,108,864 bytes from a larger one. If the read itself fails, its own error goes to the
    // caller unchanged.
    if (!FileBytes::read(path, MaxBytes + 1, &text, error))
        return false;
    QString reason = text.size() > MaxBytes ? PlcPassJsonText::tr("文件太大") : QString();
    if (reason.isEmpty() && read(text, project, result, &reason))
        return true;
    *error = PlcPassJsonText::tr("PLC 读数“%1”无法使用：%2").arg(FileBytes::displayName(path), reason);
    return false;
}

} // namespace PlcPassJson
