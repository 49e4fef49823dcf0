// SPDX-License-Identifier: MIT
// The modified mark and the question "工程已修改，是否保存？" before the project is left (exit, closing the window,
// New, Open), driven through the window's own controls.
#include "AppTestSupport.h"
#include "TestFiles.h"
#include "TestMain.h"

#include "app/SettingsPage.h"
#include "editing/VariablePage.h"
#include "project/ProjectFile.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QUndoStack>

#include <memory>

// Checks when the window counts its project as modified, and what each way of leaving it does with
// unsaved changes. Before every row init() builds a new window on a freshly saved project, and
// makeChange() then makes one named edit through the controls. Dialogs never wait for a person: a
// test queues answers and file names in Prompt first, triggers the command, then reads back the
// messages that were shown. Results are judged by the title, the project path, the window's
// visibility and the bytes of the saved file.
class TestUnsavedChanges : public QObject
{
    Q_OBJECT
private slots:
    // Closing a window is part of these tests; the test run goes on after it.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    // Qt Test calls this before every data row, not once per function, so no row sees the edits of
    // another.
    void init();
    void cleanup() { m_window.reset(); }

    void modifiedMark_data();
    void modifiedMark();
    void leavingTheProject_data();
    void leavingTheProject();
    void saveThatFailsKeepsTheProject_data();
    void saveThatFailsKeepsTheProject();
    void newKeepsTheMarkOfUnsavedChanges();

private:
    // Looks the control up on each call; a pointer kept from one row would dangle in the next, as
    // the window is replaced.
    template <class T> T* c(const char* name) { return control<T>(m_window.get(), name); }
    QAction* action(const char* name) { return control<QAction>(m_window.get(), name); }
    void makeChange(const QString& change);
    // Text and icon must both match, so the same words shown as a warning do not count as the
    // question.
    static bool asked(const QList<Prompt::Shown>& shown)
    {
        for (const Prompt::Shown& s : shown) {
            if (s.text == QStringLiteral("工程已修改，是否保存？") && s.icon == Prompt::Icon::Question)
                return true;
        }
        return false;
    }

    PromptTestMode m_prompt;
    // Lives as long as the test object, so files stay between rows; init() writes the saved and
    // the other project again each time.
    QTemporaryDir m_dir;
    QString m_saved;
    QString m_other;
    std::unique_ptr<MainWindow> m_window;
};

void TestUnsavedChanges::init()
{
    // Clears answers left over from the row before: a "nothing changed" row queues 取消 that no
    // question takes up, and it would otherwise answer the next one.
    Prompt::setTestMode(true);
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // A project saved under a path, so that "保存" needs no dialog, and another file to open.
    addVariables(*m_window, 3, QStringLiteral("v"));
    m_saved = m_dir.filePath(QStringLiteral("saved.cloudv22"));
    // Queued before the trigger, because the dialog is answered while trigger() runs.
    Prompt::queueFileName(m_saved);
    action("NSaveas")->trigger();
    QVERIFY(QFile::exists(m_saved));
    m_other = m_dir.filePath(QStringLiteral("other.cloudv22"));
    QVERIFY(writeProjectFile(m_other, Project(), nullptr));
    QVERIFY(!m_window->isProjectModified());
    // Drops whatever the setup showed, so that the tests can count messages from zero.
    Prompt::takeMessages();
}

// A name without a branch changes nothing, which the "none" rows rely on; a misspelt name
// therefore passes silently as no change.
void TestUnsavedChanges::makeChange(const QString& change)
{
    if (change == QLatin1String("table")) {
        // The second of the three variables from init().
        m_window->variablePage()->variableList()->selectRow(1);
        m_window->variablePage()->deleteVariable();
    } else if (change == QLatin1String("page")) {
        c<QLineEdit>("EditAddrMQTT")->setText(QStringLiteral("mqtt.changed"));
    } else if (change == QLatin1String("period")) {
        c<QSpinBox>("RzSpinEdit1")->setValue(60);
    } else if (change == QLatin1String("system flag")) {
        // A click toggles the box, so a second click brings back the saved state.
        m_window->variablePage()->systemVariablesBox()->click();
    } else if (change == QLatin1String("protocol")) {
        choose(c<QComboBox>("ComboBoxNetChOneNETProt"), 2);
    }
}

