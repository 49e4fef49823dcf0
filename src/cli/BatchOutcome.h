#pragma once

#include <QString>

// What became of one unit of a batch: one row of the report. Nothing in it is secret: answers and messages
// come with the unit's secrets masked.
struct BatchOutcome
{
    enum class Result {
        Ok,        // every step done
        Failed,    // a step failed; step, failedCommand and lastAnswer say which and how
        Cancelled, // stopped by an interrupt, or never started because of one
        Skipped,   // ok in the report a resumed run started from
    };

    QString unit;
    QString road;    // "serial" or "relay"
    QString address; // the port, or the relay's host:port
    Result result = Result::Cancelled;
    QString step;          // the step that ended the unit, e.g. "下载配置" (the batch's words: BatchWords)
    QString failedCommand; // e.g. "第3个变量“温度”", "进入配置"
    QString lastAnswer;    // what the unit last answered to it, readable
    int confirmed = 0;     // download commands confirmed
    int planned = 0;       // download commands in the plan
    double seconds = 0;
    QString info;   // the device information answer
    QString signal; // the signal strength answer
    QString imei;   // read from the answers; empty when they do not hold it
    QString iccid;
    QString firmware;
    QString rssiDbm;
    QString message;
    // The message as the screen shows it, when that is not the message's words translated (a word with a value).
    QString shownMessage;

    // "ok", "failed", "cancelled", "skipped": the words of the report.
    static QString resultName(Result result);
    static bool parseResult(const QString& name, Result* result);
    // Nothing to do again: ok now, or ok in the report this run resumed from.
    bool done() const { return result == Result::Ok || result == Result::Skipped; }
};
