// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>

// How an action with a unit ended, from the exchange of one command up to a unit of a batch: fixed codes that
// scripts can rely on, the same in every interface language (a batch report's `reason` column, the result lines
// of a saved transcript). SessionReport words them.
enum class ResultCode {
    Ok,               // every step done; a command confirmed; a query's wait over
    Skipped,          // done in the report a resumed run started from, with the same plan
    NotStarted,       // never started: the run was interrupted first
    Cancelled,        // stopped by the user or an interrupt while it ran
    RefusedByCheck,   // refused before anything was sent: a plan the session does not accept
    NoConnection,     // the serial port could not be opened, or the relay not reached
    LoginDropped,     // the relay closed the connection before the unit answered anything: a refused login
    NoAnswer,         // a command was not answered at all, within all its attempts
    ErrorAnswer,      // the unit answered with the command's failure marker ("ERROR")
    UnexpectedAnswer, // the unit answered, but without the confirmation (e.g. another acknowledgement)
    LinkLost,         // the connection failed or closed while a command waited, or was gone before the next step
    TranscriptFailed, // the transcript file could not be opened: nothing was sent
    ReportFailed,     // configured, but its commissioning report (--report-dir) could not be written
};

// "ok", "no-answer", …: the code as files and scripts carry it.
QString resultCodeName(ResultCode code);
bool parseResultCode(const QString& name, ResultCode* code);
// Every code, in the order above.
QList<ResultCode> allResultCodes();

// How a batch counts an end: its report's `result` column ("ok", "failed", "cancelled", "skipped") and its summary.
enum class ResultGroup { Ok, Failed, Cancelled, Skipped };

ResultGroup resultGroup(ResultCode code);
QString resultGroupName(ResultGroup group);
bool parseResultGroup(const QString& name, ResultGroup* group);
