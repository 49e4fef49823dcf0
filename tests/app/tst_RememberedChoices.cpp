// SPDX-License-Identifier: MIT
// What the window remembers between runs: in a temporary settings file, never the user's.
#include "AppTestSupport.h"
#include "DeviceWindow.h"
#include "RelayCredentials.h"
#include "TestMain.h"

#include "app/RecentFiles.h"
#include "app/UserSettings.h"
#include "editing/VariablePage.h"
#include "project/ProjectFile.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSplitter>
#include <QTcpServer>
#include <QTemporaryDir>

// Makes choices in one MainWindow, closes it and builds another to see what comes back. The
// restart is played within one process, so the first window sits in a block of its own and is
// destroyed before the later one reads the settings. Settings and files on disk are the only link
// between the two. init() empties the settings before each test, while the temporary directory is
// shared by the whole run. The last test writes the settings file itself and expects a window with
// its defaults and no message.
class TestRememberedChoices : public QObject
{
    Q_OBJECT
private slots:
    // Closing a window is part of these tests; the test run goes on after it.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init();
    void choicesSurviveARestart();
    void relayAddressOfTheLastConnection();
    void recentFiles();
    void transcriptPaneHeightAndSplitter();
    void unreadableSettingsAreIgnored_data();
    void unreadableSettingsAreIgnored();

private:
    static QString settingsFile() { return QSettings(QStringLiteral("dtuconf"), QStringLiteral("dtuconf")).fileName(); }
    // The menu is never popped up here, so aboutToShow() is emitted by hand to have its entries
    // brought up to date before they are read.
    static QStringList recentEntries(const MainWindow& window)
    {
        auto* menu = window.findChild<QMenu*>(QStringLiteral("MenuRecentFiles"));
        emit menu->aboutToShow();
        QStringList entries;
        for (QAction* a : menu->actions())
            entries << a->text();
        return entries;
    }

    PromptTestMode m_prompt;
    // One directory for the whole run, deleted with the test object. Files of earlier tests stay
    // in it, so tests need file names of their own.
    QTemporaryDir m_dir;
};

void TestRememberedChoices::init()
{
    Prompt::setTestMode(true);
    // Windows store their state, and unreadableSettingsAreIgnored() leaves junk behind; either
    // would change what the next test's first window starts with.
    QSettings(QStringLiteral("dtuconf"), QStringLiteral("dtuconf")).clear();
}

void TestRememberedChoices::choicesSurviveARestart()
{
    const QString project = m_dir.filePath(QStringLiteral("p.cloudv22"));
    QSize size;
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.portSelector()->setEditText(QStringLiteral("/dev/ttyUSB3"));
        // Index 1 is the remote connection, checked below as ConnectionKind::Relay in the later
        // window.
        choose(control<QComboBox>(&window, "ComboBox1"), 1);
        control<QLineEdit>(&window, "EditConfigID")->setText(RelayCredentials::Id);
        control<QLineEdit>(&window, "EditConfigPsw")->setText(QStringLiteral("9A7B"));
        control<QAction>(&window, "ActionTranscript")->setChecked(true);
        window.resize(1000, 720);
        size = window.size(); // as the layout lets it be
        QVERIFY(size.width() >= 1000);
        // The answer has to be queued before the action is triggered, because the file dialog
        // takes it from there.
        Prompt::queueFileName(project);
        control<QAction>(&window, "NSaveas")->trigger();
        window.close();
        // A close that was refused would leave the window visible.
        QVERIFY(!window.isVisible());
    }
    MainWindow later;
    QCOMPARE(later.portSelector()->currentText(), QStringLiteral("/dev/ttyUSB3"));
    QCOMPARE(later.chosenConnection(), ConnectionKind::Relay);
    QVERIFY(!control<QWidget>(&later, "PanelMQTT")->isEnabled()); // remote mode locks the cloud settings
    QCOMPARE(control<QLineEdit>(&later, "EditConfigID")->text(), RelayCredentials::Id);
    QVERIFY(control<QLineEdit>(&later, "EditConfigPsw")->text().isEmpty());
    QVERIFY(control<QAction>(&later, "ActionTranscript")->isChecked());
    QCOMPARE(later.size(), size);
    // The open dialog starts where the project was saved; the project is in the recent files.
    control<QAction>(&later, "NOpen")->trigger();
    // No file name is queued for this dialog; what counts is the folder it was offered, the one
    // p.cloudv22 was saved in.
    QCOMPARE(Prompt::lastDialogFolder(), m_dir.path());
    QCOMPARE(recentEntries(later).size(), 1);
    QVERIFY(!later.isProjectModified());
    // The password is never written down.
    QFile file(settingsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    // Finding the ID shows that this is the right file and already written. Without it, the
    // missing password on the next line would prove nothing, as an empty file passes that check
    // too.
    QVERIFY(stored.contains(RelayCredentials::Id.toLatin1()));
    QVERIFY(!stored.contains("9A7B"));
}

