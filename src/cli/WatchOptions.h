// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The options of the commands that read again and again, `signal --watch` and `plc read --watch`: spelt alike,
// and the interval an hour at most.
namespace WatchOptions {

inline const QString watch = QStringLiteral("watch");
inline const QString interval = QStringLiteral("interval");
inline const QString count = QStringLiteral("count");

inline constexpr double LongestIntervalSeconds = 3600;

} // namespace WatchOptions
