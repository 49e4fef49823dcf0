// SPDX-License-Identifier: MIT
#include "DeviceWindow.h"
#include "DownloadFixtures.h"
#include "DtusimProcess.h"
#include "RelayCredentials.h"
#include "TestMain.h"

#include "app/DeviceActions.h"
#include "app/DeviceControls.h"
#include "app/DeviceLink.h"
#include "app/MainWindow.h"
#include "app/SettingsPage.h"
#include "project/ProjectFile.h"
#include "ui/common/Prompt.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Faults on the line during a download, each against a misbehaving dtusim: the download ends with its
// message, the window stays usable and nothing of the project is lost.
namespace {

using RelayCredentials::Id;
using RelayCredentials::Password;

// The device window holding an MQTT project of five variables.
struct FaultWindow : ProjectWindow
{
    explicit FaultWindow(quint16 relayPort) : ProjectWindow(relayPort, 5) {}

    bool connect(bool remote, const QString& ptyPath) { return DeviceWindow::connect(remote, ptyPath, Id, Password); }
};

} // namespace

class TestLineFaults : public QObject
{
    Q_OBJECT
private slots:
    void init() { freshPrompt(); }

    void faultDuringDownload_data()
    {
        QTest::addColumn<bool>("remote");
        QTest::addColumn<QStringList>("faults");
        // The message begins with this ("@" stands for the port's own message, which it contains).
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("connectionGone");
        const QString cleared = QStringLiteral("下载失败！\n清除变量命令没有得到设备确认（第1条命令），");
        QTest::newRow("unit unplugged mid-download") << false << QStringList{"--exit-after", "3"} << "@" << true;
        QTest::newRow("relay resets mid-command")
            << true << QStringList{"--reset-after", "2"}
            << "下载失败！\n定时上传时间命令没有得到设备确认（第3条命令）：连接已断开" << true;
        QTest::newRow("unit floods 64 KiB of garbage, serial")
            << false << QStringList{"--flood", "65536"} << cleared + "设备最后应答：“garbage\\x01\\x7F" << false;
        // The relay keeps what is left of the flood for the next attempt, which begins anywhere in it.
        QTest::newRow("unit floods 64 KiB of garbage, relay")
            << true << QStringList{"--flood", "65536"} << cleared + "设备最后应答：“" << false;
        QTest::newRow("unit answers only NULs, serial")
            << false << QStringList{"--nul-only"} << cleared + "设备没有应答" << false;
        QTest::newRow("unit answers only NULs, relay")
            << true << QStringList{"--nul-only"} << cleared + "设备没有应答" << false;
    }

    void faultDuringDownload()
    {
        QFETCH(bool, remote);
        QFETCH(QStringList, faults);
        QFETCH(QString, message);
        QFETCH(bool, connectionGone);
        DtusimProcess sim;
        QVERIFY2(sim.start(remote ? QStringList{"--relay", "--port", "0", "--id", Id, "--password", Password} + faults
                                  : faults),
                 qPrintable(sim.errorText()));
        FaultWindow w(remote ? sim.relayPort() : RelayAddress::defaultPort);
        QVERIFY(w.connect(remote, sim.ptyPath()));
        const QByteArray before = encodeProjectFile(w.window.project());
        const QString mqttHost = w.window.findChild<QLineEdit*>(QStringLiteral("EditAddrMQTT"))->text();

        QVERIFY(w.click(w.device()->download()));
        const QStringList shown = texts(Prompt::takeMessages());
        QCOMPARE(shown.size(), 1);
        if (message == QLatin1String("@")) {
            QVERIFY2(shown.first().startsWith(QStringLiteral("下载失败！\n")), qPrintable(shown.first()));
            QVERIFY2(shown.first().contains(sim.ptyPath()), qPrintable(shown.first()));
        } else {
            QVERIFY2(shown.first().startsWith(message), qPrintable(shown.first()));
        }
        // A flood is named, not shown whole.
        QVERIFY(shown.first().size() < 300);
        QVERIFY(!shown.first().contains(Password));
        QProgressBar* bar = w.window.settingsPage()->downloadProgress();
        QVERIFY(bar->isHidden());

        // Nothing of the project is lost: the table, the settings and the page as they were.
        QCOMPARE(encodeProjectFile(w.window.project()), before);
        QCOMPARE(w.window.findChild<QLineEdit*>(QStringLiteral("EditAddrMQTT"))->text(), mqttHost);
        QVERIFY(w.window.settingsReady());
        QCOMPARE(encodeProjectFile(w.window.project()), before);

        // The window goes on: the next action is taken up (not refused as busy) and the project saves whole.
        if (connectionGone) {
            QTRY_VERIFY(remote ? !w.link->relayConnected() : !w.link->serialOpen());
            // A reset arrives from the socket layer as the relay closing: the link shows its disconnection.
            if (remote)
                QTRY_COMPARE(w.window.settingsPage()->deviceAnswers()->toPlainText(),
                             QStringLiteral("中继服务器连接断开！"));
            QVERIFY(w.click(w.device()->download()));
            QCOMPARE(texts(Prompt::takeMessages()),
                     QStringList{remote ? QStringLiteral("请先连接中继服务器！") : QStringLiteral("请先打开串口！")});
        } else {
            QVERIFY(w.click(w.device()->readStrength()));
            QVERIFY(Prompt::takeMessages().isEmpty());
            QVERIFY(!w.window.settingsPage()->deviceAnswers()->toPlainText().contains(QChar(0)));
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("after.cloudv22"));
        Prompt::queueFileName(path);
        w.window.findChild<QAction*>(QStringLiteral("NSaveas"))->trigger();
        QVERIFY(Prompt::takeMessages().isEmpty());
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), before);
    }

    // The relay hangs up as soon as the login has arrived: the link reports the disconnection with a box that
    // says the relay did not take the login, and a download then stops at its first check without sending
    // anything.
    void hangUpRightAfterLogin()
    {
        DtusimProcess sim;
        QVERIFY(sim.start({"--relay", "--port", "0", "--id", Id, "--password", Password, "--hangup-on-login"}));
        FaultWindow w(sim.relayPort());
        const QByteArray before = encodeProjectFile(w.window.project());
        QVERIFY(w.connect(true, QString()));
        QPlainTextEdit* answers = w.window.settingsPage()->deviceAnswers();
        QTRY_COMPARE(answers->toPlainText(), QStringLiteral("中继服务器连接断开！"));
        QVERIFY(!w.link->relayConnected());
        const QString dropped = QStringLiteral("中继服务器断开了连接：请检查远程ID和远程密码。");
        QCOMPARE(texts(Prompt::takeMessages()), QStringList{dropped});
        QVERIFY(w.click(w.device()->download()));
        QCOMPARE(texts(Prompt::takeMessages()), QStringList{"请先连接中继服务器！"});
        QVERIFY(w.window.settingsPage()->downloadProgress()->isHidden());
        QCOMPARE(sim.logged(), QByteArray());
        QCOMPARE(encodeProjectFile(w.window.project()), before);
        // Connecting again works as the first time did.
        QVERIFY(w.connect(true, QString()));
        QTRY_COMPARE(answers->toPlainText(), QStringLiteral("中继服务器连接断开！"));
        QCOMPARE(texts(Prompt::takeMessages()), QStringList{dropped});
    }
};

DTUCONF_TEST_MAIN(TestLineFaults)
#include "tst_LineFaults.moc"