// The "undone" rows expect no mark: it has to follow the difference from the saved project, not
// the fact that something was edited.
void TestUnsavedChanges::modifiedMark_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("undone");
    QTest::addColumn<bool>("marked");
    QTest::newRow("nothing") << "none" << false << false;
    QTest::newRow("row deleted") << "table" << false << true;
    QTest::newRow("row deleted, undone") << "table" << true << false;
    QTest::newRow("entry of the shown panel") << "page" << false << true;
    QTest::newRow("entry typed back") << "page" << true << false;
    QTest::newRow("upload period") << "period" << false << true;
    QTest::newRow("系统参数") << "system flag" << false << true;
    QTest::newRow("系统参数 back") << "system flag" << true << false;
    QTest::newRow("protocol") << "protocol" << false << true;
}

void TestUnsavedChanges::modifiedMark()
{
    QFETCH(QString, change);
    QFETCH(bool, undone);
    QFETCH(bool, marked);
    const QString caption = QDir::toNativeSeparators(m_saved);
    QCOMPARE(shownTitle(m_window.get()), caption);
    // Read before the change, since it is the text typed back later.
    const QString savedHost = m_window->project().settings.mqtt.text(Mqtt::Host);
    makeChange(change);
    // Only these three changes have a way back here. The last branch clicks 系统参数 whatever the
    // change was, so an undone row for another change needs a branch of its own.
    if (undone) {
        if (change == QLatin1String("table"))
            action("ActionUndo")->trigger();
        else if (change == QLatin1String("page"))
            c<QLineEdit>("EditAddrMQTT")->setText(savedHost);
        else
            m_window->variablePage()->systemVariablesBox()->click();
    }
    QCOMPARE(m_window->isProjectModified(), marked);
    QCOMPARE(shownTitle(m_window.get()), marked ? caption + QLatin1Char('*') : caption);
    // Saving takes the mark away.
    action("NSave")->trigger();
    QVERIFY(!m_window->isProjectModified());
    QCOMPARE(shownTitle(m_window.get()), caption);
}

void TestUnsavedChanges::leavingTheProject_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("answer"); // 0 保存, 1 不保存, 2 取消; ignored when nothing changed
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<bool>("written");
    // Four commands with four cases each give 16 rows; the two rows after the loop bring it to 18.
    for (const char* command : {"exit", "close", "new", "open"}) {
        // With 取消 queued, a question asked without need would also stop the command, so the row
        // fails on more than the message count.
        QTest::addRow("%s, nothing changed", command) << command << "none" << 2 << true << false;
        QTest::addRow("%s, table changed, 保存", command) << command << "table" << 0 << true << true;
        QTest::addRow("%s, page changed, 不保存", command) << command << "page" << 1 << true << false;
        QTest::addRow("%s, table changed, 取消", command) << command << "table" << 2 << false << false;
    }
    QTest::newRow("exit, 系统参数 changed, 保存") << "exit"
                                                  << "system flag" << 0 << true << true;
    QTest::newRow("open, page changed, 保存") << "open"
                                              << "page" << 0 << true << true;
}

void TestUnsavedChanges::leavingTheProject()
{
    QFETCH(QString, command);
    QFETCH(QString, change);
    QFETCH(int, answer);
    QFETCH(bool, goesOn);
    QFETCH(bool, written);
    const QByteArray before = TestFiles::read(m_saved);
    makeChange(change);
    const bool changed = change != QLatin1String("none");
    QCOMPARE(m_window->isProjectModified(), changed);
    // Encoded after the change but before the command, since Open puts another project in the
    // window; 保存 must write exactly these bytes.
    const QByteArray shown = encodeProjectFile(m_window->project());
    Prompt::queueChoice(answer);
    const QString newPath = m_dir.filePath(QStringLiteral("new.cloudv22"));
    if (command == QLatin1String("exit"))
        action("NExit")->trigger();
    else if (command == QLatin1String("close"))
        m_window->close();
    else if (command == QLatin1String("new")) {
        Prompt::queueFileName(newPath);
        action("NNew")->trigger();
    } else {
        Prompt::queueFileName(m_other);
        action("NOpen")->trigger();
    }

    const QList<Prompt::Shown> messages = Prompt::takeMessages();
    QCOMPARE(asked(messages), changed);
    // The count also rules out any further message, such as an error after the answer.
    QCOMPARE(messages.size(), changed ? 1 : 0);
    // Looks at the old path even after New or Open: only 保存 may alter that file.
    QCOMPARE(TestFiles::read(m_saved), written ? shown : before);
    if (command == QLatin1String("exit") || command == QLatin1String("close"))
        QCOMPARE(m_window->isVisible(), !goesOn);
    else if (command == QLatin1String("new"))
        QCOMPARE(m_window->projectPath(), goesOn ? newPath : m_saved);
    else
        QCOMPARE(m_window->projectPath(), goesOn ? m_other : m_saved);
    // Checked for 取消 only; after 不保存 the mark depends on the command, as New keeps it.
    if (!goesOn)
        QVERIFY(m_window->isProjectModified());
}

