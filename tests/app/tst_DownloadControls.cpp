// SPDX-License-Identifier: MIT
#include "DeviceWindow.h"
#include "DownloadFixtures.h"
#include "DtusimProcess.h"
#include "RelayCredentials.h"
#include "TestMain.h"

#include "app/TranscriptPane.h"
#include "ui/common/Prompt.h"

#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

using RelayCredentials::Id;
using RelayCredentials::Password;

struct ControlsWindow : ProjectWindow
{
    explicit ControlsWindow(quint16 relayPort, int variables = 10) : ProjectWindow(relayPort, variables) {}
};

} // namespace

// The download's own controls in the window: stop (button and Esc), a modal box meanwhile, 快速下载, and the
// transcript pane.
class TestDownloadControls : public QObject
{
    Q_OBJECT
private slots:
    void init() { freshPrompt(); }

    // A modal box opened while a download runs (the busy refusal of a second click) does not hold the
    // download up: it finishes while the box is still open.
    void modalBoxDoesNotStallTheDownload()
    {
        DtusimProcess sim;
        QVERIFY(sim.start({}));
        ControlsWindow w(RelayAddress::defaultPort);
        w.openPort(sim.ptyPath());
        bool finishedWhileOpen = false;
        qint64 openFor = 0;
        Prompt::setMessageObserver([&](const Prompt::Shown& shown) {
            // The success box reaches this observer too; without the filter it would open a second
            // modal box.
            if (shown.text != DeviceActions::busyMessage())
                return;
            // A real modal box, as the user would see it; it closes when the download has ended, or after 20 s.
            QMessageBox box(QMessageBox::NoIcon, QStringLiteral("dtuconf"), shown.text, QMessageBox::Ok);
            // The box is the connection's context object, so the connection ends with it and the
            // lambda cannot touch a destroyed box. accept() is what makes exec() below return.
            QObject::connect(w.actions, &DeviceActions::actionFinished, &box, [&] {
                finishedWhileOpen = true;
                box.accept();
            });
            // Keeps the test from hanging if the download does stall: the box closes anyway,
            // finishedWhileOpen stays false and the check after the download fails with the time
            // the box was open.
            QTimer::singleShot(20000, &box, &QMessageBox::accept);
            QElapsedTimer open;
            open.start();
            box.exec();
            openFor = open.elapsed();
        });
        // Scheduled before the first click, so that the second one arrives from the event loop
        // about 30 ms later, with the first download expected to be still running.
        QTimer::singleShot(30, w.device()->download(), &QPushButton::click);
        QVERIFY(w.click(w.device()->download()));
        QTRY_VERIFY(!w.session->busy());
        QVERIFY2(finishedWhileOpen, qPrintable(QString::number(openFor)));
        QVERIFY(openFor < 20000);
        QCOMPARE(texts(Prompt::takeMessages()), QStringList({DeviceActions::busyMessage(), "下载成功！"}));
        // The log holds exactly one plan, which shows that the refused click sent nothing of its
        // own.
        QCOMPARE(sim.logged(), planBytes(w));
    }

    // "停止" (or Esc) ends the download between two commands with how far it got; the port stays open and
    // the next download is taken up.
    void stop_data()
    {
        QTest::addColumn<bool>("remote");
        QTest::addColumn<bool>("escape");
        QTest::newRow("serial, button") << false << false;
        QTest::newRow("serial, Esc") << false << true;
        QTest::newRow("relay, button") << true << false;
    }

