// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The remote ID and password the tests log in to a simulated relay with. The password appears nowhere in the ID,
// so that a test can tell the two apart in a transcript or a message.
namespace RelayCredentials {

inline const QString Id = QStringLiteral("12345678");
inline const QString Password = QStringLiteral("5A5AC3");

} // namespace RelayCredentials
