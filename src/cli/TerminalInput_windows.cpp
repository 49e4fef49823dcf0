// SPDX-License-Identifier: MIT
#include "TerminalInput.h"

#include "Console.h"

#include <QTimer>

#include <iostream>
#include <string>

namespace TerminalInput {

bool isTerminal()
{
    return Console::isTerminal(0);
}

void readLine(std::function<void(const std::optional<QString>& line)> done)
{
    // A console's input cannot be watched by the event loop; the question is the only thing going on, so the
    // line is read at once. Ctrl+C breaks off the console's read: the line is then nothing, as at the end of
    // input, and the interruption follows from the event loop.
    QTimer::singleShot(0, [done] {
        std::string line;
        if (!std::getline(std::cin, line))
            return done(std::nullopt);
        done(QString::fromLocal8Bit(line.c_str()));
    });
}

} // namespace TerminalInput
