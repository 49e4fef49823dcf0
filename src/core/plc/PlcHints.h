// SPDX-License-Identifier: MIT
#pragma once

#include "PlcReadPlan.h"
#include "PlcReading.h"

#include "project/VariableTable.h"

#include <QList>

// The hints of a pass, each from what was read. The extra reads they need are reads only.
namespace PlcHints {

// The reply wait that would catch a reply of this time, with a tenth to spare, in the page's steps of 100 ms
// within its range 100..2000: 180 ms gives 200.
int suggestedReplyWait(int replyMs);
// The hints of one reading from its own values: the slow reply, the other word order of an implausible float,
// a scaling that cannot be applied, a data type the unit does not know.
void addReadingHints(const VariableRecord& record, int replyWaitMs, PlcReading& reading);
// The reads of the addresses one below and one above a variable that got 非法数据地址.
QList<PlcRead> neighbourReads(const VariableTable& table, const PlcReading& reading);
// A station none of whose variables got any reply while another station's did: StationSilent on each of its
// readings. Sets noStationAnswered when no station answered at all.
void addStationHints(const VariableTable& table, PlcPassResult& result);

} // namespace PlcHints
