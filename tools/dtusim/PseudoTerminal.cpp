// SPDX-License-Identifier: MIT
#include "PseudoTerminal.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Runs the master side of a pseudo-terminal inside the Qt event loop. start() opens both ends and
// arms a read notifier, whose onReadable() drains the input into received(). Output goes through
// the m_out queue, which flush() empties as far as the terminal has room and resumes from a write
// notifier. A negative m_master means closed: hangUp() sets it, and the read and write loops test
// it after every step that may have run a receiver. start() has to succeed before data can flow.
int baudOf(speed_t speed)
{
    // The B constants are codes that need not equal the rate they stand for, hence a table instead
    // of a cast.
    static const std::pair<speed_t, int> speeds[] = {
        {B300, 300},       {B600, 600},       {B1200, 1200},     {B2400, 2400},   {B4800, 4800},
        {B9600, 9600},     {B19200, 19200},   {B38400, 38400},   {B57600, 57600}, {B115200, 115200},
        {B230400, 230400}, {B460800, 460800}, {B921600, 921600},
    };
    for (const auto& [code, baud] : speeds) {
        if (code == speed)
            return baud;
    }
    // A speed outside the table is reported as 0.
    return 0;
}

} // namespace

PseudoTerminal::PseudoTerminal(QObject* parent) : QObject(parent) {}

PseudoTerminal::~PseudoTerminal()
{
    // Does nothing when the terminal was already hung up, so finished() is not emitted twice.
    hangUp();
}

bool PseudoTerminal::start(const QString& linkPath, QString* error)
{
    // O_NONBLOCK is what lets the read and write loops run until the terminal has no more data or
    // room; a blocking descriptor would stall the event loop there. O_NOCTTY keeps the terminal
    // from becoming the controlling one of this process.
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0) {
        *error = QStringLiteral("cannot create a pseudo-terminal: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    m_slavePath = QString::fromLocal8Bit(ptsname(m_master));
    m_slave = ::open(ptsname(m_master), O_RDWR | O_NOCTTY);
    if (m_slave >= 0) {
        // Raw from the start: no echo and no line-end translation, whoever opens it.
        termios tio{};
        tcgetattr(m_slave, &tio);
        cfmakeraw(&tio);
        tcsetattr(m_slave, TCSANOW, &tio);
    }
    if (!linkPath.isEmpty()) {
        QFile::remove(linkPath); // a stale link from an earlier run
        if (!QFile::link(m_slavePath, linkPath)) {
            *error = QStringLiteral("cannot create the link %1").arg(linkPath);
            return false;
        }
        // Recorded only once the link exists, so hangUp() removes no link that start() failed to
        // create.
        m_linkPath = linkPath;
    }
    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &PseudoTerminal::onReadable);
    return true;
}

void PseudoTerminal::onReadable()
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0) {
            emit received(QByteArray(buffer, n));
            if (m_master < 0)
                return; // hung up by the receiver
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        return; // EAGAIN: all read
    }
}

void PseudoTerminal::write(const QByteArray& bytes)
{
    // Queued, so an answer larger than the pseudo-terminal's buffer (a flood) arrives whole as the
    // reader makes room, instead of being cut where the buffer was full.
    m_out.append(bytes);
    flush();
}

void PseudoTerminal::flush()
{
    qsizetype done = 0;
    while (m_master >= 0 && done < m_out.size()) {
        const ssize_t n = ::write(m_master, m_out.constData() + done, size_t(m_out.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        // No room, or an error: what is left stays queued.
        if (n <= 0)
            break;
        done += n;
    }
    // Only the accepted bytes leave the queue. If 4096 of 10000 were taken, 5904 stay and the
    // write notifier is switched on below.
    m_out.remove(0, done);
    if (m_master < 0)
        m_out.clear();
    if (!m_out.isEmpty() && !m_writable) {
        m_writable = new QSocketNotifier(m_master, QSocketNotifier::Write, this);
        connect(m_writable, &QSocketNotifier::activated, this, &PseudoTerminal::flush);
    }
    // The notifier must be off while the queue is empty, because a terminal with room would
    // otherwise wake the event loop without end.
    if (m_writable)
        m_writable->setEnabled(!m_out.isEmpty());
}

bool PseudoTerminal::lineSettings(LineSettings* line) const
{
    termios tio{};
    // Terminal settings belong to the device, not to one descriptor, so the slave kept open here
    // shows what the client set.
    if (m_slave < 0 || tcgetattr(m_slave, &tio) != 0)
        return false;
    line->baud = baudOf(cfgetospeed(&tio));
    line->dataBits = (tio.c_cflag & CSIZE) == CS7 ? 7 : (tio.c_cflag & CSIZE) == CS8 ? 8 : 0;
    line->parity = !(tio.c_cflag & PARENB) ? Parity::None : (tio.c_cflag & PARODD) ? Parity::Odd : Parity::Even;
    line->stopBits = (tio.c_cflag & CSTOPB) ? 2 : 1;
    return true;
}

void PseudoTerminal::hangUp()
{
    if (m_master < 0)
        return;
    // The notifiers go before the descriptor they watch is closed.
    delete m_notifier;
    m_notifier = nullptr;
    delete m_writable;
    m_writable = nullptr;
    m_out.clear();
    ::close(m_master);
    m_master = -1;
    if (m_slave >= 0)
        ::close(m_slave);
    m_slave = -1;
    if (!m_linkPath.isEmpty())
        QFile::remove(m_linkPath);
    m_linkPath.clear();
    // Emitted last, when receivers already find the terminal closed and the link removed.
    emit finished();
}
