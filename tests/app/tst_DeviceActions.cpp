// SPDX-License-Identifier: MIT
#include "DeviceWindow.h"
#include "DownloadFixtures.h"
#include "DtusimProcess.h"
#include "Pty.h"
#include "RelayCredentials.h"
#include "TestMain.h"

#include "app/DeviceActions.h"
#include "app/DeviceControls.h"
#include "app/DeviceLink.h"
#include "app/MainWindow.h"
#include "app/SettingsPage.h"
#include "app/TranscriptPane.h"
#include "link/SerialPortList.h"
#include "ui/common/Prompt.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

namespace {

using RelayCredentials::Id;
using RelayCredentials::Password;

} // namespace

// Drives a real main window through its buttons and checks each outcome from several sides: the
// message boxes Prompt recorded, the window's own widgets, and the bytes that reached the other
// end. That end is a dtusim process for a serial unit or a relay, and in some tests a bare TCP
// listener or a pseudo-terminal. Prompt::takeMessages() empties the record, so every check sees
// just the boxes shown since the previous call. The simulator is started before the window that
// needs its relay port or terminal path. Actions run on the event loop, so tests wait through
// DeviceWindow::click(), a signal spy or a QTRY macro.
class TestDeviceActions : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test and each data row. Prompt's state is global, so an
    // observer set by one test, with references to that test's locals, has to be removed before
    // the next one shows a box.
    void init() { freshPrompt(); }

    void serialPortOpensAndCloses()
    {
        DtusimProcess sim;
        QVERIFY(sim.start({}));
        DeviceWindow w;
        QCOMPARE(w.window.openPortButton()->text(), QStringLiteral("打开串口"));
        w.openPort(sim.ptyPath());
        QVERIFY(w.link->serialOpen());
        // The caption follows the connection's state at once.
        QCOMPARE(w.window.openPortButton()->text(), QStringLiteral("关闭串口"));
        // Another port typed or chosen closes the open one; only the button opens again.
        w.window.portSelector()->setEditText(QStringLiteral("/dev/ttyUSB9"));
        // Typing alone closed the port here, with no click. openPort() below therefore finds it
        // closed, and its click opens it; the click after that finds it open and closes it.
        QVERIFY(!w.link->serialOpen());
        w.openPort(sim.ptyPath());
        w.window.openPortButton()->click();
        QVERIFY(!w.link->serialOpen());
        // Neither way of closing, by a new text or by the button, shows a box.
        QVERIFY(Prompt::takeMessages().isEmpty());
    }

    void openRefusals()
    {
        DeviceWindow w;
        // The three refusals come from three states of the entry: no text, a path that does not
        // exist, and a path that exists but is held elsewhere.
        w.openPort(QString());
        QCOMPARE(texts(Prompt::takeMessages()), QStringList{"请先选择串口！"});
        w.openPort(QStringLiteral("/dev/dtuconf-none"));
        const QStringList shown = texts(Prompt::takeMessages());
        QCOMPARE(shown, QStringList{"找不到串口：/dev/dtuconf-none"});
        // A port another program holds is named as busy, not in the port layer's words.
        Pty pty;
        QVERIFY(pty.isOpen());
        QSerialPort holder(pty.path());
        // QSerialPort opens with exclusive access, and holder stays open to the end of the test,
        // so the window's attempt on the same path must fail.
        QVERIFY2(holder.open(QIODevice::ReadWrite), qPrintable(holder.errorString()));
        w.openPort(pty.path());
        QCOMPARE(texts(Prompt::takeMessages()), QStringList{QStringLiteral("串口被占用：") + pty.path()});
        QVERIFY(!w.link->serialOpen());
    }

    void dropDownRefillsTheList()
    {
        DeviceWindow w;
        w.link->refillPortList();
        QComboBox* ports = w.window.portSelector();
        // Refilling selects nothing: the user has to pick or type a port.
        QCOMPARE(ports->currentIndex(), -1);
        QVERIFY(ports->count() <= MaxListedPorts);
        // The number of ports depends on the machine. With none the loop checks nothing and the
        // test still passes.
        for (int i = 0; i < ports->count(); ++i)
            QVERIFY(!ports->itemData(i).toString().isEmpty());
    }

    void channelNotReady_data()
    {
        QTest::addColumn<bool>("remote");
        QTest::addColumn<QString>("message");
        QTest::newRow("local") << false << "请先打开串口！";
        QTest::newRow("remote") << true << "请先连接中继服务器！";
    }

    // Only the requireReadyConnection text, whatever the other connection's state; the bar never shows.
    void channelNotReady()
    {
        QFETCH(bool, remote);
        QFETCH(QString, message);
        DeviceWindow w;
        w.setRemote(remote);
        // The spy is set up before the clicks, so even a brief move of the bar during a refusal
        // would be caught.
        QSignalSpy bar(w.page()->downloadProgress(), &QProgressBar::valueChanged);
        for (QPushButton* b : {w.device()->enterConfig(), w.device()->restart(), w.device()->readVersion(),
                               w.device()->readStrength(), w.device()->download()})
            b->click();
        // Refusals are shown inside click(), so no waiting is needed: five buttons give exactly
        // five equal texts.
        QCOMPARE(texts(Prompt::takeMessages()), QStringList(5, message));
        QVERIFY(w.page()->downloadProgress()->isHidden());
        QVERIFY(bar.isEmpty());
    }

    void serviceButtons()
    {
        DtusimProcess sim;
        QVERIFY(sim.start({}));
        DeviceWindow w;
        w.openPort(sim.ptyPath());
        QVERIFY(w.click(w.device()->enterConfig()));
        QCOMPARE(texts(Prompt::takeMessages()), QStringList{"成功进入配置模式！"});
        QVERIFY(w.click(w.device()->readVersion()));
        QVERIFY(w.page()->deviceAnswers()->toPlainText().contains(QStringLiteral("型号：4G DTU")));
        QVERIFY(w.click(w.device()->readStrength()));
        // The whole text is compared, not a part of it, which also shows that the version answer
        // read before was replaced and not added to.
        QCOMPARE(w.page()->deviceAnswers()->toPlainText(), QStringLiteral("\n+CSQ: 24,99\n\nOK\n"));
        QVERIFY(w.click(w.device()->restart()));
        // The complete log in order: each of the four buttons sent its command once and nothing
        // else went out. The configuration request ends in a bare \n, the AT commands in \r\n.
        QCOMPARE(sim.logged(), QByteArray("+++++\nAT+MINFO\r\nAT+CSQ?\r\nAT+REBOOT\r\n"));
    }

    void relayButton()
    {
        DtusimProcess sim;
        QVERIFY(sim.start({"--relay", "--port", "0", "--id", Id, "--password", Password}));
        DeviceWindow w(sim.relayPort());
        w.setRemote(true);
        // The ID and password fields are still empty here, so the click is refused before any
        // connection is tried.
        w.device()->relayButton()->click();
        const QList<Prompt::Shown> shown = Prompt::takeMessages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().text, QStringLiteral("必须输入远程ID号和远程密码！"));
        QCOMPARE(shown.first().caption, QStringLiteral("远程配置连接错误！"));
        QCOMPARE(shown.first().icon, Prompt::Icon::Error);

        QVERIFY(w.connectRelay(Id, Password));
        QCOMPARE(w.page()->deviceAnswers()->toPlainText(), QStringLiteral("中继服务器连接成功！"));
        QCOMPARE(w.device()->relayButton()->text(), QStringLiteral("断开"));
        QVERIFY(w.click(w.device()->enterConfig()));
        QCOMPARE(texts(Prompt::takeMessages()), QStringList{"成功进入配置模式！"});
        // Back to local mode closes the connection.
        w.setRemote(false);
        // Polled, because the closing may be reported only after the event loop has run.
        QTRY_COMPARE(w.page()->deviceAnswers()->toPlainText(), QStringLiteral("中继服务器连接断开！"));
        QVERIFY(!w.link->relayConnected());

        // Connected, the button disconnects without looking at the entries.
        QVERIFY(w.connectRelay(Id, Password));
        // With the ID gone, a button that checked the entries first would show the "必须输入" box. The
        // empty record at the end shows that it did not.
        w.device()->configId()->clear();
        w.device()->relayButton()->click();
        QTRY_COMPARE(w.page()->deviceAnswers()->toPlainText(), QStringLiteral("中继服务器连接断开！"));
        QVERIFY(Prompt::takeMessages().isEmpty());
    }

    // The window refuses what the relay login cannot carry with the same words as the command line, before
    // a connection is tried.
    void relayEntriesRefused_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        // The message for the ID quotes the offending character: in "zz" the first one, "z", is
        // already no hex digit.
        QTest::newRow("ID not hex") << "zz" << Password
                                    << QStringLiteral("远程ID号只能含十六进制数字（0-9、A-F）：第1个字符“z”不是。");
        // For the password just the position is given, since quoting the character would put part
        // of the password on the screen. In "pass!" the "p" at position 1 is refused before the
        // "!" is reached.
        QTest::newRow("password not hex")
            << Id << "pass!" << QStringLiteral("远程密码只能含十六进制数字（0-9、A-F）：第1个字符不是。");
    }

    void relayEntriesRefused()
    {
        QFETCH(QString, id);
        QFETCH(QString, password);
        // A bare listener on a free port chosen by the system. It would accept a connection, so
        // one that arrives shows that the entries were not refused in time.
        QTcpServer relay;
        QVERIFY(relay.listen(QHostAddress::LocalHost, 0));
        DeviceWindow w(relay.serverPort());
        w.setRemote(true);
        w.device()->configId()->setText(id);
        w.device()->configPassword()->setText(password);
        w.device()->relayButton()->click();
        const QList<Prompt::Shown> shown = Prompt::takeMessages();
        QCOMPARE(shown.size(), 1);
        QTEST(shown.first().text, "message");
        QCOMPARE(shown.first().caption, QStringLiteral("远程配置连接错误！"));
        QCOMPARE(shown.first().icon, Prompt::Icon::Error);
        // False means that no connection came within 200 ms after the refusal.
        QVERIFY(!relay.waitForNewConnection(200));
    }

    // An ID of an odd number of digits is packed as it is: its last digit shares a byte with the "A".
    void oddIdLogsIn()
    {
        QTcpServer relay;
        QVERIFY(relay.listen(QHostAddress::LocalHost, 0));
        DeviceWindow w(relay.serverPort());
        // Seven ID digits and five password digits. FA, 1234567, A and 12345 make 15 hex digits,
        // which fill seven bytes, FA 12 34 56 7A 12 34; the final 5 has no partner and is left
        // out.
        QVERIFY(w.connectRelay(QStringLiteral("1234567"), QStringLiteral("12345")));
        // connectRelay() ran the event loop, so the listener may already hold the connection.
        // waitForNewConnection() alone would then wait for a second one that never comes.
        QVERIFY(relay.hasPendingConnections() || relay.waitForNewConnection(10000));
        QTcpSocket* socket = relay.nextPendingConnection();
        const QByteArray expected = QByteArray::fromHex("FA1234567A1234");
        QByteArray login;
        // TCP may deliver the login in pieces, so each poll appends what has arrived until the
        // expected length is reached.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                login += socket->readAll();
                return login.size() >= expected.size();
            }(),
            10000);
        // Compared as spaced hex so that a failure prints readable bytes. Surplus bytes read with
        // the login fail the comparison too.
        QCOMPARE(login.toHex(' '), expected.toHex(' '));
        QVERIFY(Prompt::takeMessages().isEmpty());
        // The dropped password digit is no reason to refuse the login: it is noted in the
        // transcript and no box is shown.
        QVERIFY2(w.window.transcriptPane()->text().contains(QStringLiteral("最后一位不发送")),
                 qPrintable(w.window.transcriptPane()->text()));
    }

    // A relay that closes the connection right after the login did not take the ID or the password: a box
    // says so, and the next action clears what "设备返回信息" still shows.
    void relayDropsTheLogin_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QStringList>("faults");
        // Both rows must end in the same box: the window sees just a connection closed after the
        // login, whether the password was wrong or the relay hung up on a correct one.
        QTest::newRow("wrong password") << "9999" << QStringList();
        QTest::newRow("hangs up on the login") << Password << QStringList{"--hangup-on-login"};
    }

    void relayDropsTheLogin()
    {
        QFETCH(QString, password);
        QFETCH(QStringList, faults);
        DtusimProcess sim;
        QVERIFY(sim.start(QStringList{"--relay", "--port", "0", "--id", Id, "--password", Password} + faults));
        DeviceWindow w(sim.relayPort());
        // This succeeds even with the wrong password, because connected is signalled before the
        // relay has turned the login down. The drop follows and is polled for below.
        QVERIFY(w.connectRelay(Id, password));
        QTRY_VERIFY_WITH_TIMEOUT(!w.link->relayConnected(), 10000);
        const QList<Prompt::Shown> shown = Prompt::takeMessages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().text, QStringLiteral("中继服务器断开了连接：请检查远程ID和远程密码。"));
        QCOMPARE(shown.first().caption, QStringLiteral("远程配置连接错误！"));
        QCOMPARE(shown.first().icon, Prompt::Icon::Error);
        QCOMPARE(w.page()->deviceAnswers()->toPlainText(), QStringLiteral("中继服务器连接断开！"));

        // A second simulator, started without --relay, acts as a unit on the serial port, so that
        // the next action can succeed while the relay is gone.
        DtusimProcess unit;
        QVERIFY(unit.start({}));
        w.setRemote(false);
        w.openPort(unit.ptyPath());
        QVERIFY(w.click(w.device()->enterConfig()));
        QCOMPARE(texts(Prompt::takeMessages()), QStringList{"成功进入配置模式！"});
        // Entering configuration mode writes no answer of its own here, so an empty field means
        // the old disconnection text was cleared.
        QCOMPARE(w.page()->deviceAnswers()->toPlainText(), QString());
    }

    // The connection dropping while "仍然下载？" is open: the download is refused with the reason, and no bar is left.
    void connectionDropsWhileAsked()
    {
        DtusimProcess sim;
        QVERIFY(sim.start({"--relay", "--port", "0", "--id", Id, "--password", Password}));
        DeviceWindow w(sim.relayPort());
        // The variable with an empty bind name makes the download ask first, and that question is
        // the moment this test needs.
        w.changeProject([](Project& p) {
            p.settings = DownloadFixtures::settings(CommSettings::ProtocolMqtt);
            DownloadFixtures::fillTable(p.table, 2);
            QVERIFY(p.table.slot(0).setTextBytes(VariableRecord::Text::BindName, QByteArray()));
        });
        QVERIFY(w.connectRelay(Id, Password));
        Prompt::takeMessages();
        // The observer and the queued answer must be in place before the click, which runs the
        // whole exchange before it returns. Only the question cuts the connection; the error box
        // that follows passes through the observer without effect.
        Prompt::setMessageObserver([&](const Prompt::Shown& shown) {
            if (shown.icon == Prompt::Icon::Question)
                w.link->relayConnection().disconnectFromRelay();
        });
        Prompt::queueChoice(0); // 是: download anyway
        w.device()->download()->click();
        const QList<Prompt::Shown> shown = Prompt::takeMessages();
        // First the question, then the refusal: the connection is checked again after the answer,
        // although it was ready when the button was clicked.
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.last().text, QStringLiteral("请先连接中继服务器！"));
        QCOMPARE(shown.last().icon, Prompt::Icon::Error);
        QVERIFY(w.page()->downloadProgress()->isHidden());
        QVERIFY(!w.session->busy());
    }

    void relayUnreachable()
    {
        // Listening briefly and closing again yields a port number on which nothing listens, so
        // the connection attempt is refused at once and does not run into a timeout.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 port = probe.serverPort();
        probe.close();
        DeviceWindow w(port);
        w.setRemote(true);
        w.device()->configId()->setText(Id);
        w.device()->configPassword()->setText(Password);
        QSignalSpy faulted(&w.link->relayConnection(), &RelayConnection::faulted);
        w.device()->relayButton()->click();
        QVERIFY(faulted.wait(10000));
        const QList<Prompt::Shown> shown = Prompt::takeMessages();
        QCOMPARE(shown.size(), 1);
        // The error box names the relay and the system's reason.
        QCOMPARE(shown.first().icon, Prompt::Icon::Error);
        QVERIFY2(shown.first().text.contains(QStringLiteral("127.0.0.1:%1").arg(port)), qPrintable(shown.first().text));
        QVERIFY2(shown.first().text.contains(QStringLiteral("refused"), Qt::CaseInsensitive),
                 qPrintable(shown.first().text));
        // The password was filled in for this attempt and must not turn up in the error text.
        QVERIFY(!shown.first().text.contains(Password));
        QVERIFY(!w.link->relayConnected());
    }

    // A port held by another program: the error box names the port and why it cannot be opened.
    void portInUse()
    {
        DtusimProcess sim;
        QVERIFY(sim.start({}));
        DeviceWindow first;
        first.openPort(sim.ptyPath());
        QVERIFY(first.link->serialOpen());
        DeviceWindow second;
        // Drops whatever the first window recorded, so that the single box counted below belongs
        // to the second.
        freshPrompt();
        second.openPort(sim.ptyPath());
        QVERIFY(!second.link->serialOpen());
        const QList<Prompt::Shown> shown = Prompt::takeMessages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().icon, Prompt::Icon::Error);
        QVERIFY2(shown.first().text.contains(sim.ptyPath()), qPrintable(shown.first().text));
    }

    // The port button depends on the serial line only: a cloud text too long for its field does not hold
    // it; the download still refuses it.
    void portOpensWithARefusedCloudText()
    {
        DtusimProcess sim;
        QVERIFY(sim.start({}));
        DeviceWindow w;
        // Typed into the field, as a user would, and not loaded with a project: 60 characters are
        // more than the field's text may have.
        w.window.findChild<QLineEdit*>(QStringLiteral("EditAddrMQTT"))->setText(QString(60, QLatin1Char('d')));
        w.openPort(sim.ptyPath());
        QVERIFY(w.link->serialOpen());
        QVERIFY(Prompt::takeMessages().isEmpty());
        // A refused download leaves the session idle, so click() returns at once without waiting
        // for actionFinished.
        w.click(w.device()->download());
        const QStringList shown = texts(Prompt::takeMessages());
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().contains(QStringLiteral("MQTT域名")), qPrintable(shown.first()));
        QCOMPARE(sim.logged(), QByteArray());
        w.window.openPortButton()->click();
        QVERIFY(!w.link->serialOpen());
        QVERIFY(Prompt::takeMessages().isEmpty());
    }

    void download_data()
    {
        QTest::addColumn<bool>("remote");
        QTest::addColumn<QStringList>("faults");
        QTest::addColumn<QString>("message");
        // The bar's values in order, without 0. Each is the confirmed share of the plan cut to a
        // whole percent: with 8 commands, three confirmed give 37.5 and the bar shows 37.
        QTest::addColumn<QList<int>>("positions");
        // Command lines that reached the simulator, confirmed or not. In the row with an ERROR on
        // command 8, seven confirmations leave the bar at 70 while ten lines are logged. Five
        // commands come before the variables, so command 8 carries the third one, named “变量2”
        // because names count from 0.
        QTest::addColumn<int>("sent");
        // MQTT with 5 variables: the bar counts the commands of the plan it runs (10 serial, 8 relay) and reads 100
        // at success.
        QTest::newRow("serial") << false << QStringList() << "下载成功！"
                                << QList<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100} << 10;
        QTest::newRow("relay") << true << QStringList() << "下载成功！" << QList<int>{12, 25, 37, 50, 62, 75, 87, 100}
                               << 8;
        // "下载失败！" names the command in a second line, with what the unit last answered.
        QTest::newRow("serial, ERROR to the third variable")
            << false << QStringList{"--error-on", "8"}
            << "下载失败！\n第3个变量“变量2”没有得到设备确认（第8条命令），设备最后应答：“\\r\\nERROR\\r\\n”"
            << QList<int>{10, 20, 30, 40, 50, 60, 70} << 10;
        // The relay hanging up is a disconnection, not a socket error: the download just fails.
        QTest::newRow("relay hangs up at the serial-line command")
            << true << QStringList{"--hangup-after", "1"}
            << "下载失败！\n串口参数命令没有得到设备确认（第2条命令）：连接已断开" << QList<int>{12} << 2;
    }

    void download()
    {
        QFETCH(bool, remote);
        QFETCH(QStringList, faults);
        DtusimProcess sim;
        QVERIFY(sim.start(remote ? QStringList{"--relay", "--port", "0", "--id", Id, "--password", Password} + faults
                                 : faults));
        DeviceWindow w(remote ? sim.relayPort() : RelayAddress::defaultPort);
        w.changeProject([](Project& p) {
            p.settings = DownloadFixtures::settings(CommSettings::ProtocolMqtt);
            DownloadFixtures::fillTable(p.table, 5);
        });
        if (remote)
            QVERIFY(w.connectRelay(Id, Password));
        else
            w.openPort(sim.ptyPath());
        QProgressBar* bar = w.page()->downloadProgress();
        QList<int> positions;
        // valueChanged fires just when the value differs from the last, so each position is listed
        // once.
        connect(bar, &QProgressBar::valueChanged, this, [&](int v) { positions << v; });
        bool barShownWithBox = false;
        int barWithBox = -1;
        // The bar is hidden again by the time click() returns, so its state is sampled while the
        // box is being shown. The start value -1 is no position of the bar, so a box that was
        // never observed fails the check below.
        Prompt::setMessageObserver([&](const Prompt::Shown&) {
            barShownWithBox = !bar->isHidden();
            barWithBox = bar->value();
        });
        QVERIFY(w.click(w.device()->download()));
        QFETCH(QString, message);
        const QList<Prompt::Shown> shown = Prompt::takeMessages();
        QCOMPARE(texts(shown), QStringList{message});
        // A failure has the error icon; a success is a plain notice.
        QCOMPARE(shown.first().icon,
                 message == QStringLiteral("下载成功！") ? Prompt::Icon::None : Prompt::Icon::Error);
        QVERIFY(barShownWithBox);
        QVERIFY(bar->isHidden());
        // Setting the bar back to 0 is not progress, so it is left out of the comparison.
        positions.removeAll(0);
        QTEST(positions, "positions");
        // The box finds the bar where the download ended: full after a success.
        QCOMPARE(barWithBox, positions.last());
        QFETCH(int, sent);
        QCOMPARE(int(sim.logged().count("\r\n")), sent);
    }

    // A download the unit could not take intact is refused before the first byte goes out.
    void refusedPlanSendsNothing()
    {
        DtusimProcess sim;
        QVERIFY(sim.start({}));
        DeviceWindow w;
        // The comma is put straight into the project's host text, so it is the building of the
        // plan that has to refuse it.
        w.changeProject([](Project& p) {
            p.settings = DownloadFixtures::settings(CommSettings::ProtocolMqtt);
            QVERIFY(p.settings.mqtt.setTextBytes(Mqtt::Host, "mq,example.net"));
        });
        w.openPort(sim.ptyPath());
        QSignalSpy bar(w.page()->downloadProgress(), &QProgressBar::valueChanged);
        QVERIFY(w.click(w.device()->download()));
        const QStringList shown = texts(Prompt::takeMessages());
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().contains(QStringLiteral("MQTT域名")), qPrintable(shown.first()));
        QVERIFY(w.page()->downloadProgress()->isHidden());
        QVERIFY(bar.isEmpty());
        // The expected value is an optional holding empty bytes, so a call that returns no value
        // at all fails as well as a log with anything in it.
        QCOMPARE(sim.loggedBeforeMarker(), std::optional<QByteArray>(QByteArray()));
    }

    // A port that vanishes while a command waits is reported once, by that command, and closed.
    void vanishedPortReportedOnce()
    {
        DtusimProcess sim;
        // The simulator answers the first command and then hangs up: entering configuration mode
        // succeeds, and reading the signal strength meets the vanished port.
        QVERIFY(sim.start({"--hangup-after", "1"}));
        DeviceWindow w;
        w.openPort(sim.ptyPath());
        QVERIFY(w.click(w.device()->enterConfig()));
        QVERIFY(w.click(w.device()->readStrength()));
        // Leaves the event loop time to deliver a second report of the same loss, which the count
        // of two would then expose.
        QTest::qWait(100);
        const QStringList shown = texts(Prompt::takeMessages());
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.first(), QStringLiteral("成功进入配置模式！"));
        QVERIFY(shown.last().contains(sim.ptyPath()));
        QVERIFY(!w.link->serialOpen());
        // The port was closed with the failure, so this click is refused like one on a port never
        // opened and returns at once.
        QVERIFY(w.click(w.device()->readStrength()));
        QCOMPARE(texts(Prompt::takeMessages()), QStringList{"请先打开串口！"});
    }

    // A click while an action waits is refused; the running action goes on undisturbed.
    void secondActionRefused()
    {
        DtusimProcess sim;
        QVERIFY(sim.start({"--slow", "60"}));
        DeviceWindow w;
        w.openPort(sim.ptyPath());
        // The timers are set before the first click because w.click() does not return until the
        // action ends. They fire inside its wait, at about 10 and 15 ms, while the slowed answer
        // is still due.
        QTimer::singleShot(10, w.device()->readStrength(), &QPushButton::click);
        QTimer::singleShot(15, w.device()->download(), &QPushButton::click);
        QVERIFY(w.click(w.device()->enterConfig()));
        // The order shows that both refusals came while the first action was running. If a refusal
        // emitted actionFinished, click() would return early and the success text would be
        // missing.
        QCOMPARE(texts(Prompt::takeMessages()),
                 QStringList({DeviceActions::busyMessage(), DeviceActions::busyMessage(), "成功进入配置模式！"}));
        // Neither refused click added a byte to what the unit received.
        QCOMPARE(sim.logged(), QByteArray("+++++\n"));
    }
};

// The class is declared in a .cpp file, so the moc output is included below, after the declaration
// it refers to.
DTUCONF_TEST_MAIN(TestDeviceActions)
#include "tst_DeviceActions.moc"
