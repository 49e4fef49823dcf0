// SPDX-License-Identifier: MIT
// A running download holds the window: closing it, 退出, 新建 and 打开 ask first, and stopping ends the
// download between two commands, says how far it got and then does what was asked (the save question after).
#include "AppTestSupport.h"
#include "DeviceWindow.h"
#include "DtusimProcess.h"
#include "TestMain.h"

#include "app/DownloadGuard.h"
#include "project/ProjectFile.h"

#include <QAction>
#include <QApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TestDownloadGuard : public QObject
{
    Q_OBJECT
private slots:
    // Closing the window is part of these tests; the run goes on after it.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() { freshPrompt(); }

    void leavingDuringADownload_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("stop");
        for (const char* command : {"close", "exit", "new", "open"}) {
            QTest::addRow("%s, 停止并继续", command) << command << true;
            QTest::addRow("%s, 取消", command) << command << false;
        }
    }

    void leavingDuringADownload()
    {
        QFETCH(QString, command);
        QFETCH(bool, stop);
        QTemporaryDir dir;
        const QString newPath = dir.filePath(QStringLiteral("new.cloudv22"));
        const QString other = dir.filePath(QStringLiteral("other.cloudv22"));
        QVERIFY(writeProjectFile(other, Project(), nullptr));
        DtusimProcess sim;
        QVERIFY(sim.start({"--answer-delay-ms", "30"}));
        ProjectWindow w(RelayAddress::defaultPort, 40);
        w.window.show();
        w.openPort(sim.ptyPath());
        const bool modified = w.window.isProjectModified();
        QSignalSpy finished(w.actions, &DeviceActions::actionFinished);
        w.device()->download()->click();
        QVERIFY(w.session->downloading());
        QTRY_VERIFY(sim.logged().count("\r\n") >= 3);

        Prompt::queueChoice(stop ? 0 : 1);
        if (modified && stop)
            Prompt::queueChoice(1); // 不保存, when the save question comes
        if (command == QLatin1String("close")) {
            w.window.close();
        } else if (command == QLatin1String("exit")) {
            w.window.findChild<QAction*>(QStringLiteral("NExit"))->trigger();
        } else if (command == QLatin1String("new")) {
            Prompt::queueFileName(newPath);
            w.window.findChild<QAction*>(QStringLiteral("NNew"))->trigger();
        } else {
            Prompt::queueFileName(other);
            w.window.findChild<QAction*>(QStringLiteral("NOpen"))->trigger();
        }
        // Nothing is left before the download has ended.
        QVERIFY(w.window.isVisible());
        QCOMPARE(w.window.projectPath(), QString());
        QList<Prompt::Shown> shown = Prompt::takeMessages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().text, QStringLiteral("下载正在进行。停止下载并继续？"));
        QCOMPARE(shown.first().icon, Prompt::Icon::Question);

        QVERIFY(finished.wait(60000));
        QVERIFY(queuedWorkDone()); // what was asked goes on from the event loop
        shown = Prompt::takeMessages();
        QVERIFY(!shown.isEmpty());
        if (!stop) {
            QCOMPARE(texts(shown), QStringList{"下载成功！"});
            QVERIFY(w.window.isVisible());
            QCOMPARE(w.window.projectPath(), QString());
            return;
        }
        const QRegularExpression stopped(
            QStringLiteral("^下载已停止：已确认 (\\d+) / (\\d+) 条命令，设备中的配置不完整，请重新下载。$"));
        const QRegularExpressionMatch match = stopped.match(shown.first().text);
        QVERIFY2(match.hasMatch(), qPrintable(shown.first().text));
        QCOMPARE(match.captured(2).toInt(), 45);
        QCOMPARE(int(sim.logged().count("\r\n")), match.captured(1).toInt());
        QVERIFY(match.captured(1).toInt() < 45);
        // The save question, where due, after the result.
        QCOMPARE(shown.size(), modified ? 2 : 1);
        if (modified)
            QCOMPARE(shown.last().text, QStringLiteral("工程已修改，是否保存？"));
        if (command == QLatin1String("close") || command == QLatin1String("exit"))
            QTRY_VERIFY(!w.window.isVisible());
        else
            QCOMPARE(w.window.projectPath(), command == QLatin1String("new") ? newPath : other);
        QVERIFY(!w.session->busy());
    }

    // Without a download nothing is asked.
    void nothingAskedWithoutADownload()
    {
        ProjectWindow w(RelayAddress::defaultPort, 1);
        w.window.show();
        DownloadGuard guard(&w.window, w.session, w.actions);
        bool retried = false;
        QVERIFY(guard.mayLeave([&] { retried = true; }));
        QVERIFY(Prompt::takeMessages().isEmpty());
        QVERIFY(!retried);
    }
};

DTUCONF_TEST_MAIN(TestDownloadGuard)
#include "tst_DownloadGuard.moc"
