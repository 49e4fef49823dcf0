// SPDX-License-Identifier: MIT
#include "TerminalInput.h"

#include "CliInterrupts.h"
#include "Console.h"

#include <QObject>
#include <QSocketNotifier>

#include <unistd.h>

namespace {

// Reads standard input a byte at a time as it becomes readable, up to the line's end, then deletes itself.
class StdinLineReader : public QObject
{
public:
    explicit StdinLineReader(std::function<void(const std::optional<QString>&)> done)
        : m_done(std::move(done)), m_notifier(STDIN_FILENO, QSocketNotifier::Read, this)
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, &StdinLineReader::onReadable);
        // An interrupt ends the wait like the end of input, with no line. With this object as the
        // context, the connection goes when the reader is deleted.
        connect(&CliInterrupts::instance(), &CliInterrupts::interrupted, this, [this] { end(std::nullopt); });
    }

private:
    void onReadable()
    {
        char c = 0;
        // One byte for each activation: a larger read could take bytes of the following line,
        // which would be lost with this reader's buffer.
        const ssize_t n = ::read(STDIN_FILENO, &c, 1);
        // 0 is the end of input, a negative value a failed read; a line begun but not ended by a
        // newline is dropped.
        if (n <= 0)
            return end(std::nullopt);
        if (c == '\n')
            return end(QString::fromLocal8Bit(m_bytes));
        m_bytes.append(c);
    }

    void end(const std::optional<QString>& line)
    {
        if (m_ended)
            return;
        m_ended = true;
        // Deletion waits for the event loop, so the notifier is silenced first: m_done may start
        // another reader on the same descriptor.
        m_notifier.setEnabled(false);
        deleteLater();
        m_done(line);
    }

    std::function<void(const std::optional<QString>&)> m_done;
    QSocketNotifier m_notifier;
    QByteArray m_bytes;
    bool m_ended = false;
};

} // namespace

namespace TerminalInput {

bool isTerminal()
{
    return Console::isTerminal(STDIN_FILENO);
}

void readLine(std::function<void(const std::optional<QString>& line)> done)
{
    new StdinLineReader(std::move(done));
}

} // namespace TerminalInput
