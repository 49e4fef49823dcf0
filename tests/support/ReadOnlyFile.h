// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// Writes `data` to path and clears every write bit, as a user marking the file read-only does.
// Tests run as root, which may write such a file anyway: saves must refuse it by its bits.
bool WriteReadOnlyFile(const QString& path, const QByteArray& data);
