// SPDX-License-Identifier: MIT
#pragma once

#include "ConnectionKind.h"
#include "LinkFailure.h"
#include "ResultCode.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

// How an action with the unit ended, as a value. The exchange of a command (CommandExchange, OneShotQuery)
// makes it with its own verdict; the session adds the action, the download's counts and the answer masked; the
// window's boxes, the command line, a batch's report and the transcript take it as it is and word it through
// SessionReport. Nothing reads an answer or a message back to learn what happened.
struct ActionResult
{
    enum class Action { EnterConfig, Query, Download };

    Action action = Action::Download;
    ResultCode code = ResultCode::Ok;
    ConnectionKind connection = ConnectionKind::Serial;
    QByteArray command;    // query: the command asked, so that its answer is read as meant; empty otherwise
    QByteArray answer;     // what the unit sent to it (during the last attempt), as received
    QString lastAnswer;    // the same, readable, with the command's secret fields masked where it echoes them
    LinkFailure link;      // the failure of the connection that ended it, if one did
    int attempts = 0;      // attempts made of that command
    int confirmed = 0;     // download: commands the unit confirmed
    int total = 0;         // download: commands in the plan
    int failedIndex = -1;  // download: the command that ended the run, in plan order
    QString failedCommand; // its description from the plan, e.g. "清除变量命令"; empty when not known

    bool succeeded() const { return code == ResultCode::Ok; }
};

Q_DECLARE_METATYPE(ActionResult)
