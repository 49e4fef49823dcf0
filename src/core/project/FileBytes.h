// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// Whole-file reads and atomic writes shared by the project file and its JSON form.
namespace FileBytes {

// Reads at most maxBytes from the start of the file. The error names the file and the reason.
bool read(const QString& path, qint64 maxBytes, QByteArray* out, QString* error);

// Writes to a temporary file in the same folder, flushes it and renames it over the target, so a failed
// save (no permission, disk full, folder gone) leaves the previous file intact. A target marked read-only
// is refused before anything is written. The error names the file.
bool writeAtomically(const QString& path, const QByteArray& data, QString* error);

// True when path names an existing file whose owner write bit is off, i.e. a file the user marked read-only.
// Saves check it themselves: QSaveFile only refuses a target the current user cannot write, and an
// administrator can write anything, so a read-only file would otherwise be replaced.
bool isMarkedReadOnly(const QString& path);

// The path as the user's system writes it, for messages.
QString displayName(const QString& path);

} // namespace FileBytes
