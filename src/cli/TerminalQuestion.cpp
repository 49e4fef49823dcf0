// SPDX-License-Identifier: MIT
#include "TerminalQuestion.h"

#include "CliOutput.h"
#include "TerminalInput.h"

#include <QTimer>

namespace {

std::optional<QString>& typedLine()
{
    // Kept until setTypedLine() replaces it: ask() copies the line without using it up, so one set
    // line answers every later question.
    static std::optional<QString> line;
    return line;
}

} // namespace

namespace TerminalQuestion {

bool available(QIODevice& err)
{
    return typedLine().has_value() || (TerminalInput::isTerminal() && CliOutput::isTerminal(err));
}

bool isYes(const QString& line)
{
    const QString word = line.trimmed().toLower();
    return word == QLatin1String("y") || word == QLatin1String("yes") || word == QStringLiteral("是");
}

void ask(const QString& question, QIODevice& err, std::function<void(bool yes)> answered)
{
    err.write(question.toUtf8());
    if (const std::optional<QString> line = typedLine()) {
        // Answered from the event loop, as a line from the terminal is, so the callback does not
        // run before ask() returns. The text is captured by value, and a later setTypedLine() does
        // not change it.
        QTimer::singleShot(0, [answered, text = *line] { answered(isYes(text)); });
        return;
    }
    TerminalInput::readLine([answered](const std::optional<QString>& line) { answered(line && isYes(*line)); });
}

void setTypedLine(std::optional<QString> line)
{
    typedLine() = std::move(line);
}

} // namespace TerminalQuestion
