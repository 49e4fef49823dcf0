// SPDX-License-Identifier: MIT
#include "ExchangeWait.h"
#include "TestMain.h"

#include "link/CommandExchange.h"
#include "link/WaitTimer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// A connection whose unit is a script: arrival i lands in the input just before read i.
class FakeConnection : public DeviceConnection
{
public:
    explicit FakeConnection(ConnectionKind kind) : m_kind(kind) {}

    ConnectionKind kind() const override { return m_kind; }
    bool ready() const override { return isReady; }
    void discardInput() override
    {
        ++discards;
        m_input.clear();
    }
    void sendCommand(const QByteArray& command) override
    {
        sent.append(command);
        // A unit that answers as soon as it has the command: what fast pacing sees.
        if (sent.size() <= answers.size() && !answers.at(sent.size() - 1).isEmpty())
            QTimer::singleShot(1, this, [this, answer = answers.at(sent.size() - 1)] {
                m_input.append(answer);
                emit inputArrived();
            });
    }
    qint64 readAvailable(char* buffer, qint64 maximum) override
    {
        if (sent.size() >= readsFromSend) {
            if (reads < arrivals.size())
                m_input.append(arrivals.at(reads));
            if (reads == closeAtRead)
                isReady = false;
            ++reads;
        }
        const qint64 n = qMin<qint64>(maximum, m_input.size());
        memcpy(buffer, m_input.constData(), size_t(n));
        m_input.remove(0, n);
        return n;
    }
    bool hasInput() const override { return knowsInput ? !m_input.isEmpty() : true; }
    void preload(const QByteArray& bytes) { m_input.append(bytes); }
    LinkFailure takeFault() override
    {
        if (reads == faultAtRead)
            return {LinkFailure::Kind::SocketError, QStringLiteral("Connection reset by peer"), {}};
        return {};
    }

    QList<QByteArray> arrivals;
    QList<QByteArray> answers; // answer to send i, delivered at once with inputArrived()
    QList<QByteArray> sent;
    int reads = 0; // reads counted (and arrivals taken) from send number readsFromSend on
    int readsFromSend = 1;
    int discards = 0;
    int closeAtRead = -1;
    int faultAtRead = -1;
    bool isReady = true;
    bool knowsInput = false; // hasInput() tells whether bytes wait, as the relay connection does

private:
    ConnectionKind m_kind;
    QByteArray m_input;
};

// Waits of a few milliseconds, because a silent command runs through 30 polls and many rows here
// do so.
ExchangeTiming instantWaits()
{
    return {1, 5, 1, 5};
}

QList<QByteArray> silentPolls(int n)
{
    return QList<QByteArray>(n, QByteArray());
}

} // namespace

class TestCommandExchange : public QObject
{
    Q_OBJECT
private slots:
    void exchange_data()
    {
        QTest::addColumn<int>("connection");
        QTest::addColumn<QList<QByteArray>>("arrivals");
        QTest::addColumn<QByteArray>("failure");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<int>("sends");
        QTest::addColumn<int>("reads");

        const int serial = int(ConnectionKind::Serial);
        const int relay = int(ConnectionKind::Relay);
        const QByteArray E = "ERROR";
        QTest::newRow("OK at once") << serial << QList<QByteArray>{"\r\nOK\r\n"} << E << true << 1 << 1;
        QTest::newRow("OK split over two polls") << serial << QList<QByteArray>{"O", "K"} << E << true << 1 << 2;
        QTest::newRow("empty poll between the halves")
            << relay << QList<QByteArray>{"O", "", "K"} << E << true << 1 << 3;
        QTest::newRow("NUL-led chunks") << serial << QList<QByteArray>{QByteArray("\0\0O", 3), QByteArray("\0K", 2)}
                                        << E << true << 1 << 2;
        QTest::newRow("marker inside a longer text")
            << relay << QList<QByteArray>{"\r\n+CSQ: 24\r\nxxOKxx"} << E << true << 1 << 1;
        QTest::newRow("both markers count as success")
            << serial << QList<QByteArray>{"ERROR OK"} << E << true << 1 << 1;
        QTest::newRow("NUL inside a chunk drops the rest")
            << serial << QList<QByteArray>{QByteArray("ab\0OK", 5)} << E << false << 3 << 30;
        QTest::newRow("ERROR ends each attempt early")
            << serial << QList<QByteArray>{"ERROR", "ERROR", "ERROR"} << E << false << 3 << 3;
        QTest::newRow("ERROR then OK on the second attempt")
            << relay << QList<QByteArray>{"ERROR", "OK"} << E << true << 2 << 2;
        QTest::newRow("ERROR split over two polls")
            << serial << QList<QByteArray>{"ERR", "OR", "ERROR", "ERROR"} << E << false << 3 << 4;
        QTest::newRow("no failure marker: ERROR lets the polls run out")
            << serial << QList<QByteArray>{"ERROR"} << QByteArray() << false << 3 << 30;
        QTest::newRow("silent unit") << relay << QList<QByteArray>{} << E << false << 3 << 30;
        QTest::newRow("OK on the last poll of the last attempt")
            << serial << (silentPolls(29) << "OK") << E << true << 3 << 30;
        // 100 bytes per poll: the marker after them is taken by the next poll.
        QTest::newRow("long answer read in 100-byte chunks")
            << serial << QList<QByteArray>{QByteArray(120, 'x') + "OK"} << E << true << 1 << 2;
    }

