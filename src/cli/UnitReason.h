// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// Why a device command or a batch's unit ended as it did: fixed ASCII codes that scripts can rely on, the same
// in every interface language (the report's `reason` column).
enum class UnitReason {
    Ok,               // every step done
    Skipped,          // done in the report a resumed run started from, with the same plan
    NotStarted,       // never started: the run was interrupted first
    Cancelled,        // stopped by an interrupt while it ran
    RefusedByCheck,   // refused before anything was sent: a plan the session does not take
    NoConnection,     // the serial port could not be opened, or the relay not reached
    LoginDropped,     // the relay closed the connection before the unit answered anything: a refused login
    NoAnswer,         // a command was not answered at all, within all its attempts
    ErrorAnswer,      // the unit answered "ERROR" to a command, on every attempt
    UnexpectedAnswer, // the unit answered, but without the confirmation (e.g. another acknowledgement)
    LinkLost,         // the connection failed or closed while a command waited, or was gone before the next step
    TranscriptFailed, // the transcript file could not be opened: nothing was sent
    ReportFailed,     // configured, but its commissioning report (--report-dir) could not be written
};

QString reasonCode(UnitReason reason);
bool parseReason(const QString& code, UnitReason* reason);
// Every code with what it means, one "code: meaning" a line, in the interface language.
QStringList reasonCodeLines();
