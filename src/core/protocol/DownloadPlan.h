// SPDX-License-Identifier: MIT
#pragma once

#include "SecretFields.h"

#include "link/ConnectionKind.h"

#include "project/CommSettings.h"
#include "project/VariableTable.h"

#include <QByteArray>
#include <QList>
#include <QString>

// One command of a download, in sending order.
struct PlannedCommand
{
    QByteArray text;     // the exact bytes to send
    QString description; // names the command when it fails, e.g. "清除变量命令", "第3个变量“温度”"
    int positionBefore;  // progress bar position while the command is sent
    int position;        // progress bar position once the unit has confirmed it
    // The secret fields the text carries: whatever shows the command, or an answer that echoes it, masks
    // them (SecretFields); `commands` alone prints the exact bytes.
    QList<SecretSpan> secrets = {};
};

// Everything a download sends, worked out before the first byte goes out.
struct DownloadPlan
{
    ConnectionKind connection =
        ConnectionKind::Serial; // the connection it was built for: the relay connection's sequence is shorter
    int initialPosition = 0;    // the bar's position when it is shown
    QList<PlannedCommand> commands;
};

// The commands a download of `table` with `settings` sends on `connection`, each with the bar's position while
// it is sent and after its confirmation: the share of the plan's commands confirmed, so that the bar reads
// 100 once the last one is. The serial connection sends the clear, channel,
// device-ID (MQTT and 组态云 only), serial-line and upload-period commands, then one command per
// variable in slot order; the relay connection leaves out the channel and device-ID commands.
// Refuses (plan emptied, error names what is wrong) when a command could not be built intact: a protocol
// without a channel command, a variable without a register type, a text holding ",", CR or LF.
bool buildDownloadPlan(ConnectionKind connection, const CommSettings& settings, const VariableTable& table,
                       DownloadPlan* plan, QString* error);
