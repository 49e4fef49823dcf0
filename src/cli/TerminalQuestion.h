// SPDX-License-Identifier: MIT
#pragma once

#include <QIODevice>
#include <QString>

#include <functional>
#include <optional>

// A yes-or-no question on the terminal dtuconf-cli runs in, answered from the event loop: the question goes to
// err, the answer is the next line typed; anything but y, yes or 是 is no, and so is Ctrl+C.
namespace TerminalQuestion {

// Whether a person can answer: standard input and err are terminals.
bool available(QIODevice& err);
void ask(const QString& question, QIODevice& err, std::function<void(bool yes)> answered);
// Whether a typed line says yes.
bool isYes(const QString& line);

// Tests type the line: with one set, available() is true and ask() answers with it.
void setTypedLine(std::optional<QString> line);

} // namespace TerminalQuestion
