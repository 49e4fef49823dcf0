// SPDX-License-Identifier: MIT
#include "HexFrames.h"
#include "TestMain.h"
#include "link/SerialConnection.h"
#include "modbus/ModbusCrc.h"
#include "modbus/RtuMaster.h"

#include "Pty.h"

#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>

#include <functional>
#include <unistd.h>

// Drives RtuMaster through a real SerialConnection on a pseudo-terminal whose master side the test
// holds to play the PLC. ScriptedSlave answers from the event loop where a fixed answer will do;
// other tests use the descriptor directly to choose the timing. A request goes in through send(),
// and its end comes back as an RtuOutcome in the finished signal, caught by a spy set up before
// sending. Waiting on the spy also runs the event loop that the slave's notifier needs.
Q_DECLARE_METATYPE(RtuOutcome)
Q_DECLARE_METATYPE(RtuOutcome::Kind)

namespace {

// The far end of the line: answers each request that arrives with what the test scripts.
class ScriptedSlave
{
public:
    // Keeps a reference to the Pty, which has to outlive the slave.
    explicit ScriptedSlave(Pty& pty) : m_pty(pty), m_notifier(pty.master(), QSocketNotifier::Read)
    {
        QObject::connect(&m_notifier, &QSocketNotifier::activated, [this] {
            char buffer[256];
            ssize_t n = 0;
            // Drains what has arrived, since a request may come in pieces; this relies on a
            // descriptor that does not block when empty, or the loop would hang the test.
            while ((n = ::read(m_pty.master(), buffer, sizeof buffer)) > 0)
                m_received.append(buffer, n);
            // A read request is 8 bytes: station, function, two of address, two of count, two of
            // CRC. Fewer stay in m_received until the rest arrives.
            if (m_received.size() >= 8 && m_answer) {
                const QByteArray request = m_received.left(8);
                m_received.remove(0, 8);
                const QByteArray reply = m_answer(request);
                // An empty reply puts nothing on the line, which is how a test plays a silent
                // slave.
                [[maybe_unused]] const ssize_t w = ::write(m_pty.master(), reply.constData(), size_t(reply.size()));
            }
        });
    }
    // Replaces the answer for the requests that follow, so a test can switch from a bad reply to a
    // good one halfway.
    void answerWith(std::function<QByteArray(const QByteArray&)> answer) { m_answer = std::move(answer); }

private:
    Pty& m_pty;
    QSocketNotifier m_notifier;
    QByteArray m_received;
    std::function<QByteArray(const QByteArray&)> m_answer;
};

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

} // namespace

class TestRtuMaster : public QObject
{
    Q_OBJECT
private slots:
    // The spies keep the signal's argument as a QVariant, which needs the type to be known.
    void initTestCase() { qRegisterMetaType<RtuOutcome>(); }

