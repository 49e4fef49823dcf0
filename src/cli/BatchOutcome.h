// SPDX-License-Identifier: MIT
#pragma once

#include "link/ResultCode.h"

#include <QString>

// What became of one unit of a batch: one row of the report. Nothing in it is secret: answers and messages
// come with the unit's secrets masked. The words (step, failedCommand, message, notes) are in the run's
// interface language; the reason is a fixed code, and the report's result column its group.
struct BatchOutcome
{
    QString unit;
    QString connection;                         // "serial" or "relay"
    QString address;                            // the port, or the relay's host:port
    ResultCode reason = ResultCode::NotStarted; // a failure: step, failedCommand and lastAnswer say which and how
    QString step;                               // the step that ended the unit, e.g. "下载配置"
    QString failedCommand;                      // e.g. "第3个变量“温度”", "进入配置"
    QString lastAnswer;                         // what the unit last answered to it, readable
    int confirmed = 0;                          // download commands confirmed
    int planned = 0;                            // download commands in the plan
    double seconds = 0;
    QString info;   // the device information answer
    QString signal; // the signal strength answer
    QString imei;   // read from the answers; empty when they do not hold it
    QString iccid;
    QString firmware;
    QString rssiDbm;
    QString message;     // why it ended as it did, as `download` would say it
    QString notes;       // what the row asked for that the unit's connection does not send, and why it ran again
    QString fingerprint; // of the plan: planFingerprint()

    ResultGroup result() const { return resultGroup(reason); }
    // Nothing to do again: ok now, or ok in the report this run resumed from.
    bool done() const { return result() == ResultGroup::Ok || result() == ResultGroup::Skipped; }
};
