// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// How the system names serial ports and guards them.
namespace SerialPortSystem {

// Why the port layer's permission error stopped a port from opening, in the interface's words: the port may be
// held by another program, or be one the user may not open.
QString permissionFailure(const QString& portName);

// The one name of a port that can be written several ways (on Linux a link to the device, such as one in
// /dev/serial/by-id; on Windows COM3, com3 or \\.\COM3).
QString portKey(const QString& portName);

} // namespace SerialPortSystem