    void stop()
    {
        QFETCH(bool, remote);
        QFETCH(bool, escape);
        DtusimProcess sim;
        QVERIFY(sim.start(remote ? QStringList{"--relay", "--port", "0", "--id", Id, "--password", Password}
                                 : QStringList()));
        // The simulator is started first because the window needs its relay port at construction,
        // and that port is read back from the running process.
        ControlsWindow w(remote ? sim.relayPort() : RelayAddress::defaultPort);
        QVERIFY(w.connect(remote, sim.ptyPath(), Id, Password));
        QPushButton* stop = w.device()->stop();
        QVERIFY(!stop->isEnabled());
        // The Esc row sends a key press to the window, so the window has to be shown and active;
        // the button rows click the widget directly.
        if (escape) {
            w.window.show();
            w.window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w.window));
        }
        // The spy exists before the download starts. wait() further down succeeds only for a
        // signal that arrives while it waits, so the stopped download has to finish from the event
        // loop and not inside the click or key press.
        QSignalSpy finished(w.actions, &DeviceActions::actionFinished);
        w.device()->download()->click();
        QVERIFY(stop->isEnabled());
        // Three line ends in the log mean three commands have arrived, so the stop falls inside
        // the plan and not before its first command.
        QTRY_VERIFY(sim.logged().count("\r\n") >= 3);
        if (escape)
            QTest::keyClick(&w.window, Qt::Key_Escape);
        else
            stop->click();
        QVERIFY(finished.wait(20000));
        QVERIFY(!stop->isEnabled());
        QVERIFY(w.page()->downloadProgress()->isHidden());
        const QStringList shown = texts(Prompt::takeMessages());
        QCOMPARE(shown.size(), 1);
        const QRegularExpression stopped(
            QStringLiteral("^下载已停止：已确认 (\\d+) / (\\d+) 条命令，设备中的配置不完整，请重新下载。$"));
        const QRegularExpressionMatch match = stopped.match(shown.first());
        QVERIFY2(match.hasMatch(), qPrintable(shown.first()));
        // The plan's length depends on the link: with the default ten variables it is 13 commands
        // over the relay and 15 over serial.
        QCOMPARE(match.captured(2).toInt(), remote ? 13 : 15);
        // What was sent must equal what was confirmed: a box saying 4 / 15 needs exactly four line
        // ends in the log, with no command sent and left unanswered.
        QCOMPARE(int(sim.logged().count("\r\n")), match.captured(1).toInt());
        QVERIFY(remote ? w.link->relayConnected() : w.link->serialOpen());

        // Taken before the second download so that its bytes can be told apart. The log must grow
        // by a whole plan, so the new download starts from the first command and does not resume.
        const QByteArray before = sim.logged();
        QVERIFY(w.click(w.device()->download()));
        QCOMPARE(texts(Prompt::takeMessages()), QStringList{"下载成功！"});
        QCOMPARE(sim.logged(), before + planBytes(w));
    }

    // The bar has a place of its own: showing and hiding it never changes the window's size or the page's.
    void barKeepsItsPlace()
    {
        ControlsWindow w(RelayAddress::defaultPort);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        // The reference sizes are read after the window is exposed, when its first layout has been
        // done.
        const QSize window = w.window.size();
        const QSize page = w.page()->sizeHint();
        QProgressBar* bar = w.page()->downloadProgress();
        // Three rounds catch a size that creeps a little each time, and the short waits let
        // pending layout events run before the sizes are compared.
        for (int i = 0; i < 3; ++i) {
            bar->show();
            QTest::qWait(20);
            QCOMPARE(w.page()->sizeHint(), page);
            QCOMPARE(w.window.size(), window);
            bar->hide();
            QTest::qWait(20);
            QCOMPARE(w.window.size(), window);
        }
    }

    // 快速下载 is remembered between runs, and a fast download sends exactly what a classic one does.
    void fastDownloadRemembered()
    {
        DtusimProcess sim;
        QVERIFY(sim.start({}));
        {
            // The inner scope destroys this window before the next is built, so the second can
            // know the setting only from where it was stored.
            ControlsWindow w(RelayAddress::defaultPort);
            QVERIFY(!w.device()->fastDownload()->isChecked());
            w.device()->fastDownload()->setChecked(true);
        }
        ControlsWindow w(RelayAddress::defaultPort);
        QVERIFY(w.device()->fastDownload()->isChecked());
        w.openPort(sim.ptyPath());
        QVERIFY(w.click(w.device()->download()));
        QCOMPARE(texts(Prompt::takeMessages()), QStringList{"下载成功！"});
        QCOMPARE(sim.logged(), planBytes(w));
        // The bytes are the same at either pace, so the transcript is what shows that the fast one
        // was used.
        QVERIFY(w.window.transcriptPane()->text().contains(QStringLiteral("快速节奏")));
        // Switching off has to be remembered as well. w is still alive when the later window is
        // built, so the setting must be stored by the time of the toggle, not when the window
        // goes.
        w.device()->fastDownload()->setChecked(false);
        ControlsWindow later(RelayAddress::defaultPort);
        QVERIFY(!later.device()->fastDownload()->isChecked());
    }

    // 通讯记录: shown from its menu item, fed by every action, saved as UTF-8, emptied, kept to 10,000 lines.
    void transcriptPane()
    {
        DtusimProcess sim;
        QVERIFY(sim.start({}));
        ControlsWindow w(RelayAddress::defaultPort, 2);
        TranscriptPane* pane = w.window.transcriptPane();
        QAction* item = w.window.findChild<QAction*>(QStringLiteral("ActionTranscript"));
        QVERIFY(item);
        w.window.show();
        QVERIFY(!pane->isVisible());
        item->trigger();
        QVERIFY(pane->isVisible());
        w.openPort(sim.ptyPath());
        QVERIFY(w.click(w.device()->download()));
        QCOMPARE(texts(Prompt::takeMessages()), QStringList{"下载成功！"});
        const QStringList lines = pane->text().split(QLatin1Char('\n'));
        // Seven commands with a sent and a received line each give 14 lines; 16 asks for at least
        // two more, the closing result among them.
        QVERIFY(lines.size() >= 16);
        // The doubled escapes match a backslash followed by a letter, not a real line end. The
        // pane writes control characters out as text, which keeps an entry on one line and makes
        // the split above valid.
        QVERIFY(lines.contains(QRegularExpression(QStringLiteral(
            "^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} 串口 1/7 第1次 发送 AT\\+CLRVAR\\?\\\\r\\\\n$"))));
        QVERIFY2(lines.contains(QRegularExpression(QStringLiteral("^.* 串口 1/7 第1次 接收 \\\\r\\\\nOK\\\\r\\\\n$"))),
                 qPrintable(pane->text()));
        QVERIFY(lines.last().endsWith(QStringLiteral("串口 结果 下载成功！")));
        QVERIFY(!pane->text().contains(QStringLiteral("secret"))); // the fixture's MQTT password

        QTemporaryDir dir;
        // The name is queued without a suffix and the file is then looked for as log.txt, so
        // saving has to add the extension.
        Prompt::queueFileName(dir.filePath(QStringLiteral("log")));
        pane->saveButton()->click();
        QVERIFY(Prompt::takeMessages().isEmpty());
        QFile saved(dir.filePath(QStringLiteral("log.txt")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // Each line saved with its fixed fields before the words the pane shows.
        const QStringList savedLines = QString::fromUtf8(saved.readAll()).split(QLatin1Char('\n'));
        // The file ends with a line break, so splitting gives one empty piece more: 16 pane lines
        // become 17 pieces.
        QCOMPARE(savedLines.size(), lines.size() + 1);
        QCOMPARE(savedLines.last(), QString());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            TranscriptLine line;
            QVERIFY2(TranscriptLine::parse(savedLines.at(i), &line), qPrintable(savedLines.at(i)));
            QCOMPARE(line.shown(), lines.at(i));
        }
        QVERIFY(savedLines.contains(QRegularExpression(QStringLiteral(
            "^\\S+ \\S+ serial 1/7 1 tx AT\\+CLRVAR\\?\\\\r\\\\n 串口 1/7 第1次 发送 AT\\+CLRVAR\\?\\\\r\\\\n$"))));
        // Index lines.size() - 1 is the last real line, as the piece after it is the empty one.
        QVERIFY(savedLines.at(lines.size() - 1)
                    .contains(QStringLiteral(" serial download - end ok,7/7 串口 结果 下载成功！")));

        pane->clearButton()->click();
        QVERIFY(pane->text().isEmpty());
        // Appends the numbers 0 to MaxLines + 49, which is 50 too many. The block count must stop
        // at the limit while the newest number is still at the end, so the oldest lines are the
        // ones dropped.
        for (int i = 0; i < TranscriptPane::MaxLines + 50; ++i)
            pane->appendLine(QString::number(i));
        QCOMPARE(pane->lines()->document()->blockCount(), TranscriptPane::MaxLines);
        QVERIFY(pane->text().endsWith(QString::number(TranscriptPane::MaxLines + 49)));
        // The same menu item that showed the pane hides it again.
        item->trigger();
        QVERIFY(!pane->isVisible());
    }
};

DTUCONF_TEST_MAIN(TestDownloadControls)
#include "tst_DownloadControls.moc"
