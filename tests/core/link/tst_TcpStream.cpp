// SPDX-License-Identifier: MIT
#include "SocketPair.h"
#include "TestMain.h"

#include "link/TcpStream.h"

#include <QTest>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>

namespace {

// A stream under test with what it told.
struct StreamProbe
{
    StreamProbe()
        : stream(&context, {[this] { ++arrivals; }, [this] { ++closes; },
                            [this](const QString& message) { failures << message; }})
    {
    }

    QByteArray readAll()
    {
        QByteArray all;
        char buffer[7]; // small, so that a read takes only part of what waits
        qint64 n;
        while ((n = stream.read(buffer, sizeof buffer)) > 0)
            all.append(buffer, n);
        return all;
    }

    // The end of the connection told once, as a close and never as a failure, the stream shut, and nothing more
    // told a while later.
    bool toldClosedOnce()
    {
        if (!QTest::qWaitFor([this] { return closes > 0; }, 5000))
            return false;
        QTest::qWait(50);
        return closes == 1 && failures.isEmpty() && !stream.isOpen();
    }

    QObject context;
    int arrivals = 0;
    int closes = 0;
    QStringList failures;
    TcpStream stream;
};

// Both ends of a TCP connection on 127.0.0.1, the end under test non-blocking: a reset is TCP's own.
struct TcpPair
{
    TcpPair()
    {
        const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(listener, 1) == 0 &&
            getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            client = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
                peer = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
                fcntl(client, F_SETFL, fcntl(client, F_GETFL) | O_NONBLOCK);
            }
        }
        close(listener);
    }
    ~TcpPair()
    {
        for (int end : {client, peer}) {
            if (end >= 0)
                close(end);
        }
    }
    // The peer hangs up with a reset rather than an orderly close.
    void resetPeer()
    {
        const linger abortive{1, 0};
        setsockopt(peer, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
        close(peer);
        peer = -1;
    }

    int client = -1;
    int peer = -1;
};

} // namespace

// The relay connection's connection once it is up: read and written straight on a copy of its descriptor.
class TestTcpStream : public QObject
{
    Q_OBJECT
private slots:
    // Every arrival is told; a reader taking less than waits finds the rest at its next read, in order.
    void arrivalsReadInOrder()
    {
        SocketPair pair;
        StreamProbe probe;
        QVERIFY(probe.stream.adopt(pair.fd[0], nullptr));
        QVERIFY(pair.send("first answer\r\n"));
        QTRY_COMPARE(probe.arrivals, 1);
        char head[5];
        QCOMPARE(probe.stream.read(head, sizeof head), qint64(5));
        QCOMPARE(QByteArray(head, 5), QByteArray("first"));
        QVERIFY(pair.send("OK\r\n"));
        QTRY_COMPARE(probe.arrivals, 2);
        QCOMPARE(probe.stream.bytesAvailable(), qint64(13));
        QCOMPARE(probe.readAll(), QByteArray(" answer\r\nOK\r\n"));
        QCOMPARE(probe.stream.read(head, sizeof head), qint64(0));
        QCOMPARE(probe.closes, 0);
    }

    // The peer hanging up, in an orderly way or with a reset, is told once as a close, never as a failure; what
    // arrived before it stays readable.
    void peerHangingUpIsAClose_data()
    {
        QTest::addColumn<bool>("reset");
        QTest::newRow("orderly close") << false;
        QTest::newRow("reset") << true;
    }

    void peerHangingUpIsAClose()
    {
        QFETCH(bool, reset);
        TcpPair pair;
        QVERIFY(pair.peer >= 0);
        StreamProbe probe;
        QVERIFY(probe.stream.adopt(pair.client, nullptr));
        if (reset) {
            pair.resetPeer();
        } else {
            QCOMPARE(::write(pair.peer, "last words", 10), ssize_t(10));
            close(pair.peer);
            pair.peer = -1;
        }
        QVERIFY2(probe.toldClosedOnce(), qPrintable(probe.failures.join(QLatin1Char('\n'))));
        QCOMPARE(probe.readAll(), reset ? QByteArray() : QByteArray("last words"));
    }

    // A write to a peer that has gone is told from the event loop, not from inside write(), and only once.
    void writeToAGonePeerToldLater()
    {
        SocketPair pair;
        StreamProbe probe;
        QVERIFY(probe.stream.adopt(pair.fd[0], nullptr));
        pair.closePeer();
        probe.stream.write(QByteArray("AT+X\r\n"));
        probe.stream.write(QByteArray("AT+Y\r\n"));
        QCOMPARE(probe.closes, 0);
        QVERIFY2(probe.toldClosedOnce(), qPrintable(probe.failures.join(QLatin1Char('\n'))));
    }

    // What the kernel does not take at once is queued and follows as the peer reads, whole and in order, behind
    // what was written before and ahead of what is written after.
    void writeBeyondTheSocketBufferArrivesWhole()
    {
        SocketPair pair;
        StreamProbe probe;
        QVERIFY(probe.stream.adopt(pair.fd[0], nullptr));
        QByteArray big(4 * 1024 * 1024, '\0'); // many times what a local socket holds
        for (int i = 0; i < big.size(); ++i)
            big[i] = char('a' + i % 26);
        probe.stream.write(QByteArray("head:"));
        probe.stream.write(big);
        probe.stream.write(QByteArray(":tail"));
        const QByteArray expected = QByteArray("head:") + big + QByteArray(":tail");
        QCOMPARE(probe.failures, QStringList());
        QByteArray received;
        QTRY_VERIFY_WITH_TIMEOUT((received += pair.peerReceived()).size() >= expected.size(), 20000);
        QCOMPARE(received.size(), expected.size());
        QVERIFY(received == expected);
    }

    // The stream holds a copy of the descriptor, closed on exec: the original's owner closes its own without
    // ending the connection, and closing the stream leaves the original alone. After close() nothing more is told.
    void copyOfTheDescriptor()
    {
        SocketPair pair;
        StreamProbe probe;
        QVERIFY(probe.stream.adopt(pair.fd[0], nullptr));
        close(pair.fd[0]);
        pair.fd[0] = -1;
        probe.stream.write(QByteArray("ping"));
        QByteArray received;
        QTRY_COMPARE(received += pair.peerReceived(), QByteArray("ping"));
        QVERIFY(pair.send("pong"));
        QTRY_COMPARE(probe.arrivals, 1);
        QCOMPARE(probe.readAll(), QByteArray("pong"));

        SocketPair other;
        QVERIFY(probe.stream.adopt(other.fd[0], nullptr));
        QVERIFY(fcntl(other.fd[0], F_GETFD) >= 0);
        probe.stream.close();
        QVERIFY(fcntl(other.fd[0], F_GETFD) >= 0); // the original is still open
        QVERIFY(other.send("late"));
        pair.closePeer();
        QTest::qWait(50);
        QCOMPARE(probe.arrivals, 1);
        QCOMPARE(probe.closes, 0);
        QCOMPARE(probe.stream.bytesAvailable(), qint64(0));
        QString error;
        QVERIFY(!probe.stream.adopt(-1, &error));
        QVERIFY(!error.isEmpty());
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestTcpStream)
#include "tst_TcpStream.moc"
