// SPDX-License-Identifier: MIT
#pragma once

#include "link/ConnectionKind.h"
#include "project/Project.h"
#include "protocol/DownloadPlan.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The commands of a download as people read them (`commands --progress`, `batch --dry-run`).
namespace CommandLines {

// A command as one readable line: texts as UTF-8, CR and LF as the two characters \r and \n.
QString readable(const QByteArray& command);

// One line per command: the progress position once it is confirmed, a tab, the readable command.
QStringList progress(const DownloadPlan& plan);

// The plan a download of the project sends, with the secret fields its commands carry (the MQTT password,
// the device key) masked, for display; false with the reason when a download of the project would be refused.
bool maskedPlan(ConnectionKind connection, const Project& project, DownloadPlan* plan, QString* error);

} // namespace CommandLines
