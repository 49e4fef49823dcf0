// SPDX-License-Identifier: MIT
#include "PlcHints.h"

#include "PlcValue.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace PlcHints {

// Derives hints from what a pass has read, at three moments: addReadingHints() when a reading is
// recorded, neighbourReads() once the planned reads are through, and addStationHints() on the
// whole result at the end. No state is kept between the calls; the hints are appended to the
// readings, so a second call on the same reading would add them twice.
int suggestedReplyWait(int replyMs)
{
    const int steps = int(std::ceil(replyMs * 1.1 / 100.0));
    // 1900 ms gives 21 steps, or 2100, and is cut to 2000; 0 ms is raised to 100.
    return std::clamp(steps * 100, 100, 2000);
}

void addReadingHints(const VariableRecord& record, int replyWaitMs, PlcReading& reading)
{
    // The caller must have set status, reply time and decoded value before this.
    if (reading.status == PlcStatus::Slow) {
        PlcHint hint = PlcHint::of(PlcHint::Kind::SlowReply);
        hint.station = record.station();
        hint.replyMs = reading.replyMs;
        hint.replyWaitMs = replyWaitMs;
        hint.suggestedWaitMs = suggestedReplyWait(reading.replyMs);
        reading.hints.append(hint);
    }
    // Depends on the record alone, so it is given even when no reply came.
    if (PlcValue::hasUnknownDataType(record)) {
        PlcHint hint = PlcHint::of(PlcHint::Kind::UnknownDataType);
        hint.dataType = record.dataType();
        reading.hints.append(hint);
    }
    const PlcValue::Decoded& d = reading.decoded;
    // Both orders must have decoded, and only the other may look plausible; a zero there is not
    // taken as a sign.
    if (d.floatValue && d.otherOrderValue && !PlcValue::isPlausibleFloat(*d.floatValue) &&
        PlcValue::isPlausibleFloat(*d.otherOrderValue) && *d.otherOrderValue != 0) {
        PlcHint hint = PlcHint::of(PlcHint::Kind::OtherWordOrder);
        // Turns order 0 into 1 and 1 into 0.
        hint.wordOrder = 1 - record.wordOrder();
        hint.otherValue = *d.otherOrderValue;
        hint.text = PlcValue::fixedText(*d.otherOrderValue, record.decimals());
        reading.hints.append(hint);
    }
    if (d.scaling == PlcValue::Scaling::NotNumbers || d.scaling == PlcValue::Scaling::EqualInputs) {
        PlcHint hint = PlcHint::of(PlcHint::Kind::BadScaling);
        hint.scaling = d.scaling;
        hint.text = d.badScalingText;
        reading.hints.append(hint);
    }
}

QList<PlcRead> neighbourReads(const VariableTable& table, const PlcReading& reading)
{
    // Code 2 is Modbus's illegal data address; other exceptions say nothing about the address.
    if (reading.status != PlcStatus::Exception || reading.exceptionCode != 2)
        return {};
    const PlcRead own = PlcReadPlan::single(table, reading.slot);
    QList<PlcRead> reads;
    for (const int step : {-1, 1}) {
        // Computed as int so that the ends do not wrap: address 0 yields only 1, and 65535 only
        // 65534.
        const int address = int(own.request.address) + step;
        if (address < 0 || address > 65535)
            continue;
        PlcRead read = own;
        read.request.address = quint16(address);
        reads.append(read);
    }
    return reads;
}

void addStationHints(const VariableTable& table, PlcPassResult& result)
{
    QSet<int> answered, asked;
    for (const PlcReading& r : result.readings) {
        const int station = table.slot(r.slot).station();
        asked.insert(station);
        // An exception or a bad reply counts as an answer too.
        if (r.status != PlcStatus::NoAnswer)
            answered.insert(station);
    }
    result.noStationAnswered = !result.readings.isEmpty() && answered.isEmpty();
    // With all stations silent, the flag on the result stands in place of a hint on each reading.
    if (answered.isEmpty())
        return;
    for (PlcReading& r : result.readings) {
        const int station = table.slot(r.slot).station();
        if (!answered.contains(station)) {
            PlcHint hint = PlcHint::of(PlcHint::Kind::StationSilent);
            hint.station = station;
            r.hints.append(hint);
        }
    }
}

} // namespace PlcHints
