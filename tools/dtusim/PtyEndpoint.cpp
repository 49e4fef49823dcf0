// SPDX-License-Identifier: MIT
#include "PtyEndpoint.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

// Joins a simulated unit to the master side of a pseudo-terminal. Bytes the client writes wake the
// read notifier and are fed to the unit; what the unit sends is queued and flushed as far as the
// terminal has room, with a write notifier resuming the rest. The unit's hang-up and the
// destructor share one teardown, and a master descriptor of -1 marks the endpoint as closed
// throughout. The options are held by reference and have to outlive this object, as the teardown
// still reads the link path.
PtyEndpoint::PtyEndpoint(const SimOptions& options, SimRecord& record, QObject* parent)
    : QObject(parent), m_options(options), m_unit(options, record)
{
    connect(&m_unit, &SimUnit::send, this, &PtyEndpoint::write);
    connect(&m_unit, &SimUnit::hangUp, this, &PtyEndpoint::hangUp);
}

PtyEndpoint::~PtyEndpoint()
{
    hangUp();
}

bool PtyEndpoint::start(QString* error)
{
    // O_NONBLOCK is what ends the read loop in onReadable and the write loop in flush; a blocking
    // descriptor would stall the event loop there. O_NOCTTY keeps the terminal from becoming this
    // process's controlling terminal.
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
    if (!m_options.linkPath.isEmpty()) {
        QFile::remove(m_options.linkPath); // a stale link from an earlier run
        if (!QFile::link(m_slavePath, m_options.linkPath)) {
            *error = QStringLiteral("cannot create the link %1").arg(m_options.linkPath);
            return false;
        }
        // Set only once the link exists, so that hangUp removes no link this object did not make.
        m_madeLink = true;
    }
    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &PtyEndpoint::onReadable);
    return true;
}

void PtyEndpoint::onReadable()
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0) {
            // If the unit hangs up while it is fed, m_master is -1 afterwards; the next read fails
            // with EBADF and the loop ends.
            m_unit.feed(QByteArray(buffer, n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        return; // EAGAIN: all taken
    }
}

void PtyEndpoint::write(const QByteArray& bytes)
{
    // Queued, so an answer larger than the pseudo-terminal's buffer (a flood) arrives whole as the
    // reader makes room, instead of being cut where the buffer was full.
    m_out.append(bytes);
    flush();
}

void PtyEndpoint::flush()
{
    qsizetype done = 0;
    while (m_master >= 0 && done < m_out.size()) {
        const ssize_t n = ::write(m_master, m_out.constData() + done, size_t(m_out.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    // Only what was accepted leaves the queue: with 10000 bytes waiting and 4096 taken before the
    // terminal is full, 5904 stay for the next call.
    m_out.remove(0, done);
    if (m_master < 0)
        m_out.clear();
    if (!m_out.isEmpty() && !m_writable) {
        m_writable = new QSocketNotifier(m_master, QSocketNotifier::Write, this);
        connect(m_writable, &QSocketNotifier::activated, this, &PtyEndpoint::flush);
    }
    // The notifier is kept for the next backlog but switched off while the queue is empty, since a
    // terminal with room would otherwise wake the event loop without end.
    if (m_writable)
        m_writable->setEnabled(!m_out.isEmpty());
}

void PtyEndpoint::hangUp()
{
    // Makes a second call harmless: after the unit has hung up, the destructor neither closes the
    // descriptors again nor emits finished twice.
    if (m_master < 0)
        return;
    // The notifiers go before the descriptor is closed, so none of them watches a closed or reused
    // number.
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
    if (m_madeLink)
        QFile::remove(m_options.linkPath);
    m_madeLink = false;
    emit finished();
}
