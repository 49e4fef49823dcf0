// SPDX-License-Identifier: MIT
#pragma once

// How a download moves from one command to the next. Classic, the default: every answer is looked for in
// the exchange's polls, so each command costs at least one poll wait (200 ms serial, 400 ms relay), as real
// units have always been driven. Fast: a command is confirmed as soon as its "OK" has arrived and the next one
// goes out after a short gap; the first command not confirmed that way sends the rest of the run classic.
struct DownloadPacing
{
    static constexpr int defaultGapMs = 20;
    static constexpr int maximumGapMs = 10000;

    bool fast = false;
    int gapMs = defaultGapMs; // fast: pause between a confirmation and the next command
};
