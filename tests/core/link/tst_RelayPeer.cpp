// SPDX-License-Identifier: MIT
#include "ExchangeWait.h"
#include "RelayConnect.h"
#include "RelayCredentials.h"
#include "ShortWaits.h"
#include "TestMain.h"

#include "device/SessionReport.h"
#include "link/CommandExchange.h"
#include "link/RelayConnection.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

namespace {

using RelayCredentials::Id;
using RelayCredentials::Password;

// The login packet of the tests' ID and password: what a relay takes before any command.
const QByteArray Login = QByteArray::fromHex("FA12345678A5A5AC");

// A relay inside the test with one unit behind it: it takes the login, keeps every command line that follows and
// answers each as told. Runs wherever the program does (the Windows build's tests have no simulator).
class TestRelay : public QObject
{
public:
    enum class Behaviour { Ok, SplitOk, NulLedOk, Error, Silent, HangUpAtSecond, OkThenHangUp, CloseAfterLogin };

    explicit TestRelay(Behaviour behaviour) : m_behaviour(behaviour)
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            m_peer = m_server.nextPendingConnection();
            connect(m_peer, &QTcpSocket::readyRead, this, [this] { onReadable(); });
        });
    }

    quint16 port() const { return m_server.serverPort(); }
    QByteArray login() const { return m_received.left(Login.size()); }
    // The commands after the login, exact bytes.
    QByteArray commands() const { return m_received.mid(Login.size()); }

private:
    void onReadable()
    {
        m_received += m_peer->readAll();
        if (m_received.size() >= Login.size() && m_behaviour == Behaviour::CloseAfterLogin)
            return m_peer->disconnectFromHost();
        const int lines = int(commands().count('\n'));
        for (; m_answered < lines; ++m_answered)
            answer();
    }

    void answer()
    {
        switch (m_behaviour) {
        case Behaviour::Ok:
            m_peer->write("\r\nOK\r\n");
            break;
        case Behaviour::SplitOk:
            m_peer->write("\r\nO");
            later("K\r\n");
            break;
        case Behaviour::NulLedOk:
            m_peer->write(QByteArray(3, '\0') + "\r\nO");
            later(QByteArray(3, '\0') + "K\r\n");
            break;
        case Behaviour::Error:
            m_peer->write("\r\nERROR\r\n");
            break;
        case Behaviour::Silent:
        case Behaviour::CloseAfterLogin:
            break;
        case Behaviour::HangUpAtSecond:
            if (m_answered == 0)
                m_peer->write("4G DTU Enter Config Mode OK");
            else
                m_peer->disconnectFromHost();
            break;
        case Behaviour::OkThenHangUp:
            // The answer and the end of the connection come together.
            m_peer->write("\r\nOK\r\n");
            m_peer->disconnectFromHost();
            break;
        }
    }

    void later(const QByteArray& bytes)
    {
        QTimer::singleShot(200, this, [peer = QPointer<QTcpSocket>(m_peer), bytes] {
            if (peer && peer->state() == QAbstractSocket::ConnectedState)
                peer->write(bytes);
        });
    }

    Behaviour m_behaviour;
    QTcpServer m_server;
    QTcpSocket* m_peer = nullptr;
    QByteArray m_received;
    int m_answered = 0;
};

using Behaviour = TestRelay::Behaviour;

} // namespace

// The relay connection against a relay inside the test: on Linux its descriptor stream, on Windows QTcpSocket on
// Qt's own event dispatcher; both must tell the same.
class TestRelayPeer : public QObject
{
    Q_OBJECT
private slots:
    void exchangeThroughTheRelay_data()
    {
        QTest::addColumn<Behaviour>("behaviour");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<int>("sends");
        QTest::newRow("answers at once") << Behaviour::Ok << true << 1;
        QTest::newRow("OK split over two pieces") << Behaviour::SplitOk << true << 1;
        QTest::newRow("NUL-led pieces") << Behaviour::NulLedOk << true << 1;
        QTest::newRow("ERROR on every attempt") << Behaviour::Error << false << 3;
        QTest::newRow("silent unit") << Behaviour::Silent << false << 3;
    }

