// SPDX-License-Identifier: MIT
#pragma once

#include "Project.h"

#include <QByteArray>
#include <QString>

// The binary project file (*.cloudv22): five little-endian u16 (serialCode, uploadPeriod, replyWait,
// commandInterval, protocolWord), the chosen protocol's record, the u16 count and the used records.
// No header, version or checksum.

// The largest file layout: MQTT record and a full table.
constexpr int MaxProjectFileSize = 12 + 670 + 128 * 128;

// protocolWord: the protocol in the low byte, bit 8 for "系统参数".
quint16 protocolWordOf(const Project& project);

QByteArray encodeProjectFile(const Project& project);

// Checks the whole image before anything changes: an image that is not exactly 12 + P + 128 × n bytes
// (P the chosen protocol's record, n the count) or holds a count above 128 is refused with the reason,
// naming the size found and the size expected, and `project` stays exactly as it was. Records of
// protocols the file does not hold keep their contents.
bool decodeProjectFile(const QByteArray& data, Project& project, QString* error);

// Writes through a temporary file in the same folder that replaces the target only when complete,
// so a failed save leaves the previous file intact. The error names the file and the reason.
bool writeProjectFile(const QString& path, const Project& project, QString* error);

// Reads and checks the file; on failure `project` is untouched and the error names the file and the reason.
bool readProjectFile(const QString& path, Project& project, QString* error);