void TestRememberedChoices::relayAddressOfTheLastConnection()
{
    QTcpServer relay;
    QVERIFY(relay.listen(QHostAddress::LocalHost, 0));
    DeviceWindow w(relay.serverPort());
    freshPrompt();
    QVERIFY(w.connectRelay(RelayCredentials::Id, RelayCredentials::Password));
    // The listener accepts but never replies, and the window is still open: address and ID are
    // stored on connecting, without waiting for an answer or a close.
    QCOMPARE(UserSettings::relayAddress(), QStringLiteral("127.0.0.1:%1").arg(relay.serverPort()));
    QCOMPARE(UserSettings::relayId(), RelayCredentials::Id);
}

void TestRememberedChoices::recentFiles()
{
    // Ten files are more than the list holds, so the oldest must fall out. They are really
    // written, because openProject() has to succeed for each.
    QStringList files;
    for (int i = 0; i < 10; ++i) {
        files << m_dir.filePath(QStringLiteral("f%1.cloudv22").arg(i));
        QVERIFY(writeProjectFile(files.last(), Project(), nullptr));
    }
    {
        MainWindow window;
        for (const QString& f : files)
            QVERIFY(window.openProject(f));
        // Opening f0 to f9 leaves f9 down to f2. Opening f5 again gives f5, f9, f8, f7, f6, f4,
        // f3, f2: still eight entries, with f2 last and f5 not repeated.
        QVERIFY(window.openProject(files.at(5))); // again: moves to the top, listed once
        const QStringList entries = recentEntries(window);
        QCOMPARE(entries.size(), RecentFiles::MaxEntries);
        QVERIFY(entries.first().endsWith(QStringLiteral("f5.cloudv22")));
        QVERIFY(entries.at(1).endsWith(QStringLiteral("f9.cloudv22")));
        QVERIFY(entries.last().endsWith(QStringLiteral("f2.cloudv22")));
    }
    // After a restart, a file that is gone is dropped; an entry opens its file.
    QVERIFY(QFile::remove(files.at(9)));
    MainWindow later;
    const QStringList entries = recentEntries(later);
    // Without f9 the list is f5, f8, f7, f6, f4, f3, f2. It gets shorter, since f0 and f1 were
    // dropped for good, and f8 moves up to index 1.
    QCOMPARE(entries.size(), RecentFiles::MaxEntries - 1);
    QVERIFY(entries.at(1).endsWith(QStringLiteral("f8.cloudv22")));
    // Uses the actions as recentEntries() left them a few lines above; that call has to come
    // first.
    later.findChild<QMenu*>(QStringLiteral("MenuRecentFiles"))->actions().at(1)->trigger();
    QCOMPARE(later.projectPath(), files.at(8));
}