    void exchange()
    {
        QFETCH(int, connection);
        QFETCH(QList<QByteArray>, arrivals);
        QFETCH(QByteArray, failure);
        FakeConnection fake{ConnectionKind(connection)};
        fake.arrivals = arrivals;
        LinkFailure link;
        QTEST(ExchangeCommand(fake, "AT+CLRVAR?\r\n", "OK", failure, instantWaits(), &link), "confirmed");
        QTEST(int(fake.sent.size()), "sends");
        QTEST(fake.reads, "reads");
        QVERIFY(!link.happened());
        for (const QByteArray& s : fake.sent)
            QCOMPARE(s, QByteArray("AT+CLRVAR?\r\n"));
    }

    // The late answer to the previous attempt waits in the input: the serial connection throws it away
    // before the next attempt, the relay connection lets it confirm that attempt.
    void lateAnswer_data()
    {
        QTest::addColumn<int>("connection");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<int>("discards");
        QTest::newRow("serial discards") << int(ConnectionKind::Serial) << false << 3;
        QTest::newRow("relay keeps") << int(ConnectionKind::Relay) << true << 0;
    }

    void lateAnswer()
    {
        QFETCH(int, connection);
        FakeConnection fake{ConnectionKind(connection)};
        fake.arrivals = {QByteArray("ERROR") + QByteArray(95, ' ') + "OK"};
        QTEST(ExchangeCommand(fake, "AT+X\r\n", "OK", "ERROR", instantWaits(), nullptr), "confirmed");
        QTEST(fake.discards, "discards");
    }

    // How the command ended is the exchange's own reading of the bytes as they came, before anything masks or
    // renders them: a reply is refused by the failure marker (by the unit's "ERROR" where the command has no
    // marker), silent when nothing came, unexpected otherwise.
    void verdict_data()
    {
        QTest::addColumn<QList<QByteArray>>("arrivals"); // one a poll, the same for every attempt
        QTest::addColumn<QByteArray>("failure");
        QTest::addColumn<int>("code");
        const QByteArray E = "ERROR";
        QTest::newRow("confirmed") << QList<QByteArray>{"\r\nOK\r\n"} << E << int(ResultCode::Ok);
        QTest::newRow("refused") << QList<QByteArray>{"\r\nERROR\r\n"} << E << int(ResultCode::ErrorAnswer);
        // The marker's first byte would be shown as the second half of a double-byte character.
        QTest::newRow("refused after a lead byte") << QList<QByteArray>{"\xb0"
                                                                        "ERROR\r\n"}
                                                   << E << int(ResultCode::ErrorAnswer);
        QTest::newRow("refused over two reads")
            << QList<QByteArray>{"\r\nER", "ROR\r\n"} << E << int(ResultCode::ErrorAnswer);
        QTest::newRow("no marker, the unit's ERROR")
            << QList<QByteArray>{"\r\nERROR\r\n"} << QByteArray() << int(ResultCode::ErrorAnswer);
        QTest::newRow("another answer") << QList<QByteArray>{"+CME: 4\r\n"} << E << int(ResultCode::UnexpectedAnswer);
        QTest::newRow("NULs only") << QList<QByteArray>{QByteArray(8, '\0')} << E << int(ResultCode::NoAnswer);
        QTest::newRow("nothing") << QList<QByteArray>{} << E << int(ResultCode::NoAnswer);
    }

