// SPDX-License-Identifier: MIT
#include "PlcEndpoint.h"

#include "modbus/ModbusRequest.h"

namespace {

// How long a partial frame may wait for the rest of it.
constexpr int QuietMs = 50;

// The length of the request that starts the buffer, 0 while it cannot be known, -1 for a function without a
// fixed layout (the frame then ends where the line goes quiet).
qsizetype requestLength(const QByteArray& bytes)
{
    if (bytes.size() < 2)
        return 0;
    const quint8 function = quint8(bytes.at(1));
    if (function >= 1 && function <= 6)
        return 8;
    if (function == ModbusFunction::WriteMultipleRegisters)
        return bytes.size() < 7 ? 0 : 9 + quint8(bytes.at(6));
    return -1;
}

} // namespace

PlcEndpoint::PlcEndpoint(const PlcOptions& options, PlcMap map, QObject* parent)
    : QObject(parent), m_options(options), m_slave(options, std::move(map))
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(QuietMs);
    connect(&m_quiet, &QTimer::timeout, this, &PlcEndpoint::onQuiet);
    connect(&m_pty, &PseudoTerminal::received, this, &PlcEndpoint::onReceived);
    connect(&m_pty, &PseudoTerminal::finished, this, &PlcEndpoint::finished);
}

bool PlcEndpoint::start(QString* error)
{
    if (!m_options.logPath.isEmpty()) {
        m_log.setFileName(m_options.logPath);
        if (!m_log.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            *error = QStringLiteral("cannot write the log %1").arg(m_options.logPath);
            return false;
        }
    }
    return m_pty.start(m_options.linkPath, error);
}

void PlcEndpoint::onReceived(const QByteArray& bytes)
{
    m_buffer.append(bytes);
    handleFrames();
    if (!m_buffer.isEmpty())
        m_quiet.start();
}

void PlcEndpoint::handleFrames()
{
    for (;;) {
        const qsizetype length = requestLength(m_buffer);
        if (length <= 0 || m_buffer.size() < length)
            return;
        const QByteArray frame = m_buffer.left(length);
        m_buffer.remove(0, length);
        handle(frame);
    }
}

void PlcEndpoint::onQuiet()
{
    // A frame of unknown layout ends here; anything else this short is noise.
    if (requestLength(m_buffer) < 0)
        handle(m_buffer);
    m_buffer.clear();
}

void PlcEndpoint::handle(const QByteArray& frame)
{
    if (m_log.isOpen())
        m_log.write(frame);
    if (m_options.onlyLine) {
        LineSettings line;
        // At another setting a real PLC sees only garbage. A pseudo-terminal keeps 8 data bits without parity
        // whatever its user sets (Linux), so the baud rate and the stop bits are what can be distinguished.
        if (!m_pty.lineSettings(&line) || line.baud != m_options.onlyLine->baud ||
            line.stopBits != m_options.onlyLine->stopBits)
            return;
    }
    const QByteArray reply = m_slave.answer(frame);
    if (reply.isEmpty())
        return;
    const int delay = m_slave.delayMs(quint8(frame.at(0)));
    if (delay <= 0) {
        m_pty.write(reply);
        return;
    }
    QTimer::singleShot(delay, Qt::PreciseTimer, this, [this, reply] { m_pty.write(reply); });
}