    // A faulty reply still counts as Kind::Reply, with the fault beside it; NoAnswer is for a line
    // on which not one byte came.
    void noiseAndBadReplies_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<RtuOutcome::Kind>("kind");
        QTest::addColumn<ReplyFault>("fault");
        using K = RtuOutcome::Kind;
        const QByteArray good = hexFrame("11 03 06 02 2B 00 00 00 64 C8 BA");
        QTest::newRow("good") << good << K::Reply << ReplyFault::None;
        QTest::newRow("bad CRC") << hexFrame("11 03 06 02 2B 00 00 00 64 C8 BB") << K::Reply << ReplyFault::Crc;
        // Six of eleven bytes: nothing in them is wrong, so only the end of the waiting can turn
        // them into a fault.
        QTest::newRow("short") << good.left(6) << K::Reply << ReplyFault::Short;
        QTest::newRow("another station") << ModbusCrc::appended(hexFrame("12 03 06 02 2B 00 00 00 64")) << K::Reply
                                         << ReplyFault::WrongStation;
        QTest::newRow("another function") << hexFrame("11 04 02 00 0A F8 F4") << K::Reply << ReplyFault::WrongFunction;
        // The length is given because the text holds a zero byte. Station FF is wrong as well, but
        // the function byte 00 decides which fault is told.
        QTest::newRow("garbage before the reply")
            << QByteArray("\xFF\x00", 2) + good << K::Reply << ReplyFault::WrongFunction;
        QTest::newRow("nothing") << QByteArray() << K::NoAnswer << ReplyFault::None;
    }

    // Each fault is one bad reply for its request, and the next request is answered as if nothing happened.
    void noiseAndBadReplies()
    {
        QFETCH(QByteArray, reply);
        Pty pty;
        QVERIFY(pty.isOpen());
        ScriptedSlave slave(pty);
        SerialConnection port;
        QVERIFY(port.open(SerialLine::forPlc(pty.path(), LineSettings{}), nullptr));
        RtuMaster master(port);
        QSignalSpy finished(&master, &RtuMaster::finished);
        const ModbusRequest request = ModbusRequest::read(17, 3, 0x6B, 3);
        // Answers only a request that arrived byte for byte as built; a damaged one would get
        // silence and fail the row as NoAnswer.
        slave.answerWith([&](const QByteArray& r) { return r == request.frame() ? reply : QByteArray(); });
        QVERIFY(master.send(request, 300));
        QVERIFY(!master.send(request, 300)); // one request in flight
        QVERIFY(finished.wait(5000));
        // Taken out of the spy, so that first() further down is the second request's outcome.
        const RtuOutcome outcome = finished.takeFirst().first().value<RtuOutcome>();
        QTEST(outcome.kind, "kind");
        QTEST(outcome.reply.fault, "fault");
        // The raw bytes are handed on even when the reply is bad.
        QCOMPARE(outcome.received, reply);
        // A negative time stands for no reply at all.
        QCOMPARE(outcome.replyMs >= 0, !reply.isEmpty());
        // The same request again, now answered well: bytes left over from the bad reply would
        // spoil this one.
        slave.answerWith([](const QByteArray&) { return hexFrame("11 03 06 02 2B 00 00 00 64 C8 BA"); });
        QVERIFY(master.send(request, 1000));
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.first().first().value<RtuOutcome>().reply.kind, ModbusReply::Kind::Normal);
    }

    // Plays the slave by hand, because the test has to decide where the reply is cut and how long
    // the pause lasts.
    void aReplyInPieces()
    {
        Pty pty;
        SerialConnection port;
        QVERIFY(port.open(SerialLine::forPlc(pty.path(), LineSettings{}), nullptr));
        RtuMaster master(port);
        QSignalSpy finished(&master, &RtuMaster::finished);
        QVERIFY(master.send(ModbusRequest::read(17, 3, 0x6B, 3), 2000));
        QByteArray request;
        // Called again and again until the whole request is in; it collects the pieces and returns
        // the size so far.
        const auto takeRequest = [&] {
            char buffer[16];
            const ssize_t n = ::read(pty.master(), buffer, sizeof buffer);
            if (n > 0)
                request.append(buffer, n);
            return request.size();
        };
        QTRY_COMPARE_WITH_TIMEOUT(takeRequest(), 8, 2000);
        const QByteArray reply = hexFrame("11 03 06 02 2B 00 00 00 64 C8 BA");
        // Station, function, byte count and the first data byte: enough to know that more must
        // follow.
        QVERIFY(::write(pty.master(), reply.constData(), 4) == 4);
        QVERIFY(!finished.wait(50) || finished.isEmpty()); // a half is no reply yet
        QCOMPARE(finished.size(), 0);
        QVERIFY(::write(pty.master(), reply.constData() + 4, size_t(reply.size() - 4)) == reply.size() - 4);
        QVERIFY(finished.wait(2000));
        QCOMPARE(finished.first().first().value<RtuOutcome>().reply.values, (QList<quint16>{0x022B, 0, 0x64}));
    }

    // A line that never goes quiet holds a request back for one wait at most, then it goes anyway and ends.
    void aNoisyLineDoesNotHoldTheRequestForever()
    {
        Pty pty;
        SerialConnection port;
        QVERIFY(port.open(SerialLine::forPlc(pty.path(), LineSettings{}), nullptr));
        RtuMaster master(port);
        QTimer noise;
        // One byte every millisecond keeps the line from falling quiet for long.
        noise.setInterval(1);
        QObject::connect(&noise, &QTimer::timeout,
                         [&] { [[maybe_unused]] const ssize_t n = ::write(pty.master(), "\x55", 1); });
        noise.start();
        QSignalSpy finished(&master, &RtuMaster::finished);
        QVERIFY(master.send(ModbusRequest::read(1, 3, 0, 1), 200));
        QVERIFY(finished.wait(2000));
        // The noise itself is taken for the answer, so the request ends as a bad reply and not as
        // NoAnswer.
        QCOMPARE(finished.first().first().value<RtuOutcome>().reply.kind, ModbusReply::Kind::Bad);
    }

    // The port was never opened, yet send() accepts the request; the loss is told through finished
    // like any other end.
    void aClosedPortEndsTheRequest()
    {
        SerialConnection port;
        RtuMaster master(port);
        QSignalSpy finished(&master, &RtuMaster::finished);
        QVERIFY(master.send(ModbusRequest::read(1, 3, 0, 1), 1000));
        QCOMPARE(finished.size(), 0); // told from the event loop, never from inside send()
        QVERIFY(finished.wait(1000));
        QCOMPARE(finished.first().first().value<RtuOutcome>().kind, RtuOutcome::Kind::PortLost);
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestRtuMaster)
#include "tst_RtuMaster.moc"