    void verdict()
    {
        QFETCH(QList<QByteArray>, arrivals);
        QFETCH(QByteArray, failure);
        QFETCH(int, code);
        FakeConnection fake{ConnectionKind::Serial};
        // Each attempt's polls see the same arrivals; an attempt that is not refused polls to its end.
        const bool endsEarly = !failure.isEmpty() && code == int(ResultCode::ErrorAnswer);
        for (int attempt = 0; attempt < ExchangeTiming::attempts; ++attempt) {
            fake.arrivals << arrivals;
            for (qsizetype i = arrivals.size(); i < ExchangeTiming::polls && !endsEarly; ++i)
                fake.arrivals << QByteArray();
        }
        const ActionResult result = exchangeResult(fake, "AT+X\r\n", "OK", failure, instantWaits());
        QCOMPARE(int(result.code), code);
        QCOMPARE(result.attempts, code == int(ResultCode::Ok) ? 1 : ExchangeTiming::attempts);
        QVERIFY(!result.link.happened());
    }

    void pollChunkAppended_data()
    {
        QTest::addColumn<QByteArray>("chunk");
        QTest::addColumn<QByteArray>("added");
        QTest::newRow("plain") << QByteArray("OK") << QByteArray("OK");
        QTest::newRow("leading NULs skipped") << QByteArray("\0\0\0ab", 5) << QByteArray("ab");
        QTest::newRow("NUL inside ends the chunk") << QByteArray("ab\0cd", 5) << QByteArray("ab");
        QTest::newRow("only NULs") << QByteArray(4, '\0') << QByteArray();
    }

    void pollChunkAppended()
    {
        QFETCH(QByteArray, chunk);
        // Text already collected must survive, so the chunk has to be added to it, not put in its
        // place.
        QByteArray reply = "pre:";
        appendPollChunk(reply, chunk.constData(), chunk.size());
        QFETCH(QByteArray, added);
        QCOMPARE(reply, "pre:" + added);
    }

    void linkFaultEndsTheCommandAtOnce()
    {
        FakeConnection fake{ConnectionKind::Relay};
        fake.faultAtRead = 2;
        LinkFailure link;
        QVERIFY(!ExchangeCommand(fake, "AT+X\r\n", "OK", "ERROR", instantWaits(), &link));
        QCOMPARE(link.systemText, QStringLiteral("Connection reset by peer"));
        QCOMPARE(fake.sent.size(), 1);
        QCOMPARE(fake.reads, 2);
    }

    void connectionGoneEndsTheCommand()
    {
        FakeConnection fake{ConnectionKind::Relay};
        fake.arrivals = {"O"};
        fake.closeAtRead = 1; // the relay hangs up: what was already received still counts
        fake.arrivals.append("K");
        LinkFailure link;
        QVERIFY(ExchangeCommand(fake, "AT+X\r\n", "OK", "ERROR", instantWaits(), &link));

        FakeConnection gone{ConnectionKind::Relay};
        gone.closeAtRead = 0;
        QVERIFY(!ExchangeCommand(gone, "AT+X\r\n", "OK", "ERROR", instantWaits(), &link));
        QCOMPARE(gone.sent.size(), 1);
        QVERIFY(!link.happened());
    }

    void queryOnce_data()
    {
        QTest::addColumn<int>("connection");
        QTest::addColumn<QByteArray>("arrival");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("discards");
        const int serial = int(ConnectionKind::Serial);
        QTest::newRow("serial") << serial << QByteArray("\r\n+CSQ: 24,99\r\nOK\r\n")
                                << QByteArray("\r\n+CSQ: 24,99\r\nOK\r\n") << 1;
        QTest::newRow("relay does not discard")
            << int(ConnectionKind::Relay) << QByteArray("x") << QByteArray("x") << 0;
        QTest::newRow("nothing arrived") << serial << QByteArray() << QByteArray() << 1;
        QTest::newRow("up to the first NUL") << serial << QByteArray("ab\0cd", 5) << QByteArray("ab") << 1;
        QTest::newRow("leading NULs skipped") << serial << QByteArray("\0\0ab", 4) << QByteArray("ab") << 1;
        QTest::newRow("300 bytes shown whole") << serial << QByteArray(300, 'm') << QByteArray(300, 'm') << 1;
        QTest::newRow("at most 1000 bytes") << serial << QByteArray(1200, 'm') << QByteArray(1000, 'm') << 1;
    }

