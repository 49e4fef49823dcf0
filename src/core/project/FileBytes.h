#pragma once

#include <QByteArray>
#include <QString>

// Whole-file reads and atomic writes shared by the project file and its JSON form.
namespace FileBytes {

// Reads at most maxBytes from the start of the file. The error names the file and the reason.
bool read(const QString& path, qint64 maxBytes, QByteArray* out, QString* error);

// Writes to a temporary file in the same folder, flushes it and renames it over the target, so a failed
// save (no permission, disk full, folder gone) leaves the previous file intact. The error names the file.
bool writeAtomically(const QString& path, const QByteArray& data, QString* error);

// The path as the user's system writes it, for messages.
QString displayName(const QString& path);

} // namespace FileBytes
