// SPDX-License-Identifier: MIT
#include "TerminalInput.h"

#include <QTimer>

#include <io.h>
#include <iostream>
#include <stdio.h>
#include <string>

namespace TerminalInput {

bool isTerminal()
{
    return _isatty(_fileno(stdin)) != 0;
}

void readLine(std::function<void(const std::optional<QString>& line)> done)
{
    // A console's input cannot be watched by the event loop; the question is the only thing going on, so the
    // line is read at once. Ctrl+C ends the program as usual there.
    QTimer::singleShot(0, [done] {
        std::string line;
        if (!std::getline(std::cin, line))
            return done(std::nullopt);
        done(QString::fromLocal8Bit(line.c_str()));
    });
}

} // namespace TerminalInput