    void queryOnce()
    {
        QFETCH(int, connection);
        QFETCH(QByteArray, arrival);
        FakeConnection fake{ConnectionKind(connection)};
        fake.arrivals = {arrival};
        QTEST(QueryOnce(fake, "AT+CSQ?\r\n", instantWaits(), nullptr), "answer");
        QTEST(fake.discards, "discards");
        QCOMPARE(fake.sent, QList<QByteArray>{"AT+CSQ?\r\n"});
        QCOMPARE(fake.reads, 1);
    }

    void readyConnectionRequired_data()
    {
        QTest::addColumn<int>("connection");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<QString>("message");
        QTest::newRow("serial closed") << int(ConnectionKind::Serial) << false << QStringLiteral("请先打开串口！");
        QTest::newRow("relay not connected")
            << int(ConnectionKind::Relay) << false << QStringLiteral("请先连接中继服务器！");
        QTest::newRow("serial open") << int(ConnectionKind::Serial) << true << QString();
        QTest::newRow("relay connected") << int(ConnectionKind::Relay) << true << QString();
    }

    void readyConnectionRequired()
    {
        QFETCH(int, connection);
        QFETCH(bool, ready);
        FakeConnection fake{ConnectionKind(connection)};
        fake.isReady = ready;
        QString message;
        QCOMPARE(requireReadyConnection(fake, &message), ready);
        QTEST(message, "message");
        QVERIFY(fake.sent.isEmpty());
    }

    // The unit's real waits; every other test runs the same logic with short ones.
    void standardTiming()
    {
        const ExchangeTiming t = ExchangeTiming::standard();
        QCOMPARE(t.pollMs(ConnectionKind::Serial), 200);
        QCOMPARE(t.pollMs(ConnectionKind::Relay), 400);
        QCOMPARE(t.oneShotMs(ConnectionKind::Serial), 1000);
        QCOMPARE(t.oneShotMs(ConnectionKind::Relay), 2000);
        QCOMPARE(ExchangeTiming::polls, 10);
        QCOMPARE(ExchangeTiming::chunkBytes, 100);
        QCOMPARE(ExchangeTiming::attempts, 3);
        QCOMPARE(ExchangeTiming::oneShotBytes, 1000);
        QVERIFY(ExchangeTiming::discardsInput(ConnectionKind::Serial));
        QVERIFY(!ExchangeTiming::discardsInput(ConnectionKind::Relay));
    }

    // A classic poll reads no earlier than its wait after the send, even when the system's timer fires early.
    void waitTimerNeverEndsEarly_data()
    {
        QTest::addColumn<int>("milliseconds");
        QTest::newRow("0") << 0;
        QTest::newRow("1") << 1;
        QTest::newRow("20") << 20;
        QTest::newRow("200") << 200;
    }

    void waitTimerNeverEndsEarly()
    {
        QFETCH(int, milliseconds);
        int ends = 0;
        qint64 endedAt = -1;
        QElapsedTimer clock;
        WaitTimer wait([&] {
            ++ends;
            endedAt = clock.elapsed();
        });
        // Started before the timer, so the time measured cannot come out shorter than the wait
        // itself.
        clock.start();
        wait.start(milliseconds);
        QTRY_VERIFY_WITH_TIMEOUT(ends > 0, 5000);
        QVERIFY(endedAt >= milliseconds);
        // Runs the event loop a little longer, to show that the callback does not come a second
        // time.
        QTest::qWait(20);
        QCOMPARE(ends, 1);
    }

