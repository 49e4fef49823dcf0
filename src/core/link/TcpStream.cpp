// SPDX-License-Identifier: MIT
#include "TcpStream.h"

#include <QEvent>
#include <QMetaObject>
#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The most one arrival reads; level-triggered watching signals again when more waits.
constexpr int arrivalBytes = 4096;

// Calls its stream straight from the event loop's socket event, as Qt's own socket engine does, rather than
// through the activated() signal.
class StreamNotifier : public QSocketNotifier
{
public:
    StreamNotifier(Type type, std::function<void()> ready) : QSocketNotifier(type), m_ready(std::move(ready)) {}

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::SockAct)
            return QSocketNotifier::event(event);
        m_ready();
        return true;
    }

private:
    std::function<void()> m_ready;
};

bool wouldBlock(int error)
{
    return error == EAGAIN || error == EWOULDBLOCK || error == EINTR;
}

} // namespace

TcpStream::TcpStream(QObject* context, Handlers handlers)
    : m_context(context), m_handlers(std::move(handlers)),
      m_readNotifier(std::make_unique<StreamNotifier>(QSocketNotifier::Read, [this] { onReadable(); })),
      m_writeNotifier(std::make_unique<StreamNotifier>(QSocketNotifier::Write, [this] { onWritable(); }))
{
}

TcpStream::~TcpStream()
{
    close();
}

bool TcpStream::adopt(qintptr descriptor, QString* error)
{
    close();
    m_input.clear();
    m_inputStart = 0;
    const int copy = ::fcntl(int(descriptor), F_DUPFD_CLOEXEC, 0);
    if (copy < 0) {
        if (error)
            *error = qt_error_string(errno);
        return false;
    }
    m_descriptor = copy;
    ++m_generation;
    m_readNotifier->setSocket(copy);
    m_writeNotifier->setSocket(copy);
    m_readNotifier->setEnabled(true);
    return true;
}

void TcpStream::close()
{
    if (m_descriptor < 0)
        return;
    // The notifiers stop watching before the number is free for another descriptor; they are kept, as this may
    // run inside one of their own events.
    m_readNotifier->setEnabled(false);
    m_writeNotifier->setEnabled(false);
    ::close(m_descriptor);
    m_descriptor = -1;
    ++m_generation;
    m_output.clear();
}

void TcpStream::write(const char* data, qint64 size)
{
    if (!isOpen() || size <= 0)
        return;
    qint64 sent = 0;
    if (m_output.isEmpty()) {
        const ssize_t n = ::send(m_descriptor, data, size_t(size), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && !wouldBlock(errno)) {
            failLater(errno);
            return;
        }
        sent = qMax<qint64>(n, 0);
    }
    if (sent < size) {
        m_output.append(data + sent, size - sent);
        m_writeNotifier->setEnabled(true);
    }
}

qint64 TcpStream::read(char* buffer, qint64 maximum)
{
    const qint64 n = qMin(maximum, bytesAvailable());
    if (n <= 0)
        return 0;
    memcpy(buffer, m_input.constData() + m_inputStart, size_t(n));
    m_inputStart += n;
    if (m_inputStart == m_input.size()) {
        m_input.resize(0); // keeps the capacity for the next arrival
        m_inputStart = 0;
    }
    return n;
}

void TcpStream::onReadable()
{
    char chunk[arrivalBytes];
    const ssize_t n = ::recv(m_descriptor, chunk, sizeof chunk, MSG_DONTWAIT);
    if (n > 0) {
        // Bytes left unread by a reader that took only part are moved up once they are half the buffer.
        if (m_inputStart > 0 && m_inputStart * 2 >= m_input.size()) {
            m_input.remove(0, m_inputStart);
            m_inputStart = 0;
        }
        m_input.append(chunk, n);
        m_handlers.arrived();
        return;
    }
    const int error = n == 0 ? 0 : errno;
    if (n < 0 && wouldBlock(error))
        return;
    fail(error);
}

void TcpStream::onWritable()
{
    while (!m_output.isEmpty()) {
        const ssize_t n =
            ::send(m_descriptor, m_output.constData(), size_t(m_output.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0) {
            if (wouldBlock(errno))
                return;
            fail(errno);
            return;
        }
        m_output.remove(0, n);
    }
    m_writeNotifier->setEnabled(false);
}

void TcpStream::failLater(int error)
{
    // Nothing more goes out; the failure is reported once the caller of write() has returned to the event loop.
    m_output.clear();
    m_writeNotifier->setEnabled(false);
    QMetaObject::invokeMethod(
        m_context,
        [this, generation = m_generation, error] {
            if (generation == m_generation && isOpen())
                fail(error);
        },
        Qt::QueuedConnection);
}

void TcpStream::fail(int error)
{
    close();
    // A reset is the peer's way of hanging up, as an orderly close (0) is.
    if (error == 0 || error == ECONNRESET || error == EPIPE)
        m_handlers.closed();
    else
        m_handlers.failed(qt_error_string(error));
}