    void exchangeThroughTheRelay()
    {
        QFETCH(Behaviour, behaviour);
        TestRelay relay(behaviour);
        RelayConnection connection;
        QVERIFY(connectToRelay(connection, relay.port()));
        LinkFailure link;
        QTEST(ExchangeCommand(connection, "AT+CLRVAR?\r\n", "OK", "ERROR", shortWaits(), &link), "confirmed");
        QVERIFY(!link.happened());
        QFETCH(int, sends);
        QTRY_COMPARE(relay.commands(), QByteArray("AT+CLRVAR?\r\n").repeated(sends));
        QCOMPARE(relay.login().toHex(' '), Login.toHex(' '));
    }

    // Closed by the relay right after the login: told as a refused login, which the waiting command takes.
    void closedRightAfterTheLogin()
    {
        TestRelay relay(Behaviour::CloseAfterLogin);
        RelayConnection connection;
        QSignalSpy disconnected(&connection, &RelayConnection::disconnected);
        QSignalSpy faulted(&connection, &RelayConnection::faulted);
        QVERIFY(connectToRelay(connection, relay.port()));
        QVERIFY(disconnected.wait(10000));
        QVERIFY(!connection.isConnected());
        QCOMPARE(disconnected.size(), 1);
        QCOMPARE(faulted.size(), 1);
        QCOMPARE(connection.takeFault().kind, LinkFailure::Kind::LoginRefused);
    }

    void relayClosingMidCommand()
    {
        TestRelay relay(Behaviour::HangUpAtSecond);
        RelayConnection connection;
        QSignalSpy disconnected(&connection, &RelayConnection::disconnected);
        QSignalSpy faulted(&connection, &RelayConnection::faulted);
        QVERIFY(connectToRelay(connection, relay.port()));
        QVERIFY(ExchangeCommand(connection, "+++++\n", "4G DTU Enter Config Mode OK", {}, shortWaits(), nullptr));
        LinkFailure link;
        QVERIFY(!ExchangeCommand(connection, "AT+CLRVAR?\r\n", "OK", "ERROR", shortWaits(), &link));
        QCOMPARE(disconnected.size(), 1);
        QVERIFY(faulted.isEmpty());
        QVERIFY(!link.happened());
        // Nothing goes out once the relay is gone: the command was sent once.
        QCOMPARE(relay.commands(), QByteArray("+++++\nAT+CLRVAR?\r\n"));
    }

    // An answer that arrives with the end of the connection still confirms the command.
    void answerWithTheHangUpIsRead()
    {
        TestRelay relay(Behaviour::OkThenHangUp);
        RelayConnection connection;
        QSignalSpy disconnected(&connection, &RelayConnection::disconnected);
        QVERIFY(connectToRelay(connection, relay.port()));
        QVERIFY(ExchangeCommand(connection, "AT+CLRVAR?\r\n", "OK", "ERROR", shortWaits(), nullptr));
        QTRY_COMPARE(disconnected.size(), 1);
        QVERIFY(!connection.isConnected());
    }

    // Hung up here: one disconnection, nothing more goes out, and the next connection starts afresh.
    void hangUpHereThenConnectAgain()
    {
        TestRelay relay(Behaviour::Ok);
        RelayConnection connection;
        QSignalSpy disconnected(&connection, &RelayConnection::disconnected);
        QVERIFY(connectToRelay(connection, relay.port()));
        QVERIFY(ExchangeCommand(connection, "AT+A\r\n", "OK", "ERROR", shortWaits(), nullptr));
        connection.disconnectFromRelay();
        QCOMPARE(disconnected.size(), 1);
        QVERIFY(!connection.isConnected());
        connection.sendCommand("AT+LOST\r\n");
        TestRelay second(Behaviour::Ok);
        QVERIFY(connectToRelay(connection, second.port()));
        QVERIFY(ExchangeCommand(connection, "AT+B\r\n", "OK", "ERROR", shortWaits(), nullptr));
        QCOMPARE(relay.commands(), QByteArray("AT+A\r\n"));
        QCOMPARE(second.commands(), QByteArray("AT+B\r\n"));
        QCOMPARE(disconnected.size(), 1);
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
        QCOMPARE(received.left(Login.size()).toHex(' '), Login.toHex(' '));
        QCOMPARE(received.mid(Login.size()), QByteArray("AT+X\r\nAT+X\r\n"));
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

DTUCONF_TEST_GUILESS_MAIN(TestRelayPeer)
#include "tst_RelayPeer.moc"
