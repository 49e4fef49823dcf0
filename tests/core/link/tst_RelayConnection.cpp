// SPDX-License-Identifier: MIT
#include "DtusimProcess.h"
#include "ExchangeWait.h"
#include "RelayCredentials.h"
#include "ShortWaits.h"
#include "TestMain.h"

#include "device/SessionReport.h"
#include "link/CommandExchange.h"
#include "link/RelayConnection.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {

using RelayCredentials::Id;
using RelayCredentials::Password;

bool connectToRelay(RelayConnection& connection, quint16 port, const QString& password = Password)
{
    QSignalSpy connected(&connection, &RelayConnection::connected);
    if (!connection.connectTo({QStringLiteral("127.0.0.1"), port}, Id, password, nullptr))
        return false;
    return connected.wait(10000);
}

QStringList relayArguments(const QStringList& faults)
{
    return QStringList{"--relay", "--port", "0", "--id", Id, "--password", Password} + faults;
}

} // namespace

// The relay connection end to end against dtusim on 127.0.0.1 (or a server inside the test).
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

    void unreachableRelayIsAFault()
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 port = probe.serverPort();
        probe.close();
        RelayConnection connection;
        QSignalSpy faulted(&connection, &RelayConnection::faulted);
        QSignalSpy connected(&connection, &RelayConnection::connected);
        QVERIFY(connection.connectTo({QStringLiteral("127.0.0.1"), port}, Id, Password, nullptr));
        QVERIFY(faulted.wait(10000));
        QVERIFY(!faulted.first().first().value<LinkFailure>().systemText.isEmpty());
        QVERIFY(connected.isEmpty());
        QVERIFY(!connection.isConnected());
    }

    // A relay inside the test: the exact first bytes, and a late answer that satisfies the next attempt.
    void loginBytesAndLateAnswerKept()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        QByteArray received;
        int commands = 0;
        connect(&server, &QTcpServer::newConnection, this, [&] {
            QTcpSocket* socket = server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [&, socket] {
                received.append(socket->readAll());
                const int seen = int(received.count("\r\n"));
                if (seen > commands && commands++ == 0)
                    socket->write(QByteArray("ERROR") + QByteArray(95, ' ') + "OK");
            });
        });
        RelayConnection connection;
        QVERIFY(connectToRelay(connection, server.serverPort()));
        QVERIFY(ExchangeCommand(connection, "AT+X\r\n", "OK", "ERROR", shortWaits(), nullptr));
        // The login for the tests' ID and password, then the command and its repeat.
        const QByteArray login = QByteArray::fromHex("FA12345678A5A5AC");
        QCOMPARE(received.left(login.size()).toHex(' '), login.toHex(' '));
        QCOMPARE(received.mid(login.size()), QByteArray("AT+X\r\nAT+X\r\n"));
    }

    // An ID or password the login cannot carry is refused before a connection is even tried.
    void refusedLoginNeverConnects_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("password");
        QTest::newRow("too long") << QString(300, '1') << Password;
        QTest::newRow("ID not hex") << "zz" << Password;
        QTest::newRow("password not hex") << Id << "pass!";
        QTest::newRow("no password") << Id << "";
    }

    void refusedLoginNeverConnects()
    {
        QFETCH(QString, id);
        QFETCH(QString, password);
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        RelayConnection connection;
        QString error;
        QVERIFY(!connection.connectTo({QStringLiteral("127.0.0.1"), server.serverPort()}, id, password, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!server.waitForNewConnection(300));
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestRelayConnection)
#include "tst_RelayConnection.moc"
