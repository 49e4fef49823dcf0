// SPDX-License-Identifier: MIT
#pragma once

#include "CommSettings.h"

// The ranges the settings page holds its numbers in, and a settings block as the page shows it. The page's
// controls get their ranges from here, and a project that is opened is clamped to them at once, so that the
// settings a save writes and a download sends are the ones the page shows.
namespace PageLimits {

constexpr int UploadPeriodMin = 8;
constexpr int UploadPeriodMax = 3000;
constexpr int ReplyWaitMin = 100;
constexpr int ReplyWaitMax = 2000;
constexpr int TcpHeartbeatMin = 10;
constexpr int TcpHeartbeatMax = 300;

// settings as the page shows them: the upload period and the reply wait clamped to their ranges, the serial
// line as its four boxes give it back (a baud code without an item reads as 0, the other codes without an item
// are kept, bits 6-9 are dropped), the TCP registration switch as 0 or 1. Everything else is kept as it is.
CommSettings clamped(const CommSettings& settings);

} // namespace PageLimits
