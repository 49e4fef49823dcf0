// SPDX-License-Identifier: MIT
#pragma once

// The way commands reach the unit: the serial port (local mode) or the relay server (remote mode).
enum class ConnectionKind { Serial, Relay };
