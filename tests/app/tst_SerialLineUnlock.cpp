// SPDX-License-Identifier: MIT
// "修改串口参数…": the four serial-line boxes unlocked after a question, for this project only.
#include "AppTestSupport.h"
#include "TestMain.h"

#include "app/SerialLineGroup.h"
#include "app/SettingsPage.h"
#include "project/ProjectFile.h"
#include "project/ProjectLoader.h"
#include "protocol/DownloadPlan.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUndoStack>

// Drives the menu item with a queued answer and judges the result on three levels: whether the
// four boxes are enabled, what the document's undo stack and modified flag say, and which
// AT+UARTCFG command a download would send. The window is built anew before each test and data
// row, so a test starts locked, with the default project and no steps.
class TestSerialLineUnlock : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup() { m_window.reset(); }

    void lockedAtStart();
    void declinedKeepsThemLocked();
    void acceptedUnlocksThem();
    void aChangeIsOneStepAndIsDownloaded();
    void anotherProjectLocksThemAgain_data();
    void anotherProjectLocksThemAgain();

private:
    // The order matters: aChangeIsOneStepAndIsDownloaded() pairs these by position with its
    // choices, 0 being the baud rate and 3 the stop bits.
    QList<QComboBox*> boxes() const
    {
        SerialLineGroup* line = m_window->settingsPage()->serialLine();
        return {line->baud(), line->bits(), line->parity(), line->stop()};
    }
    // Not the opposite of unlocked(): with some boxes enabled and others not, both return false,
    // so a half-done change fails either check.
    bool locked() const
    {
        for (QComboBox* box : boxes())
            if (box->isEnabled())
                return false;
        return true;
    }
    bool unlocked() const
    {
        for (QComboBox* box : boxes())
            if (!box->isEnabled())
                return false;
        return true;
    }
    QAction* unlockItem() const { return control<QAction>(m_window.get(), "ActionUnlockSerialLine"); }
    // Answers the question with button (0 是, 1 否) and returns what it asked.
    QString unlock(int button)
    {
        // Drops messages left from before, so that the count below covers this question alone.
        Prompt::takeMessages();
        Prompt::queueChoice(button);
        unlockItem()->trigger();
        const QList<Prompt::Shown> shown = Prompt::takeMessages();
        // An empty result means that no question, something other than a question, or more than
        // one message was shown. Tests that accept the unlock check for this first.
        return shown.size() == 1 && shown.first().icon == Prompt::Icon::Question ? shown.first().text : QString();
    }
    // Builds the whole serial download plan from the current project and picks the serial-line
    // command out of it. A plan that cannot be built returns its error text instead, which fails
    // the prefix checks and shows up in their output.
    QByteArray lineCommand() const
    {
        DownloadPlan plan;
        QString error;
        if (!buildDownloadPlan(ConnectionKind::Serial, m_window->project().settings, m_window->project().table, &plan,
                               &error))
            return error.toUtf8();
        for (const PlannedCommand& command : plan.commands)
            if (command.text.startsWith("AT+UARTCFG@"))
                return command.text;
        return {};
    }

    PromptTestMode m_prompt;
    QTemporaryDir m_dir;
    // Held by pointer so that init() can build the window after test mode is on, and cleanup() can
    // destroy it before the next row.
    std::unique_ptr<MainWindow> m_window;
};

void TestSerialLineUnlock::init()
{
    Prompt::setTestMode(true);
    m_window = std::make_unique<MainWindow>();
}

void TestSerialLineUnlock::lockedAtStart()
{
    QVERIFY(locked());
    QCOMPARE(unlockItem()->text(), QStringLiteral("修改串口参数…"));
    QVERIFY(unlockItem()->isEnabled());
    // Not an edit of the list: it lives in the file menu.
    QVERIFY(control<QMenu>(m_window.get(), "N1")->actions().contains(unlockItem()));
}

void TestSerialLineUnlock::declinedKeepsThemLocked()
{
    const QString asked = unlock(1);
    // The question says what follows: both serial lines of the unit take the new settings with the download.
    QVERIFY2(asked.contains(QStringLiteral("设备连接PLC的串口")), qPrintable(asked));
    QVERIFY2(asked.contains(QStringLiteral("配置串口")), qPrintable(asked));
    QVERIFY2(asked.contains(QStringLiteral("下载")), qPrintable(asked));
    QVERIFY(locked());
    QVERIFY(!m_window->isProjectModified());
}

