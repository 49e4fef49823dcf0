// SPDX-License-Identifier: MIT
// The relay server's entry beside the remote ID: shown, checked before 连接, remembered, and fixed for the run
// when the command line or the environment names the server.
#include "AppTestSupport.h"
#include "DeviceWindow.h"
#include "RelayCredentials.h"
#include "TestMain.h"

#include "app/RelayServerChoice.h"
#include "app/UserSettings.h"

#include <QApplication>
#include <QSettings>
#include <QTcpServer>

// Runs a window's relay server entry through typing, 连接, closing and the choice made at start,
// with a QTcpServer on the loopback address in the relay's place. Text typed there goes to the
// connection and into UserSettings::relayAddress(), from which RelayServerChoice::choose() takes
// it at the next start. The tests follow that path from both ends: what is stored after a
// connection or a close, and which source wins when several name a server. The settings and
// DTUCONF_RELAY outlive a single test, so init() has to empty both before every data row.
class TestRelayServerEntry : public QObject
{
    Q_OBJECT
private slots:
    // Several tests close their window. By default Qt quits the application with the last visible
    // window, which would disturb the event loops later tests wait in.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init();
    // Runs after a failed row too, so a variable set by whoChoosesTheServer() does not outlive its
    // row.
    void cleanup() { qunsetenv("DTUCONF_RELAY"); }

    void entryShowsTheServer();
    void badServersAreRefused_data();
    void badServersAreRefused();
    void typedServerIsUsedAndRemembered();
    void typedServerRememberedAtClose();
    void whoChoosesTheServer_data();
    void whoChoosesTheServer();
    void fixedServerIsReadOnly_data();
    void fixedServerIsReadOnly();

private:
    static QLineEdit* entry(const DeviceWindow& w) { return control<QLineEdit>(&w.window, "EditRelayServer"); }
};

void TestRelayServerEntry::init()
{
    freshPrompt();
    // An address stored by an earlier row would count as the remembered one: "then the default"
    // would then get the wrong source, and badServersAreRefused() could not expect an empty
    // relayAddress().
    QSettings(QStringLiteral("dtuconf"), QStringLiteral("dtuconf")).clear();
    // Needed besides cleanup() for the first test: a variable inherited from the shell that
    // started the run would outrank the remembered address.
    qunsetenv("DTUCONF_RELAY");
}

void TestRelayServerEntry::entryShowsTheServer()
{
    DeviceWindow w(9123);
    QCOMPARE(entry(w)->text(), QStringLiteral("127.0.0.1:9123"));
    QVERIFY(!entry(w)->isReadOnly());
    // Beside the remote ID, on the same page.
    QCOMPARE(entry(w)->parentWidget(), w.device()->configId()->parentWidget());
}

void TestRelayServerEntry::badServersAreRefused_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("reason");
    QTest::newRow("empty") << ""
                           << "中继服务器地址为空";
    // A usable port does not make up for the missing host: the reason is the same as for an empty
    // entry.
    QTest::newRow("empty host") << ":8585"
                                << "中继服务器地址为空";
    QTest::newRow("port not a number") << "127.0.0.1:85a5"
                                       << "中继服务器端口无效：85a5（应为1-65535的数字）";
    // 65536 is one above the highest port and 0, in the next row, one below the lowest. Both are
    // proper numbers, so the reason is the range and not the "应为1-65535的数字" of 85a5.
    QTest::newRow("port out of range") << "127.0.0.1:65536"
                                       << "中继服务器端口无效：65536（超出1-65535）";
    QTest::newRow("port zero") << "127.0.0.1:0"
                               << "中继服务器端口无效：0（超出1-65535）";
    QTest::newRow("colon without port") << "127.0.0.1:"
                                        << "中继服务器端口为空";
    QTest::newRow("a web address") << "http://relay.example.net:8585"
                                   << "中继服务器地址无效";
    QTest::newRow("a blank in the host") << "relay example.net"
                                         << "中继服务器地址无效";
    // With two colons neither 80 nor 90 is taken as the port; the address as a whole is refused.
    QTest::newRow("two ports") << "relay.example.net:80:90"
                               << "中继服务器地址无效";
}