void TestUnsavedChanges::saveThatFailsKeepsTheProject_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("exit") << "exit";
    QTest::newRow("open") << "open";
}

// "保存" goes on only once the file is written: a refused text, or a project without a path whose save
// dialog is cancelled, keeps the window and the project.
void TestUnsavedChanges::saveThatFailsKeepsTheProject()
{
    QFETCH(QString, command);
    const QByteArray before = TestFiles::read(m_saved);
    // Sixty letters are a host name that the save refuses.
    c<QLineEdit>("EditAddrMQTT")->setText(QString(60, QLatin1Char('a')));
    Prompt::queueChoice(0);
    Prompt::queueFileName(m_other);
    action(command == QLatin1String("exit") ? "NExit" : "NOpen")->trigger();
    const QStringList shown = [] {
        QStringList t;
        for (const Prompt::Shown& s : Prompt::takeMessages())
            t << s.text;
        return t;
    }();
    // Stops the test here if a message is lacking, before at(1) would read past the end.
    QCOMPARE(shown.size(), 2); // the question, then the refusal naming the field
    QVERIFY2(shown.at(1).contains(QStringLiteral("MQTT域名")), qPrintable(shown.at(1)));
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_window->projectPath(), m_saved);
    QCOMPARE(TestFiles::read(m_saved), before);
    QVERIFY(m_window->isProjectModified());

    // Without a path, "保存" asks where; cancelling that keeps everything too.
    Prompt::setTestMode(true); // nothing left in the queues
    MainWindow fresh;
    fresh.show();
    fresh.variablePage()->systemVariablesBox()->click();
    Prompt::queueChoice(0); // no file name queued: the save dialog is cancelled
    fresh.close();
    QVERIFY(fresh.isVisible());
    QVERIFY(fresh.projectPath().isEmpty());
}

// New keeps the table and the page: changes that were not saved stay marked under the new path, while an
// unchanged project stays unmarked although New clears "系统参数".
void TestUnsavedChanges::newKeepsTheMarkOfUnsavedChanges()
{
    // Switched on and saved, so that New has a flag to clear while the project is unchanged.
    m_window->variablePage()->systemVariablesBox()->click();
    action("NSave")->trigger();
    QVERIFY(!m_window->isProjectModified());
    // No choice is queued, as an unchanged project brings no question.
    Prompt::queueFileName(m_dir.filePath(QStringLiteral("a.cloudv22")));
    action("NNew")->trigger();
    QVERIFY(!m_window->variablePage()->systemVariablesBox()->isChecked());
    QVERIFY(!m_window->isProjectModified());

    makeChange(QStringLiteral("table"));
    Prompt::queueChoice(1);
    Prompt::queueFileName(m_dir.filePath(QStringLiteral("b.cloudv22")));
    action("NNew")->trigger();
    // Shows that New went on; had it been cancelled, the mark would be there as well and the next
    // checks would prove nothing.
    QCOMPARE(m_window->projectPath(), m_dir.filePath(QStringLiteral("b.cloudv22")));
    QVERIFY(m_window->isProjectModified());
    QVERIFY(shownTitle(m_window.get()).endsWith(QLatin1Char('*')));
}

DTUCONF_TEST_MAIN(TestUnsavedChanges)
#include "tst_UnsavedChanges.moc"
