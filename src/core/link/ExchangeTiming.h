// SPDX-License-Identifier: MIT
#pragma once

#include "ConnectionKind.h"

// The waits of the command exchange. One value so that tests run the same logic with short waits;
// standard() holds what the unit and the relay need.
struct ExchangeTiming
{
    static constexpr int polls = 10;          // polls per attempt
    static constexpr int chunkBytes = 100;    // bytes read per poll, at most
    static constexpr int attempts = 3;        // attempts per command
    static constexpr int oneShotBytes = 1000; // bytes read by a one-shot query, at most

    int serialPollMs = 200;
    int serialOneShotMs = 1000;
    int relayPollMs = 400;
    int relayOneShotMs = 2000;

    static ExchangeTiming standard() { return {}; }

    int pollMs(ConnectionKind connection) const
    {
        return connection == ConnectionKind::Serial ? serialPollMs : relayPollMs;
    }
    int oneShotMs(ConnectionKind connection) const
    {
        return connection == ConnectionKind::Serial ? serialOneShotMs : relayOneShotMs;
    }
    // How long an attempt lasts when its marker never comes: all its polls (2 s serial, 4 s relay).
    int attemptMs(ConnectionKind connection) const { return polls * pollMs(connection); }
    // Only the serial connection throws away what arrived before an attempt.
    static bool discardsInput(ConnectionKind connection) { return connection == ConnectionKind::Serial; }
};
