// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

// What a stream on a connected socket reports, by direct calls.
struct StreamHandlers
{
    std::function<void()> arrived;                      // new bytes wait to be read
    std::function<void()> closed;                       // the peer closed or reset the connection
    std::function<void(const QString& message)> failed; // any other failure of the connection
};
