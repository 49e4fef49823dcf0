// SPDX-License-Identifier: MIT
#pragma once

#include "link/ConnectionKind.h"

#include <QByteArray>
#include <QString>

// How an action of the device session ended.
struct SessionResult
{
    enum class Action { EnterConfig, Query, Download };
    enum class Outcome {
        Confirmed, // every command confirmed; a query got its wait's answer (possibly empty)
        Refused,   // a command was not confirmed within its attempts
        LinkLost,  // the connection failed or closed while a command waited
        Cancelled, // stopped by the user
    };

    Action action = Action::Download;
    Outcome outcome = Outcome::Confirmed;
    ConnectionKind connection = ConnectionKind::Serial;
    int confirmed = 0;     // download: commands the unit confirmed
    int total = 0;         // download: commands in the plan
    int failedIndex = -1;  // download: the command that ended the run, in plan order
    QString failedCommand; // its description, e.g. "清除变量命令"
    QByteArray command;    // query: the command asked (ServiceCommands), so that its answer is read as meant
    QByteArray answer;     // query: what arrived, as received
    QString lastAnswer;    // what the unit last answered to the failed command, readable, secrets masked
    QString linkError;     // the link layer's message when a failure ended it, else empty
};
