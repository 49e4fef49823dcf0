// SPDX-License-Identifier: MIT
// 一键配置: enter configuration mode, download and restart as one action against the simulated unit on either
// connection, with one bar, stopped as a download is, and one line at the end in the steps' own words.
#include "AppTestSupport.h"
#include "DeviceWindow.h"
#include "DtusimProcess.h"
#include "RelayCredentials.h"
#include "TestMain.h"

#include "app/TranscriptPane.h"

#include <QApplication>
#include <QCheckBox>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTest>

namespace {

QStringList simArguments(bool remote, const QStringList& faults = {})
{
    QStringList arguments = faults;
    if (remote)
        arguments << QStringList{
            "--relay", "--port", "0", "--id", RelayCredentials::Id, "--password", RelayCredentials::Password};
    return arguments;
}

int planSize(DeviceWindow& w)
{
    return int(windowPlan(w).commands.size());
}

// The result line of a stop in the download: how far it got.
const QRegularExpression stoppedDownloadLine(QStringLiteral(
    "^一键配置停在“下载配置”：下载已停止：已确认 (\\d+) / (\\d+) 条命令，设备中的配置不完整，请重新下载。$"));

} // namespace

class TestConfigureAll : public QObject
{
    Q_OBJECT
private slots:
    // Closing the window is part of these tests; the run goes on after it.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() { freshPrompt(); }

    void configures_data()
    {
        QTest::addColumn<bool>("remote");
        QTest::addColumn<bool>("fast");
        QTest::newRow("serial") << false << false;
        QTest::newRow("serial, fast") << false << true;
        QTest::newRow("relay") << true << false;
        QTest::newRow("relay, fast") << true << true;
    }

    // The three steps' bytes in order, one line at the end, each step in the transcript.
    void configures()
    {
        QFETCH(bool, remote);
        QFETCH(bool, fast);
        DtusimProcess sim;
        QVERIFY(sim.start(simArguments(remote)));
        ProjectWindow w(remote ? sim.relayPort() : RelayAddress::defaultPort, 10);
        w.device()->fastDownload()->setChecked(fast);
        QVERIFY(w.connect(remote, sim.ptyPath(), RelayCredentials::Id, RelayCredentials::Password));
        Prompt::takeMessages();
        QProgressBar* bar = w.page()->downloadProgress();
        QSignalSpy moved(bar, &QProgressBar::valueChanged);
        QSignalSpy finished(w.actions, &DeviceActions::actionFinished);
        w.device()->configureAll()->click();
        QVERIFY(!bar->isHidden());
        QVERIFY(w.device()->stop()->isEnabled());
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished.size(), 1);