void TestSerialLineUnlock::acceptedUnlocksThem()
{
    QVERIFY(!unlock(0).isEmpty());
    QVERIFY(unlocked());
    QVERIFY(!unlockItem()->isEnabled()); // nothing more to unlock
    QCOMPARE(control<QTabWidget>(m_window.get(), "PageControl1")->currentWidget(), m_window->settingsPage());
    // Unlocking alone changes nothing of the project.
    QVERIFY(!m_window->isProjectModified());
    QCOMPARE(m_window->document()->undoStack()->count(), 0);
}

void TestSerialLineUnlock::aChangeIsOneStepAndIsDownloaded()
{
    // The starting point: 9600 baud, 8 data bits, parity index 0, 1 stop bit.
    QVERIFY(lineCommand().startsWith("AT+UARTCFG@9600,8,0,1,"));
    QVERIFY(!unlock(0).isEmpty());
    QUndoStack* steps = m_window->document()->undoStack();
    const QList<QComboBox*> line = boxes();
    // 19200, 7 data bits, ODD (index 2), 2 stop bits: four changes, four steps.
    const int choices[] = {1, 0, 2, 1};
    for (int i = 0; i < 4; ++i) {
        choose(line.at(i), choices[i]);
        QCOMPARE(steps->count(), i + 1);
    }
    QVERIFY(m_window->isProjectModified());
    // Parity goes out as its index, 2 for ODD, while stop bits go out as the number shown: index 1
    // is sent as 2.
    QVERIFY2(lineCommand().startsWith("AT+UARTCFG@19200,7,2,2,"), lineCommand().constData());
    // Each undone alone; the boxes follow.
    steps->undo();
    QCOMPARE(line.at(3)->currentText(), QStringLiteral("1"));
    QVERIFY2(lineCommand().startsWith("AT+UARTCFG@19200,7,2,1,"), lineCommand().constData());
    // One step was undone above, so three remain: parity, data bits, then baud rate.
    while (steps->canUndo())
        steps->undo();
    QCOMPARE(line.at(0)->currentText(), QStringLiteral("9600"));
    QVERIFY(!m_window->isProjectModified());
    // Saved and opened again, the project holds the choice.
    steps->redo();
    // The redo brought back the first step alone, 19200 baud, so the saved code differs from the
    // default and a save that ignored the boxes would be noticed.
    const QString file = m_dir.filePath(QStringLiteral("line.cloudv22"));
    Prompt::queueFileName(file);
    control<QAction>(m_window.get(), "NSave")->trigger();
    Project saved;
    QVERIFY(readProjectFile(file, saved, nullptr));
    QCOMPARE(saved.settings.serialCode, m_window->project().settings.serialCode);
}

void TestSerialLineUnlock::anotherProjectLocksThemAgain_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("打开") << "open";
    QTest::newRow("打开 the JSON form") << "open json";
    QTest::newRow("新建") << "new";
}

void TestSerialLineUnlock::anotherProjectLocksThemAgain()
{
    QFETCH(QString, how);
    const QString file = m_dir.filePath(how == QLatin1String("open json") ? QStringLiteral("other.json")
                                                                          : QStringLiteral("other.cloudv22"));
    // A default project on disk gives the open rows something to read; in the row for a new
    // project the chosen file therefore exists already.
    QVERIFY(saveProject(file, Project(), nullptr));
    QVERIFY(!unlock(0).isEmpty());
    QVERIFY(unlocked());
    // The one queued name serves both actions: the file to open, or the place of the new project.
    // Either way it becomes the project's path.
    Prompt::queueFileName(file);
    control<QAction>(m_window.get(), how == QLatin1String("new") ? "NNew" : "NOpen")->trigger();
    QCOMPARE(m_window->projectPath(), file);
    QVERIFY(locked());
    QVERIFY(unlockItem()->isEnabled());
    // A refused open leaves the boxes as they were.
    QVERIFY(!unlock(0).isEmpty());
    // Locking has to wait until the other project has been read: done before that, a failed open
    // would lock the boxes of a project that is still the current one.
    QVERIFY(!m_window->openProject(m_dir.filePath(QStringLiteral("missing.cloudv22"))));
    QVERIFY(unlocked());
}

DTUCONF_TEST_MAIN(TestSerialLineUnlock)
#include "tst_SerialLineUnlock.moc"
