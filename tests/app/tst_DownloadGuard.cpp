// SPDX-License-Identifier: MIT
// A running download holds the window: closing it, 退出, 新建 and 打开 ask first, and stopping ends the
// download between two commands, says how far it got and then does what was asked (the save question after).
// A download that ends while the question is open makes it moot: it goes by itself and what was asked goes on.
#include "AppTestSupport.h"
#include "DeviceWindow.h"
#include "DtusimProcess.h"
#include "TestMain.h"

#include "app/DownloadGuard.h"
#include "document/DocumentSteps.h"
#include "project/ProjectFile.h"

#include <QAction>
#include <QApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TestDownloadGuard : public QObject
{
    Q_OBJECT

    // What 新建 and 打开 take: the new project's name and another project's file.
    struct Targets
    {
        QTemporaryDir dir;
        QString newPath = dir.filePath(QStringLiteral("new.cloudv22"));
        QString other = dir.filePath(QStringLiteral("other.cloudv22"));
        bool ready = writeProjectFile(other, Project(), nullptr);
    };

    // The window left as command does: closed, 退出, 新建 or 打开.
    static void leave(ProjectWindow& w, const QString& command, const Targets& targets)
    {
        if (command == QLatin1String("close")) {
            w.window.close();
        } else if (command == QLatin1String("exit")) {
            w.window.findChild<QAction*>(QStringLiteral("NExit"))->trigger();
        } else if (command == QLatin1String("new")) {
            Prompt::queueFileName(targets.newPath);
            w.window.findChild<QAction*>(QStringLiteral("NNew"))->trigger();
        } else {
            Prompt::queueFileName(targets.other);
            w.window.findChild<QAction*>(QStringLiteral("NOpen"))->trigger();
        }
    }

    // Whether the command has been carried out.
    static bool goneOn(const ProjectWindow& w, const QString& command, const Targets& targets)
    {
        if (command == QLatin1String("close") || command == QLatin1String("exit"))
            return !w.window.isVisible();
        return w.window.projectPath() == (command == QLatin1String("new") ? targets.newPath : targets.other);
    }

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
        const Targets targets;
        QVERIFY(targets.ready);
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
        leave(w, command, targets);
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
        QVERIFY(goneOn(w, command, targets));
        QVERIFY(!w.session->busy());
    }

    // The download ends while its question is open: the question goes without an answer, the download's result
    // is shown once with no question under it, then the command goes on with its save question.
    void downloadEndsWhileAsked_data()
    {
        QTest::addColumn<QString>("command");
        for (const char* command : {"close", "exit", "new", "open"})
            QTest::newRow(command) << command;
    }

    void downloadEndsWhileAsked()
    {
        QFETCH(QString, command);
        const Targets targets;
        QVERIFY(targets.ready);
        DtusimProcess sim;
        QVERIFY(sim.start({"--answer-delay-ms", "10"}));
        ProjectWindow w(RelayAddress::defaultPort, 6);
        w.window.show();
        w.openPort(sim.ptyPath());
        DocumentSteps::setSystemVariables(*w.window.document(), !w.window.document()->systemVariables());
        QVERIFY(w.window.isProjectModified());
        QStringList openWhenShown;
        Prompt::setMessageObserver([&](const Prompt::Shown& shown) {
            if (shown.text != DownloadGuard::questionText())
                openWhenShown << Prompt::openQuestions();
        });
        QSignalSpy finished(w.actions, &DeviceActions::actionFinished);
        w.device()->download()->click();
        QVERIFY(w.session->downloading());

        leave(w, command, targets);
        Prompt::queueChoice(1); // 不保存, for the save question; the download's question stays unanswered
        QCOMPARE(Prompt::openQuestions(), QStringList{DownloadGuard::questionText()});
        QVERIFY(w.window.isVisible());

        QVERIFY(finished.wait(60000));
        QVERIFY(Prompt::openQuestions().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(goneOn(w, command, targets), 10000);
        QCOMPARE(texts(Prompt::takeMessages()),
                 QStringList({DownloadGuard::questionText(), "下载成功！", "工程已修改，是否保存？"}));
        QVERIFY(openWhenShown.isEmpty());
        QVERIFY(!Prompt::answerOpenQuestion(0));
    }

    // Without a download nothing is asked.
    void nothingAskedWithoutADownload()
    {
        ProjectWindow w(RelayAddress::defaultPort, 1);
        w.window.show();
        DownloadGuard guard(&w.window, w.actions);
        bool retried = false;
        QVERIFY(guard.mayLeave([&] { retried = true; }));
        QVERIFY(Prompt::takeMessages().isEmpty());
        QVERIFY(!retried);
    }
};

DTUCONF_TEST_MAIN(TestDownloadGuard)
#include "tst_DownloadGuard.moc"
