// SPDX-License-Identifier: MIT
#include "DtusimProcess.h"
#include "ExchangeWait.h"
#include "Pty.h"
#include "ShortWaits.h"
#include "TestMain.h"

#include "link/CommandExchange.h"
#include "link/SerialConnection.h"

#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTest>

#include <unistd.h>

namespace {

// Runs command exchanges over a serial connection whose far end is a pseudo-terminal, held either
// by a dtusim process or by the test itself. The far end has to exist first, because its path
// becomes the port name of the line that SerialConnection::open takes. The open connection then
// goes to ExchangeCommand or QueryOnce, and the results are compared with what the calls return,
// what they report in LinkFailure and, in several tests, what the far end received.
SerialLine lineFor(const QString& path)
{
    SerialLine line;
    line.portName = path;
    line.settings.baud = 115200;
    return line;
}

} // namespace

// The serial connection end to end: a pseudo-terminal with dtusim (or the test itself) on the other side.
class TestSerialConnection : public QObject
{
    Q_OBJECT
private slots:
    void exchangeWithTheUnit_data()
    {
        QTest::addColumn<QStringList>("faults");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("success");
        QTest::addColumn<bool>("confirmed");
        // What the unit must have logged by the end, which pins the number of sends: a confirmed
        // command appears once, an unconfirmed one three times. The ERROR row therefore expects
        // the 12-byte command repeated to 36 bytes.
        QTest::addColumn<QByteArray>("received");

        const QByteArray enter = "+++++\n";
        const QByteArray marker = "4G DTU Enter Config Mode OK";
        QTest::newRow("enter configuration mode") << QStringList() << enter << marker << true << enter;
        // The pause falls inside the answer, so the success text has to be found in the bytes
        // gathered over several polls, without sending the command again.
        QTest::newRow("OK split over two polls")
            << QStringList{"--split", "--split-gap", "100"} << QByteArray("AT+CLRVAR?\r\n") << QByteArray("OK") << true
            << QByteArray("AT+CLRVAR?\r\n");
        QTest::newRow("NUL-led pieces") << QStringList{"--nul-lead", "--split", "--split-gap", "100"} << enter << marker
                                        << true << enter;
        QTest::newRow("ERROR on every attempt")
            << QStringList{"--error-on", "1"} << QByteArray("AT+CLRVAR?\r\n") << QByteArray("OK") << false
            << QByteArray("AT+CLRVAR?\r\n").repeated(3);
        QTest::newRow("silent unit") << QStringList{"--silent"} << enter << marker << false << enter.repeated(3);
        QTest::newRow("slow but within the polls") << QStringList{"--slow", "100"} << enter << marker << true << enter;
    }

    void exchangeWithTheUnit()
    {
        QFETCH(QStringList, faults);
        DtusimProcess sim;
        QVERIFY2(sim.start(faults), qPrintable(sim.errorText()));
        SerialConnection connection;
        QString error;
        QVERIFY2(connection.open(lineFor(sim.ptyPath()), &error), qPrintable(error));
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, success);
        LinkFailure link;
        QTEST(ExchangeCommand(connection, command, success, "ERROR", shortWaits(), &link), "confirmed");
        // An ERROR answer or plain silence leaves the command unconfirmed but is not a link
        // failure, so this holds for the failing rows too.
        QVERIFY(!link.happened());
        QFETCH(QByteArray, received);
        // The log comes from another process and may lag behind the exchange, hence the retrying
        // comparison.
        QTRY_COMPARE(sim.logged(), received);
    }

    void queries()
    {
        DtusimProcess sim;
        QVERIFY2(sim.start({}), qPrintable(sim.errorText()));
        SerialConnection connection;
        QVERIFY(connection.open(lineFor(sim.ptyPath()), nullptr));
        LinkFailure link;
        // The whole reply is compared, line breaks and closing OK included, so a query must hand
        // back the raw bytes. The next query checks only how its reply starts.
        QCOMPARE(QueryOnce(connection, "AT+CSQ?\r\n", shortWaits(), &link),
                 QByteArray("\r\n+CSQ: 24,99\r\n\r\nOK\r\n"));
        QVERIFY(QueryOnce(connection, "AT+MINFO\r\n", shortWaits(), &link).startsWith("\r\n+MINFO: "));
    }

    // Bytes that arrive between attempts are thrown away before the next one on this connection.
    void lateAnswerIsDiscarded()
    {
        Pty pty;
        QVERIFY(pty.isOpen());
        const int master = pty.master();
        const QString path = pty.path();
        int commands = 0;
        QSocketNotifier notifier(master, QSocketNotifier::Read);
        connect(&notifier, &QSocketNotifier::activated, this, [&] {
            char buffer[256];
            // The loop ends only when read returns zero or less, so the master must not block: a
            // blocking read would stall the event loop that the exchange also runs on. The counter
            // goes up once per read, which equals one per command as long as each six-byte command
            // arrives whole.
            while (::read(master, buffer, sizeof buffer) > 0) {
                // The first answer: "ERROR" ends the attempt at the first 100 bytes, "OK" stays queued.
                if (commands++ == 0) {
                    // ERROR and the padding make 5 + 95 = 100 bytes, so OK starts just past the
                    // piece that ends the first attempt.
                    const QByteArray late = QByteArray("ERROR") + QByteArray(95, ' ') + "OK";
                    QCOMPARE(::write(master, late.constData(), size_t(late.size())), ssize_t(late.size()));
                }
            }
        });
        SerialConnection connection;
        QVERIFY(connection.open(lineFor(path), nullptr));
        // Had the queued OK survived, the second attempt would have taken it as its answer and
        // stopped after two commands. The relay connection keeps such bytes, and its test expects
        // exactly that.
        QVERIFY(!ExchangeCommand(connection, "AT+X\r\n", "OK", "ERROR", shortWaits(), nullptr));
        QCOMPARE(commands, 3);
        connection.close();
    }

    void vanishedPortIsReportedOnceAndClosed()
    {
        DtusimProcess sim;
        // The simulator answers the first command and hangs up on the second, so the connection is
        // known to work before the port vanishes.
        QVERIFY(sim.start({"--hangup-after", "1"}));
        SerialConnection connection;
        QVERIFY(connection.open(lineFor(sim.ptyPath()), nullptr));
        QSignalSpy faulted(&connection, &SerialConnection::faulted);
        QVERIFY(ExchangeCommand(connection, "+++++\n", "OK", QByteArray(), shortWaits(), nullptr));
        LinkFailure link;
        QVERIFY(!ExchangeCommand(connection, "AT+CLRVAR?\r\n", "OK", "ERROR", shortWaits(), &link));
        QVERIFY(!connection.isOpen());
        QTRY_COMPARE(faulted.size(), 1);
        // Gives a repeated signal time to arrive; without the wait, the second count could pass
        // too early.
        QTest::qWait(200);
        QCOMPARE(faulted.size(), 1);
        // A vanished port reaches the waiting command as a link failure, whereas a relay that
        // hangs up mid-command leaves it unset.
        QVERIFY(link.happened());
        QString message;
        QVERIFY(!requireReadyConnection(connection, &message));
        QCOMPARE(message, QStringLiteral("请先打开串口！"));
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestSerialConnection)
#include "tst_SerialConnection.moc"