void TestRelayServerEntry::badServersAreRefused()
{
    QFETCH(QString, server);
    QFETCH(QString, reason);
    // A real listener, on the port the window starts with: should a refused entry fall back to the
    // earlier server, the connection would arrive here.
    QTcpServer relay;
    QVERIFY(relay.listen(QHostAddress::LocalHost, 0));
    DeviceWindow w(relay.serverPort());
    freshPrompt();
    w.setRemote(true);
    // Remote mode, ID and password are the ones a successful connection uses, so the server is the
    // only input left to complain about.
    w.device()->configId()->setText(RelayCredentials::Id);
    w.device()->configPassword()->setText(RelayCredentials::Password);
    entry(w)->setText(server);
    w.device()->relayButton()->click();
    const QList<Prompt::Shown> shown = Prompt::takeMessages();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().text.contains(reason), qPrintable(shown.first().text));
    QCOMPARE(shown.first().caption, QStringLiteral("远程配置连接错误！"));
    QCOMPARE(shown.first().icon, Prompt::Icon::Error);
    // Nothing opened, nothing remembered, the entry kept as typed.
    QVERIFY(!w.link->relayConnected());
    // Waits the full 200 ms when nothing connects, which is the passing case, so every row costs
    // that much.
    QVERIFY(!relay.waitForNewConnection(200));
    QVERIFY(UserSettings::relayAddress().isEmpty());
    QCOMPARE(entry(w)->text(), server);
}

void TestRelayServerEntry::typedServerIsUsedAndRemembered()
{
    QTcpServer relay;
    QVERIFY(relay.listen(QHostAddress::LocalHost, 0));
    DeviceWindow w; // starts with the default port, where nothing listens
    freshPrompt();
    // The blanks around the address are deliberate. They must not stop the connection, and
    // afterwards both the entry and the settings hold the address without them.
    entry(w)->setText(QStringLiteral(" 127.0.0.1:%1 ").arg(relay.serverPort()));
    QVERIFY(w.connectRelay(RelayCredentials::Id, RelayCredentials::Password));
    // waitForNewConnection() waits for a further connection, so one that already arrived during
    // connectRelay() has to be looked for first, or the wait would run out.
    QVERIFY(relay.hasPendingConnections() || relay.waitForNewConnection(5000));
    const QString server = QStringLiteral("127.0.0.1:%1").arg(relay.serverPort());
    QCOMPARE(entry(w)->text(), server);
    QCOMPARE(UserSettings::relayAddress(), server);
    // The next start takes it.
    QString error;
    // With an empty command line and the variable unset by init(), the stored address is the first
    // source left.
    const RelayServerChoice next = RelayServerChoice::choose(QString(), &error);
    QCOMPARE(next.source, RelayServerChoice::Source::Remembered);
    QCOMPARE(next.address.text(), server);
    QVERIFY(error.isEmpty());
}

void TestRelayServerEntry::typedServerRememberedAtClose()
{
    {
        DeviceWindow w;
        // Typed without a port and never connected: closing alone stores it, completed with the
        // default port as relay.example.net:8585.
        entry(w)->setText(QStringLiteral("relay.example.net"));
        w.window.show();
        QVERIFY(w.window.close());
    }
    QCOMPARE(UserSettings::relayAddress(), QStringLiteral("relay.example.net:8585"));
    {
        // A server that does not read is not remembered over the last good one.
        DeviceWindow w;
        // 99999 is above 65535, so this close must leave the address stored by the first window as
        // it is.
        entry(w)->setText(QStringLiteral("relay.example.net:99999"));
        w.window.show();
        QVERIFY(w.window.close());
    }
    QCOMPARE(UserSettings::relayAddress(), QStringLiteral("relay.example.net:8585"));
}