        const int total = planSize(w);
        QCOMPARE(texts(Prompt::takeMessages()),
                 QStringList{QStringLiteral("配置完成：已确认 %1 / %1 条命令，设备已重启。").arg(total)});
        QCOMPARE(sim.logged(), QByteArray("+++++\n") + planBytes(w) + "AT+REBOOT\r\n");
        QVERIFY(bar->isHidden());
        QCOMPARE(moved.last().first().toInt(), 100);
        QVERIFY(!w.device()->stop()->isEnabled());
        const QString transcript = w.window.transcriptPane()->text();
        const QString connection = remote ? QStringLiteral("中继服务器") : QStringLiteral("串口");
        for (const QString& line :
             {QStringLiteral(" 开始 进入配置"), QStringLiteral(" 结果 成功进入配置模式！"),
              QStringLiteral(" 开始 下载配置："), QStringLiteral(" 结果 下载成功！"), QStringLiteral(" 开始 重启设备")})
            QVERIFY2(transcript.contains(connection + line), qPrintable(line));
        QVERIFY(transcript.contains(fast ? QStringLiteral("快速节奏") : QStringLiteral("经典节奏")));
        QVERIFY(remote ? w.link->relayConnected() : w.link->serialOpen());
    }

    void stoppedInTheDownload_data()
    {
        QTest::addColumn<bool>("remote");
        QTest::addColumn<bool>("escape");
        QTest::newRow("serial, 停止") << false << false;
        QTest::newRow("serial, Esc") << false << true;
        QTest::newRow("relay, 停止") << true << false;
    }

    // Stopped in its download: between two commands, no restart, the line says how far it got; the next
    // 一键配置 runs whole.
    void stoppedInTheDownload()
    {
        QFETCH(bool, remote);
        QFETCH(bool, escape);
        DtusimProcess sim;
        QVERIFY(sim.start(simArguments(remote, {"--answer-delay-ms", "20"})));
        ProjectWindow w(remote ? sim.relayPort() : RelayAddress::defaultPort, 30);
        QVERIFY(w.connect(remote, sim.ptyPath(), RelayCredentials::Id, RelayCredentials::Password));
        Prompt::takeMessages();
        if (escape) {
            w.window.show();
            w.window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w.window));
        }
        QSignalSpy finished(w.actions, &DeviceActions::actionFinished);
        w.device()->configureAll()->click();
        QTRY_VERIFY(sim.logged().count("\r\n") >= 3);
        if (escape)
            QTest::keyClick(&w.window, Qt::Key_Escape);
        else
            w.device()->stop()->click();
        QVERIFY(!w.device()->stop()->isEnabled());
        QVERIFY(finished.wait(60000));

        const QList<Prompt::Shown> shown = Prompt::takeMessages();
        QCOMPARE(shown.size(), 1);
        const QRegularExpressionMatch match = stoppedDownloadLine.match(shown.first().text);
        QVERIFY2(match.hasMatch(), qPrintable(shown.first().text));
        QCOMPARE(shown.first().icon, Prompt::Icon::None);
        QCOMPARE(match.captured(2).toInt(), planSize(w));
        QVERIFY(match.captured(1).toInt() < planSize(w));
        QCOMPARE(int(sim.logged().count("\r\n")), match.captured(1).toInt());
        QVERIFY(!sim.logged().contains("AT+REBOOT"));
        QVERIFY(w.page()->downloadProgress()->isHidden());
        QVERIFY(!w.device()->stop()->isEnabled());
        QVERIFY(remote ? w.link->relayConnected() : w.link->serialOpen());

        const QByteArray before = sim.logged();
        QVERIFY(w.click(w.device()->configureAll()));
        QVERIFY(texts(Prompt::takeMessages()).value(0).startsWith(QStringLiteral("配置完成：")));
        QCOMPARE(sim.logged(), before + "+++++\n" + planBytes(w) + "AT+REBOOT\r\n");
    }

    // Stopped while the unit has not yet acknowledged configuration mode: nothing more is sent.
    void stoppedInItsFirstStep()
    {
        DtusimProcess sim;
        QVERIFY(sim.start({"--silent"}));
        ProjectWindow w(RelayAddress::defaultPort, 5);
        w.openPort(sim.ptyPath());
        QVERIFY(w.link->serialOpen());
        QSignalSpy finished(w.actions, &DeviceActions::actionFinished);
        w.device()->configureAll()->click();
        QVERIFY(w.device()->stop()->isEnabled());
        QTRY_VERIFY(sim.logged().startsWith("+++++"));
        // Configuration mode is not waited for: the stop ends it at once.
        w.device()->stop()->click();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(texts(Prompt::takeMessages()), QStringList{"一键配置停在“进入配置”：已停止"});
        QVERIFY(!sim.logged().contains("\r\n"));
        QVERIFY(!w.session->busy());
        QVERIFY(w.page()->downloadProgress()->isHidden());
    }

    // A step that fails ends it with that step's own words and an error icon; no later step is sent.
    void failureNamesTheStep_data()
    {
        QTest::addColumn<QStringList>("faults");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QByteArray>("lastSent");
        QTest::newRow("no acknowledgement")
            << QStringList{"--silent"} << QStringLiteral("^一键配置停在“进入配置”：进入配置模式失败") << QByteArray();
        QTest::newRow("a command answered ERROR")
            << QStringList{"--error-on", "3"}
            << QStringLiteral("^一键配置停在“下载配置”：下载失败！.*没有得到设备确认（第2条命令），设备最后应答：")
            << QByteArray("\r\n");
    }

    void failureNamesTheStep()
    {
        QFETCH(QStringList, faults);
        QFETCH(QString, line);
        QFETCH(QByteArray, lastSent);
        DtusimProcess sim;
        QVERIFY(sim.start(faults));
        ProjectWindow w(RelayAddress::defaultPort, 5);
        w.openPort(sim.ptyPath());
        QVERIFY(w.click(w.device()->configureAll()));
        const QList<Prompt::Shown> shown = Prompt::takeMessages();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(QRegularExpression(line).match(shown.first().text).hasMatch(), qPrintable(shown.first().text));
        QCOMPARE(shown.first().icon, Prompt::Icon::Error);
        QVERIFY(!sim.logged().contains("AT+REBOOT"));
        QVERIFY(sim.logged().endsWith(lastSent.isEmpty() ? QByteArray("+++++\n") : lastSent));
        QVERIFY(w.page()->downloadProgress()->isHidden());
    }

    // Refused as a download is, before anything is sent: no connection, an action running.
    void refusals()
    {
        ProjectWindow w(RelayAddress::defaultPort, 5);
        QSignalSpy bar(w.page()->downloadProgress(), &QProgressBar::valueChanged);
        w.device()->configureAll()->click();
        QCOMPARE(texts(Prompt::takeMessages()), QStringList{"请先打开串口！"});
        QVERIFY(bar.isEmpty());
        QVERIFY(w.page()->downloadProgress()->isHidden());

        DtusimProcess sim;
        QVERIFY(sim.start({"--answer-delay-ms", "20"}));
        w.openPort(sim.ptyPath());
        QSignalSpy finished(w.actions, &DeviceActions::actionFinished);
        w.device()->configureAll()->click();
        w.device()->configureAll()->click();
        w.device()->download()->click();
        QCOMPARE(texts(Prompt::takeMessages()), QStringList(2, DeviceActions::busyMessage()));
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished.size(), 1);
        QVERIFY(texts(Prompt::takeMessages()).value(0).startsWith(QStringLiteral("配置完成：")));
    }

    // Like a download, 一键配置 holds the window from its first step to its last: closing it asks, and
    // 停止并继续 stops it, shows where, then closes.
    void holdsTheWindow()
    {
        DtusimProcess sim;
        QVERIFY(sim.start({"--answer-delay-ms", "200"}));
        ProjectWindow w(RelayAddress::defaultPort, 5);
        w.window.show();
        w.openPort(sim.ptyPath());
        w.window.document()->markSaved();
        QSignalSpy finished(w.actions, &DeviceActions::actionFinished);
        w.device()->configureAll()->click();
        QVERIFY(w.session->busy() && !w.session->downloading());
        Prompt::queueChoice(0);
        w.window.close();
        QVERIFY(w.window.isVisible());
        QVERIFY(finished.wait(10000));
        QVERIFY(queuedWorkDone());
        QCOMPARE(texts(Prompt::takeMessages()),
                 QStringList({"下载正在进行。停止下载并继续？", "一键配置停在“进入配置”：已停止"}));
        QVERIFY(!w.window.isVisible());
    }
};

DTUCONF_TEST_MAIN(TestConfigureAll)
#include "tst_ConfigureAll.moc"