    // Fast pacing: every byte is looked at as it arrives; the first attempt not confirmed sends the rest of
    // the command's attempts back to classic polls.
    void fastPacing_data()
    {
        QTest::addColumn<QList<QByteArray>>("answers");  // at once, one per send
        QTest::addColumn<QList<QByteArray>>("arrivals"); // at classic polls
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<int>("sends");
        QTest::addColumn<int>("reads"); // classic polls only: fast reads come from inputArrived()
        QTest::addColumn<bool>("fellBack");

        QTest::newRow("OK at once, no poll")
            << QList<QByteArray>{"\r\nOK\r\n"} << QList<QByteArray>{} << true << 1 << 0 << false;
        QTest::newRow("NUL-led OK") << QList<QByteArray>{QByteArray("\0\0\r\nOK", 6)} << QList<QByteArray>{} << true
                                    << 1 << 0 << false;
        // The fast attempt gets no answer, and the second attempt takes OK at its first classic
        // poll. That is one counted read, as the script starts with the second send.
        QTest::newRow("silent first attempt, classic second")
            << QList<QByteArray>{} << QList<QByteArray>{"OK"} << true << 2 << 1 << true;
        // ERROR ends the fast attempt, and the retry finds nothing at its first poll and OK at its
        // second.
        QTest::newRow("ERROR first, classic retry confirmed")
            << QList<QByteArray>{"ERROR"} << QList<QByteArray>{"", "OK"} << true << 2 << 2 << true;
        // One fast attempt and two classic ones of 10 polls: 3 sends, but 20 counted reads.
        QTest::newRow("silent unit: one fast attempt, two classic")
            << QList<QByteArray>{} << QList<QByteArray>{} << false << 3 << 20 << true;
        // Ten polls of 100 bytes would reach 1000 bytes, and the OK stands behind 1500. Fast
        // pacing must not confirm what classic polls could not have seen.
        QTest::newRow("more than ten polls could take, no marker")
            << QList<QByteArray>{QByteArray(1500, 'x') + "OK"} << QList<QByteArray>{} << false << 3 << 20 << true;
    }

    void fastPacing()
    {
        QFETCH(QList<QByteArray>, answers);
        QFETCH(QList<QByteArray>, arrivals);
        FakeConnection fake{ConnectionKind::Serial};
        fake.answers = answers;
        fake.arrivals = arrivals;
        fake.readsFromSend = 2; // the scripted polls are those of the classic attempts
        CommandExchange exchange(fake, instantWaits());
        QSignalSpy fellBack(&exchange, &CommandExchange::fellBack);
        QSignalSpy finished(&exchange, &CommandExchange::finished);
        ActionResult result;
        connect(&exchange, &CommandExchange::finished, this, [&](const ActionResult& r) { result = r; });
        exchange.start("AT+CLRVAR?\r\n", "OK", "ERROR", Pacing::Fast);
        QVERIFY(finished.wait(10000));
        QTEST(result.succeeded(), "confirmed");
        QTEST(int(fake.sent.size()), "sends");
        QTEST(fake.reads, "reads");
        QTEST(!fellBack.isEmpty(), "fellBack");
        if (!fellBack.isEmpty())
            QCOMPARE(fellBack.first().first().toInt(), 1);
        QCOMPARE(exchange.pacing(), fellBack.isEmpty() ? Pacing::Fast : Pacing::Classic);
    }

    // A connection that tells whether bytes wait: a fast attempt still takes a late answer already there and sees a
    // connection gone at once, and otherwise waits for the connection to tell of new bytes.
    void fastAttemptOnATellingConnection_data()
    {
        QTest::addColumn<QByteArray>("waiting"); // in the input before the send
        QTest::addColumn<QList<QByteArray>>("answers");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<int>("outcome");
        QTest::newRow("late answer waiting")
            << QByteArray("\r\nOK\r\n") << QList<QByteArray>{} << true << int(ResultCode::Ok);
        QTest::newRow("answer told later")
            << QByteArray() << QList<QByteArray>{"\r\nOK\r\n"} << true << int(ResultCode::Ok);
        QTest::newRow("connection gone") << QByteArray() << QList<QByteArray>{} << false << int(ResultCode::LinkLost);
    }

    void fastAttemptOnATellingConnection()
    {
        QFETCH(QByteArray, waiting);
        QFETCH(QList<QByteArray>, answers);
        QFETCH(bool, ready);
        FakeConnection fake{ConnectionKind::Relay};
        fake.knowsInput = true;
        fake.preload(waiting);
        fake.answers = answers;
        fake.isReady = ready;
        // An attempt far longer than the wait below: each case must end from what the connection has or tells.
        CommandExchange exchange(fake, {1000, 5000, 1000, 5000});
        QSignalSpy finished(&exchange, &CommandExchange::finished);
        ActionResult result;
        connect(&exchange, &CommandExchange::finished, this, [&](const ActionResult& r) { result = r; });
        exchange.start("AT+X\r\n", "OK", "ERROR", Pacing::Fast);
        QVERIFY(finished.wait(2000));
        QTEST(int(result.code), "outcome");
        QCOMPARE(fake.sent.size(), 1);
    }