void TestRememberedChoices::transcriptPaneHeightAndSplitter()
{
    // Whole text lines that fit the visible area. The integer division drops a partly visible one:
    // 135 pixels at a spacing of 16 give 8.
    auto lines = [](const MainWindow& window) {
        const auto* text = control<QPlainTextEdit>(&window, "TranscriptText");
        return text->viewport()->height() / text->fontMetrics().lineSpacing();
    };
    int paneHeight = 0;
    {
        MainWindow window; // the default size
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        control<QAction>(&window, "ActionTranscript")->setChecked(true);
        // Retried, because the splitter is laid out only as events are processed after the pane is
        // shown.
        QTRY_VERIFY2(lines(window) >= 8, qPrintable(QString::number(lines(window))));
        // The user moves the splitter, hides the pane and closes the window.
        auto* split = window.findChild<QSplitter*>();
        const QList<int> sizes = split->sizes();
        // Moves 30 pixels from the upper part to the pane and keeps the sum, for instance {500,
        // 150} to {470, 180}. The comparison below makes sure no minimum size cut the move short.
        split->setSizes({sizes.at(0) - 30, sizes.at(1) + 30});
        paneHeight = split->sizes().at(1);
        QCOMPARE(paneHeight, sizes.at(1) + 30);
        // QSplitter reports 0 for a hidden widget, so the height is read before this. The window
        // likewise has to remember the height the pane had while it was shown.
        control<QAction>(&window, "ActionTranscript")->setChecked(false);
        window.close();
    }
    // Shown again after a restart, the pane is where the user left it.
    MainWindow later;
    later.show();
    QVERIFY(QTest::qWaitForWindowExposed(&later));
    QVERIFY(!control<QAction>(&later, "ActionTranscript")->isChecked());
    control<QAction>(&later, "ActionTranscript")->setChecked(true);
    // An exact match in pixels, retried until the layout has settled.
    QTRY_COMPARE(later.findChild<QSplitter*>()->sizes().at(1), paneHeight);
}

void TestRememberedChoices::unreadableSettingsAreIgnored_data()
{
    QTest::addColumn<QByteArray>("content");
    // Each value has a readable key but no usable content: mode=7 must end as the serial
    // connection, and the file and folder named do not exist.
    QTest::newRow("values of the wrong kind")
        << QByteArray("[window]\ngeometry=not a geometry\nsplitter=@ByteArray(xyz)\ntranscript=maybe\n"
                      "[link]\nmode=7\nport=\n[files]\nrecent=/no/such/file.cloudv22\n[folders]\nproject=/no/such\n");
    // The length is given because the data starts with a zero byte; taken as a C string it would
    // be empty and repeat the next row.
    QTest::newRow("binary junk") << QByteArray("\x00\xff\xfe[[[=\x01\n\x80\x81", 11);
    QTest::newRow("empty") << QByteArray();
}

void TestRememberedChoices::unreadableSettingsAreIgnored()
{
    QFETCH(QByteArray, content);
    {
        // Written past QSettings, which would only store well-formed values. The block closes the
        // file, and so flushes it, before the window reads it.
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.chosenConnection(), ConnectionKind::Serial);
    QVERIFY(control<QWidget>(&window, "PanelMQTT")->isEnabled());
    QVERIFY(!control<QAction>(&window, "ActionTranscript")->isChecked());
    // The recent file named in the first row does not exist, so it must not be listed; an empty
    // list has no placeholder entry either.
    QVERIFY(recentEntries(window).isEmpty());
    control<QAction>(&window, "NOpen")->trigger();
    QVERIFY(Prompt::lastDialogFolder().isEmpty());
    QVERIFY(!window.isProjectModified());
    // Bad settings are passed over silently: the user is told nothing, and the window still closes
    // normally afterwards.
    QVERIFY(Prompt::takeMessages().isEmpty());
    window.close();
    QVERIFY(!window.isVisible());
}

DTUCONF_TEST_MAIN(TestRememberedChoices)
#include "tst_RememberedChoices.moc"