void TestRelayServerEntry::whoChoosesTheServer_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("error"); // part of the message told at start, empty for none
    using S = RelayServerChoice::Source;
    // This row and the next two leave the lower sources filled in, so that the order is tested and
    // not just the presence of one source.
    QTest::newRow("command line first") << "cli.example.net:9000"
                                        << "env.example.net:7000"
                                        << "mem.example.net:6000" << int(S::CommandLine) << "cli.example.net:9000"
                                        << "";
    QTest::newRow("then the environment") << ""
                                          << "env.example.net:7000"
                                          << "mem.example.net:6000" << int(S::Environment) << "env.example.net:7000"
                                          << "";
    QTest::newRow("then the remembered") << ""
                                         << ""
                                         << "mem.example.net:6000" << int(S::Remembered) << "mem.example.net:6000"
                                         << "";
    QTest::newRow("then the default") << ""
                                      << ""
                                      << "" << int(S::Default) << "127.0.0.1:8585"
                                      << "";
    // A bad option does not hand over to the environment: env.example.net:7000 is usable here, yet
    // the remembered server is taken.
    QTest::newRow("a bad --relay is told and passed over")
        << "cli.example.net:0"
        << "env.example.net:7000"
        << "mem.example.net:6000" << int(S::Remembered) << "mem.example.net:6000"
        << "选项--relay不能使用：中继服务器端口无效：0";
    QTest::newRow("a bad environment is told and passed over") << ""
                                                               << "http://env.example.net"
                                                               << "" << int(S::Default) << "127.0.0.1:8585"
                                                               << "环境变量DTUCONF_RELAY不能使用：中继服务器地址无效";
    // Expects the default and an empty message, unlike a bad option or variable, which is told.
    QTest::newRow("a bad remembered one is passed over silently")
        << ""
        << ""
        << "mem.example.net:abc" << int(S::Default) << "127.0.0.1:8585"
        << "";
}

void TestRelayServerEntry::whoChoosesTheServer()
{
    QFETCH(QString, commandLine);
    QFETCH(QString, environment);
    QFETCH(QString, remembered);
    QFETCH(int, source);
    QFETCH(QString, server);
    QFETCH(QString, error);
    // An empty column stands for a variable that is not set at all, not for one set to an empty
    // text; the remembered address below is treated likewise.
    if (!environment.isEmpty())
        qputenv("DTUCONF_RELAY", environment.toUtf8());
    if (!remembered.isEmpty())
        UserSettings::setRelayAddress(remembered);
    QString told;
    const RelayServerChoice choice = RelayServerChoice::choose(commandLine, &told);
    QCOMPARE(int(choice.source), source);
    QCOMPARE(choice.address.text(), server);
    // Rows without an error demand silence. The others compare only the start of the message, so
    // its wording after that may change.
    if (error.isEmpty())
        QVERIFY2(told.isEmpty(), qPrintable(told));
    else
        QVERIFY2(told.startsWith(error), qPrintable(told));
}

void TestRelayServerEntry::fixedServerIsReadOnly_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("tip");
    using S = RelayServerChoice::Source;
    QTest::newRow("--relay") << int(S::CommandLine) << true << "--relay";
    QTest::newRow("DTUCONF_RELAY") << int(S::Environment) << true << "DTUCONF_RELAY";
    QTest::newRow("remembered") << int(S::Remembered) << false << "";
    QTest::newRow("default") << int(S::Default) << false << "";
}

void TestRelayServerEntry::fixedServerIsReadOnly()
{
    QFETCH(int, source);
    QFETCH(bool, readOnly);
    QFETCH(QString, tip);
    // Built straight from a choice, without choose(). The address is the same in every row, so any
    // difference in the entry comes from the source alone.
    MainWindow window({{QStringLiteral("relay.example.net"), 9000}, RelayServerChoice::Source(source)});
    auto* server = control<QLineEdit>(&window, "EditRelayServer");
    QCOMPARE(server->text(), QStringLiteral("relay.example.net:9000"));
    QCOMPARE(server->isReadOnly(), readOnly);
    if (!tip.isEmpty())
        QVERIFY2(server->toolTip().contains(tip), qPrintable(server->toolTip()));
    // A fixed server is not remembered as the user's own at close.
    window.show();
    QVERIFY(window.close());
    // One comparison covers both cases. For "--relay" readOnly is true and nothing may be stored;
    // for "remembered" it is false, and since init() emptied the settings, an address found here
    // was written by this window.
    QCOMPARE(UserSettings::relayAddress().isEmpty(), readOnly);
}

DTUCONF_TEST_MAIN(TestRelayServerEntry)
#include "tst_RelayServerEntry.moc"