    // Asked to stop, the command finishes the attempt under way (its answer is taken) and sends no other.
    void stopAfterAttempt()
    {
        FakeConnection fake{ConnectionKind::Relay};
        CommandExchange exchange(fake, instantWaits());
        QSignalSpy finished(&exchange, &CommandExchange::finished);
        ActionResult result;
        connect(&exchange, &CommandExchange::finished, this, [&](const ActionResult& r) { result = r; });
        exchange.start("AT+X\r\n", "OK", "ERROR", Pacing::Classic);
        exchange.stopAfterAttempt();
        QVERIFY(finished.wait(10000));
        QCOMPARE(result.code, ResultCode::Cancelled);
        QCOMPARE(fake.sent.size(), 1);
        QCOMPARE(fake.reads, 10);
    }

    // A fast query ends as soon as the answer closes with its final line, long before the one-shot wait; an
    // answer that does not close is taken at the end of the wait, as classic takes it.
    void fastQuery_data()
    {
        QTest::addColumn<QByteArray>("atOnce"); // arrives right after the send
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("early");
        QTest::newRow("OK closes it") << QByteArray("\r\n+CSQ: 24,99\r\n\r\nOK\r\n")
                                      << QByteArray("\r\n+CSQ: 24,99\r\n\r\nOK\r\n") << true;
        QTest::newRow("ERROR closes it") << QByteArray("\r\nERROR\r\n") << QByteArray("\r\nERROR\r\n") << true;
        // The leading NULs are dropped before the end is looked for, and they do not appear in the
        // answer.
        QTest::newRow("NUL-led") << QByteArray("\0\0OK\r\n", 6) << QByteArray("OK\r\n") << true;
        QTest::newRow("no final line: the whole wait")
            << QByteArray("\r\n+MINFO: x\r\n") << QByteArray("\r\n+MINFO: x\r\n") << false;
        // The final word must be a whole line: "NOK" ends in OK but leaves the answer open.
        QTest::newRow("OK inside a line does not close it")
            << QByteArray("\r\nNOK\r\n") << QByteArray("\r\nNOK\r\n") << false;
    }

    void fastQuery()
    {
        QFETCH(QByteArray, atOnce);
        QFETCH(bool, early);
        FakeConnection fake{ConnectionKind::Relay};
        fake.answers = {atOnce};
        // An early end cannot wait for a minute; a late one is still running well after the answer came.
        const int waitMs = early ? 60000 : 400;
        OneShotQuery query(fake, {1, waitMs, 1, waitMs});
        QSignalSpy finished(&query, &OneShotQuery::finished);
        query.start("AT+CSQ?\r\n", Pacing::Fast);
        if (!early) {
            QTest::qWait(100);
            QVERIFY(finished.isEmpty());
        }
        QVERIFY(finished.wait(10000));
        const ActionResult result = finished.first().at(0).value<ActionResult>();
        QTEST(result.answer, "answer");
        QVERIFY(!result.link.happened());
        QCOMPARE(fake.sent, QList<QByteArray>{"AT+CSQ?\r\n"});
    }

    void finalAnswer_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("final");
        QTest::newRow("OK alone") << QByteArray("OK\r\n") << true;
        QTest::newRow("after lines") << QByteArray("\r\n+CSQ: 1\r\n\r\nOK\r\n") << true;
        QTest::newRow("ERROR") << QByteArray("+X\r\nERROR\r\n") << true;
        // Without its line end the word may still be growing, so the answer is not yet final.
        QTest::newRow("no line end yet") << QByteArray("\r\nOK") << false;
        // The final line has to be the last one; text after it means that the answer goes on.
        QTest::newRow("more after it") << QByteArray("OK\r\n+X\r\n") << false;
        QTest::newRow("part of a word") << QByteArray("BOOK\r\n") << false;
        QTest::newRow("nothing") << QByteArray() << false;
    }

    void finalAnswer()
    {
        QFETCH(QByteArray, answer);
        QTEST(OneShotQuery::isFinalAnswer(answer), "final");
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestCommandExchange)
#include "tst_CommandExchange.moc"
