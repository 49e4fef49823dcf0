// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>
#include <optional>

// One line from the terminal on standard input, without blocking the event loop where the platform allows.
namespace TerminalInput {

bool isTerminal();
// Calls back once with the line (without its end), or with nothing at the end of input or on Ctrl+C.
void readLine(std::function<void(const std::optional<QString>& line)> done);

} // namespace TerminalInput
