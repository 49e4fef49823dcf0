// SPDX-License-Identifier: MIT
#include "DtusimProcess.h"
#include "ExchangeWait.h"
#include "RelayConnect.h"
#include "RelayCredentials.h"
#include "ShortWaits.h"
#include "TestMain.h"

#include "device/SessionReport.h"
#include "link/CommandExchange.h"
#include "link/RelayConnection.h"

#include <QSignalSpy>
#include <QTest>

namespace {

using RelayCredentials::Id;
using RelayCredentials::Password;

QStringList relayArguments(const QStringList& faults)
{
    return QStringList{"--relay", "--port", "0", "--id", Id, "--password", Password} + faults;
}

} // namespace

// The relay connection end to end against dtusim on 127.0.0.1 (against a relay inside the test: tst_RelayPeer).
class TestRelayConnection : public QObject
{
    Q_OBJECT
private slots:
    void exchangeThroughTheRelay_data()
    {
        QTest::addColumn<QStringList>("faults");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<int>("sends");
        QTest::newRow("answers at once") << QStringList() << true << 1;
        QTest::newRow("OK split over two polls") << QStringList{"--split", "--split-gap", "200"} << true << 1;
        QTest::newRow("NUL-led pieces") << QStringList{"--nul-lead", "--split", "--split-gap", "200"} << true << 1;
        QTest::newRow("ERROR on every attempt") << QStringList{"--error-on", "1"} << false << 3;
        QTest::newRow("silent unit") << QStringList{"--silent"} << false << 3;
    }

    void exchangeThroughTheRelay()
    {
        QFETCH(QStringList, faults);
        DtusimProcess sim;
        QVERIFY2(sim.start(relayArguments(faults)), qPrintable(sim.errorText()));
        RelayConnection connection;
        QVERIFY(connectToRelay(connection, sim.relayPort()));
        LinkFailure link;
        QTEST(ExchangeCommand(connection, "AT+CLRVAR?\r\n", "OK", "ERROR", shortWaits(), &link), "confirmed");
        QVERIFY(!link.happened());
        QFETCH(int, sends);
        // The login is not a command: the unit sees only the command texts.
        QTRY_COMPARE(sim.logged(), QByteArray("AT+CLRVAR?\r\n").repeated(sends));
        QCOMPARE(QueryOnce(connection, "AT+CSQ?\r\n", shortWaits(), &link).isEmpty(), faults.contains("--silent"));
    }

    // A relay that closes the connection right after the login did not take it: told as a fault with the
    // reason, which the command then waiting takes as its link error.
    void wrongLoginIsClosedByTheRelay()
    {
        DtusimProcess sim;
        QVERIFY(sim.start(relayArguments({})));
        RelayConnection connection;
        QSignalSpy disconnected(&connection, &RelayConnection::disconnected);
        QSignalSpy faulted(&connection, &RelayConnection::faulted);
        QVERIFY(connectToRelay(connection, sim.relayPort(), QStringLiteral("9999")));
        QVERIFY(disconnected.wait(10000));
        QVERIFY(!connection.isConnected());
        QCOMPARE(faulted.size(), 1);
        QCOMPARE(SessionReport::linkFailure(faulted.first().first().value<LinkFailure>()),
                 QStringLiteral("中继服务器断开了连接：请检查远程ID和远程密码。"));
        QCOMPARE(connection.takeFault().kind, LinkFailure::Kind::LoginRefused);
        QString message;
        QVERIFY(!requireReadyConnection(connection, &message));
        QCOMPARE(message, QStringLiteral("请先连接中继服务器！"));
    }

    void relayClosingMidCommand()
    {
        DtusimProcess sim;
        QVERIFY(sim.start(relayArguments({"--hangup-after", "1"})));
        RelayConnection connection;
        QSignalSpy disconnected(&connection, &RelayConnection::disconnected);
        QSignalSpy faulted(&connection, &RelayConnection::faulted);
        QVERIFY(connectToRelay(connection, sim.relayPort()));
        QVERIFY(ExchangeCommand(connection, "+++++\n", "4G DTU Enter Config Mode OK", {}, shortWaits(), nullptr));
        LinkFailure link;
        QVERIFY(!ExchangeCommand(connection, "AT+CLRVAR?\r\n", "OK", "ERROR", shortWaits(), &link));
        QCOMPARE(disconnected.size(), 1);
        QVERIFY(faulted.isEmpty());
        QVERIFY(!link.happened());
        // Nothing goes out once the relay is gone: the command was sent once.
        QCOMPARE(sim.logged(), QByteArray("+++++\nAT+CLRVAR?\r\n"));
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestRelayConnection)
#include "tst_RelayConnection.moc"
