// SPDX-License-Identifier: MIT
#pragma once

#include "Road.h"

// The waits of the command exchange. One value so that tests run the same logic with short waits;
// standard() holds what the unit and the relay need.
struct ExchangeTiming
{
    static constexpr int polls = 10;          // polls per attempt
    static constexpr int chunkBytes = 100;    // bytes taken per poll, at most
    static constexpr int attempts = 3;        // attempts per command
    static constexpr int oneShotBytes = 1000; // bytes taken by a one-shot query, at most

    int serialPollMs = 200;
    int serialOneShotMs = 1000;
    int relayPollMs = 400;
    int relayOneShotMs = 2000;

    static ExchangeTiming standard() { return {}; }

    int pollMs(Road road) const { return road == Road::Serial ? serialPollMs : relayPollMs; }
    int oneShotMs(Road road) const { return road == Road::Serial ? serialOneShotMs : relayOneShotMs; }
    // How long an attempt lasts when its marker never comes: all its polls (2 s serial, 4 s relay).
    int attemptMs(Road road) const { return polls * pollMs(road); }
    // Only the serial road throws away what arrived before an attempt.
    static bool discardsInput(Road road) { return road == Road::Serial; }
};
