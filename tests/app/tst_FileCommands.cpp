// SPDX-License-Identifier: MIT
// The file menu's keys, its dialogs' filters and suggested names, and the JSON form opened in the window.
#include "AppTestSupport.h"
#include "DeviceWindow.h"
#include "TestMain.h"

#include "app/TranscriptPane.h"
#include "document/DocumentSteps.h"
#include "project/ProjectFile.h"
#include "project/ProjectLoader.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

// Drives the main window's file commands through their menu actions, with prompts in test mode,
// where file names are queued beforehand and the dialogs and messages that came up are collected
// afterwards. Most tests work on the window that init() builds anew; those on filters and
// suggested names open a DeviceWindow of their own. Project files go into one temporary directory
// that lasts for the whole run, so tests keep to different file names or write a file again before
// opening it. Projects are compared by their encoded bytes, which covers all that the project file
// form carries in one check.
class TestFileCommands : public QObject
{
    Q_OBJECT
private slots:
    // ctrlSSavesAfterAnEdit shows a window that cleanup() then destroys; by default Qt quits the
    // application once its last visible window has closed, while later tests still have to run.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init();
    // Runs after each data row too, so no row inherits an open project or an unsaved edit from the
    // one before.
    void cleanup() { m_window.reset(); }

    void shortcuts_data();
    void shortcuts();
    void ctrlSSavesAfterAnEdit();
    void filtersInTheInterfaceLanguage();
    void suggestedNames_data();
    void suggestedNames();
    void openTheJsonForm();
    void saveKeepsTheJsonForm();
    void saveAsOffersTheProjectsForm_data();
    void saveAsOffersTheProjectsForm();
    void damagedJsonChangesNothing();

private:
    QAction* action(const char* name) { return control<QAction>(m_window.get(), name); }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // A project that differs from the window's own start: TCP, 19200 8E1, two variables.
    static Project sampleProject()
    {
        Project project;
        // openTheJsonForm expects this code to come up as 19200 in the baud box, so the two have
        // to change together.
        project.settings.serialCode = 4116;
        project.settings.protocol = CommSettings::ProtocolTcp;
        project.settings.replyWait = 300;
        project.settings.commandInterval = 600;
        // editSettings() raises this by one, and ctrlSSavesAfterAnEdit looks for the resulting 61
        // in the saved file.
        project.settings.uploadPeriod = 60;
        for (int i = 0; i < 2; ++i) {
            // The record is filled in the slot first and only then taken into the table by
            // commitNew(). The two passes give J0 with 100 and J1 with 101.
            project.table.slotForNew() = makeVariable(100 + i, QStringLiteral("J%1").arg(i));
            project.table.commitNew();
        }
        return project;
    }
    // A settings change made as the page makes it: one step.
    void editSettings()
    {
        CommSettings changed = m_window->document()->settings();
        // The sum is computed as int and cast back to 16 bits, so 60 becomes 61 and 65535 would
        // wrap to 0. Either way the value differs from the old one, which leaves something to
        // save.
        changed.uploadPeriod = quint16(changed.uploadPeriod + 1);
        DocumentSteps::changeSettings(*m_window->document(), changed, QStringLiteral("edit"), 0);
    }

    // Declared ahead of m_window, and members are destroyed in reverse order, so this outlives the
    // window.
    PromptTestMode m_prompt;
    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
};

void TestFileCommands::init()
{
    // Set before the window is built, so that whatever the window asks from its construction on
    // goes to the test and does not wait for a user.
    Prompt::setTestMode(true);
    m_window = std::make_unique<MainWindow>();
}

void TestFileCommands::shortcuts_data()
{
    QTest::addColumn<QString>("name");
    // The standard key travels as a plain int and is cast back to QKeySequence::StandardKey in
    // shortcuts().
    QTest::addColumn<int>("key");
    QTest::addColumn<QKeySequence>("otherwise"); // where the platform has no key for the command
    // An empty fallback means that the platform has to supply a key: without one, the check in
    // shortcuts() that the shortcut is not empty fails. Only Save As and Quit carry a fallback.
    QTest::newRow("新建") << "NNew" << int(QKeySequence::New) << QKeySequence();
    QTest::newRow("打开") << "NOpen" << int(QKeySequence::Open) << QKeySequence();
    QTest::newRow("保存") << "NSave" << int(QKeySequence::Save) << QKeySequence();
    QTest::newRow("另存为") << "NSaveas" << int(QKeySequence::SaveAs) << QKeySequence(QStringLiteral("Ctrl+Shift+S"));
    QTest::newRow("退出") << "NExit" << int(QKeySequence::Quit) << QKeySequence(QStringLiteral("Ctrl+Q"));
}

void TestFileCommands::shortcuts()
{
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(QKeySequence, otherwise);
    auto* item = m_window->findChild<QAction*>(name);
    QVERIFY2(item, qPrintable(name));
    QVERIFY(!item->shortcut().isEmpty());
    // Expects the first of the platform's bindings, or the row's fallback when the list is empty:
    // where Quit has no binding, the expected key is Ctrl+Q.
    QCOMPARE(item->shortcut(), QKeySequence::keyBindings(QKeySequence::StandardKey(key)).value(0, otherwise));
    // In the file menu, which shows it beside the caption, and held by no other action of the window (the key
    // would then do nothing).
    QVERIFY(control<QMenu>(m_window.get(), "N1")->actions().contains(item));
    // The other actions are searched through shortcuts(), not shortcut(), so a clash with a
    // secondary key is found as well.
    for (const QAction* other : m_window->findChildren<QAction*>())
        QVERIFY2(other == item || !other->shortcuts().contains(item->shortcut()), qPrintable(other->objectName()));
}

void TestFileCommands::ctrlSSavesAfterAnEdit()
{
    const QString file = path(QStringLiteral("keys.cloudv22"));
    QVERIFY(writeProjectFile(file, sampleProject(), nullptr));
    QVERIFY(m_window->openProject(file));
    m_window->show();
    m_window->activateWindow();
    // Qt matches a window's shortcuts only while that window is active, so a key sent before this
    // point could be lost and the save would not happen.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    editSettings();
    QVERIFY(m_window->isProjectModified());
    QTest::keyClick(m_window.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!m_window->isProjectModified());
    Project saved;
    // The file is read back from disk, because the cleared modified mark alone would not prove
    // that the edit was written.
    QVERIFY(readProjectFile(file, saved, nullptr));
    QCOMPARE(saved.settings.uploadPeriod, quint16(61));
    QVERIFY(Prompt::takeFileDialogs().isEmpty()); // a project with a file saves without asking
}

void TestFileCommands::filtersInTheInterfaceLanguage()
{
    DeviceWindow w;
    freshPrompt();
    // Drops whatever was recorded up to here, so that the count below covers only the dialogs
    // opened by this test.
    Prompt::takeFileDialogs();
    // Every file dialog of the window, each cancelled (nothing queued).
    for (const char* name : {"NNew", "NOpen", "NSave", "NSaveas", "NExport", "actionImportPointTable",
                             "actionExportPointTable", "actionExportReport"})
        control<QAction>(&w.window, name)->trigger();
    w.window.transcriptPane()->saveButton()->click();
    const QList<Prompt::FileDialogShown> dialogs = Prompt::takeFileDialogs();
    // Eight actions and the transcript's save button. The list follows the order of triggering, so
    // index 1 below is NOpen, the second name in the loop; reordering the names moves it.
    QCOMPARE(dialogs.size(), 9);
    // "Description|*.ext|…": each description is Chinese (a file type may keep its own name, as "PDF").
    const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    for (const Prompt::FileDialogShown& dialog : dialogs) {
        const QStringList parts = dialog.filter.split(QLatin1Char('|'));
        // Descriptions and patterns alternate, so "工程文件|*.cloudv22" gives two parts. An odd count
        // ends the test here, before parts.at(i + 1) could run past the end.
        QVERIFY2(parts.size() >= 2 && parts.size() % 2 == 0, qPrintable(dialog.filter));
        for (int i = 0; i < parts.size(); i += 2) {
            QVERIFY2(parts.at(i).contains(chinese), qPrintable(dialog.title + QLatin1Char(' ') + dialog.filter));
            QVERIFY2(parts.at(i + 1).startsWith(QStringLiteral("*.")), qPrintable(dialog.filter));
        }
    }
    // 打开 offers the JSON form beside the project file.
    QVERIFY(dialogs.at(1).filter.contains(QStringLiteral("*.json")));
    QVERIFY(dialogs.at(1).filter.contains(QStringLiteral("*.cloudv22")));
}

void TestFileCommands::suggestedNames_data()
{
    QTest::addColumn<QString>("project"); // the project's file, empty for none
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("suggested");
    // The rows fix one pattern: a suggestion takes the base name of the open file, and its
    // extension from what the command writes. Save As keeps the form the project already has.
    QTest::newRow("save as") << "plant7.cloudv22"
                             << "NSaveas"
                             << "plant7.cloudv22";
    QTest::newRow("save as, JSON form") << "plant7.json"
                                        << "NSaveas"
                                        << "plant7.json";
    QTest::newRow("first save") << ""
                                << "NSave"
                                << "新工程.cloudv22";
    QTest::newRow("save as, no file yet") << ""
                                          << "NSaveas"
                                          << "新工程.cloudv22";
    // A new project does not borrow the name of the one that is open: plant7 is left out here.
    QTest::newRow("new") << "plant7.cloudv22"
                         << "NNew"
                         << "新工程.cloudv22";
    QTest::newRow("cloud workbook") << "plant7.cloudv22"
                                    << "NExport"
                                    << "plant7-云平台变量.xlsx";
    // Without a project file both the base name and the dash after it go, leaving "云平台变量.xlsx"
    // where the row above has "plant7-云平台变量.xlsx".
    QTest::newRow("cloud workbook, no file") << ""
                                             << "excel2"
                                             << "云平台变量.xlsx";
    QTest::newRow("point table") << "plant7.cloudv22"
                                 << "actionExportPointTable"
                                 << "plant7-变量表.xlsx";
    // The project's own extension is dropped before the ending is added: plant7.json gives
    // plant7-调试报告.pdf, not plant7.json-调试报告.pdf.
    QTest::newRow("report") << "plant7.json"
                            << "actionExportReport"
                            << "plant7-调试报告.pdf";
}

void TestFileCommands::suggestedNames()
{
    QFETCH(QString, project);
    QFETCH(QString, item);
    QFETCH(QString, suggested);
    DeviceWindow w;
    freshPrompt();
    if (!project.isEmpty()) {
        QVERIFY(saveProject(path(project), sampleProject(), nullptr));
        QVERIFY(w.window.openProject(path(project)));
    }
    // Cleared after the project is opened, so that the single dialog counted below is the
    // command's own. No file name is queued, so that dialog is cancelled and nothing is written.
    Prompt::takeFileDialogs();
    w.window.findChild<QAction*>(item)->trigger();
    const QList<Prompt::FileDialogShown> dialogs = Prompt::takeFileDialogs();
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(dialogs.first().suggestedName, suggested);
}

void TestFileCommands::openTheJsonForm()
{
    const QString json = path(QStringLiteral("site.json"));
    const Project expected = sampleProject();
    QVERIFY(saveProject(json, expected, nullptr));
    // The name has to be queued before the action is triggered, since the dialog takes its answer
    // while trigger() is still running.
    Prompt::queueFileName(json);
    action("NOpen")->trigger();
    QVERIFY2(Prompt::takeMessages().isEmpty(), "no message");
    QCOMPARE(m_window->projectPath(), json);
    QCOMPARE(encodeProjectFile(m_window->project()), encodeProjectFile(expected));
    // The baud box and the variable list show that the pages were refreshed from the loaded
    // project; the byte comparison above looks only at the project the window holds.
    QCOMPARE(control<QComboBox>(m_window.get(), "ComboBoxBaud")->currentText(), QStringLiteral("19200"));
    QCOMPARE(m_window->variablePage()->findChild<QAbstractItemView*>()->model()->rowCount(), 2);
    QVERIFY(!m_window->isProjectModified());
    QVERIFY(shownTitle(m_window.get()).contains(QStringLiteral("site.json")));
}

void TestFileCommands::saveKeepsTheJsonForm()
{
    const QString json = path(QStringLiteral("keep.json"));
    QVERIFY(saveProject(json, sampleProject(), nullptr));
    QVERIFY(m_window->openProject(json));
    editSettings();
    action("NSave")->trigger();
    QVERIFY(!m_window->isProjectModified());
    QCOMPARE(m_window->projectPath(), json);
    // Still the readable form, never the project file's bytes, and it holds the edit.
    QFile file(json);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Leading white space is trimmed first, so the check depends on the opening brace and not on
    // how the text is laid out.
    QVERIFY(file.readAll().trimmed().startsWith('{'));
    Project read;
    QVERIFY(loadProject(json, read, nullptr));
    QCOMPARE(encodeProjectFile(read), encodeProjectFile(m_window->project()));
    // Save As a name without an extension: the form the dialog offers first, the project's own (JSON); the
    // project file when its name says so.
    Prompt::queueFileName(path(QStringLiteral("copy")));
    // This case has to come while the project is still JSON: the next Save As turns it into a
    // .cloudv22 project, and a name without an extension would then follow that form.
    action("NSaveas")->trigger();
    QCOMPARE(m_window->projectPath(), path(QStringLiteral("copy.json")));
    QVERIFY(loadProject(m_window->projectPath(), read, nullptr));
    QCOMPARE(encodeProjectFile(read), encodeProjectFile(m_window->project()));
    Prompt::queueFileName(path(QStringLiteral("copy.cloudv22")));
    action("NSaveas")->trigger();
    QCOMPARE(m_window->projectPath(), path(QStringLiteral("copy.cloudv22")));
    QVERIFY(readProjectFile(m_window->projectPath(), read, nullptr));
    QCOMPARE(encodeProjectFile(read), encodeProjectFile(m_window->project()));
}

void TestFileCommands::saveAsOffersTheProjectsForm_data()
{
    QTest::addColumn<QString>("project"); // the project's file, empty for none
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("chosenFilter");
    QTest::addColumn<QString>("suggested");
    QTest::newRow("save as, JSON form") << "plant7.json"
                                        << "NSaveas"
                                        << "工程的JSON形式|*.json"
                                        << "plant7.json";
    QTest::newRow("save as, project file") << "plant7.cloudv22"
                                           << "NSaveas"
                                           << "工程文件|*.cloudv22"
                                           << "plant7.cloudv22";
    // With no file there is no form to keep, so the project file is the default, for Save As as
    // for a first save.
    QTest::newRow("save as, no file yet") << ""
                                          << "NSaveas"
                                          << "工程文件|*.cloudv22"
                                          << "新工程.cloudv22";
    QTest::newRow("first save") << ""
                                << "NSave"
                                << "工程文件|*.cloudv22"
                                << "新工程.cloudv22";
}

// Save As opens on the filter of the form the project has, its suggestion with that form's extension, and
// offers the other form beside it.
void TestFileCommands::saveAsOffersTheProjectsForm()
{
    QFETCH(QString, project);
    QFETCH(QString, item);
    QFETCH(QString, chosenFilter);
    QFETCH(QString, suggested);
    if (!project.isEmpty()) {
        QVERIFY(saveProject(path(project), sampleProject(), nullptr));
        QVERIFY(m_window->openProject(path(project)));
    }
    Prompt::takeFileDialogs();
    // The temporary byte array lives until the end of this whole statement, so the pointer stays
    // valid during the lookup. Kept in a variable beyond this line, it would dangle.
    action(item.toLatin1().constData())->trigger();
    const QList<Prompt::FileDialogShown> dialogs = Prompt::takeFileDialogs();
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(dialogs.first().chosenFilter, chosenFilter);
    QCOMPARE(dialogs.first().suggestedName, suggested);
    // Ties the two columns together: section() takes what follows "*.", so "工程的JSON形式|*.json"
    // gives "json", which must equal the suffix of the suggested plant7.json.
    QCOMPARE(QFileInfo(dialogs.first().suggestedName).suffix(), chosenFilter.section(QStringLiteral("*."), 1));
    QVERIFY(dialogs.first().filter.contains(QStringLiteral("*.cloudv22")));
    QVERIFY(dialogs.first().filter.contains(QStringLiteral("*.json")));
}

void TestFileCommands::damagedJsonChangesNothing()
{
    const QString json = path(QStringLiteral("bad.json"));
    QFile file(json);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Well-formed JSON, so the refusal has to come from the value 300 and not from the syntax; the
    // message must then name the field by its path, variables[0].station.
    file.write(R"({"protocol": 0, "variables": [{"station": 300}]})");
    // Closing writes out the buffered bytes; before that, openProject could find an empty file and
    // fail for another reason.
    file.close();
    ::addVariables(*m_window, 3, QStringLiteral("K"));
    // Taken after three variables were added, so the window holds something that a half-applied
    // load would visibly change.
    const QByteArray before = encodeProjectFile(m_window->project());
    QVERIFY(!m_window->openProject(json));
    const QList<Prompt::Shown> shown = Prompt::takeMessages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().caption, QStringLiteral("打开文件失败！"));
    QVERIFY2(shown.first().text.contains(QStringLiteral("variables[0].station")), qPrintable(shown.first().text));
    QCOMPARE(encodeProjectFile(m_window->project()), before);
    // The window had no file before, and the failed open must not leave one behind: Save writes to
    // the project's path without asking, so it would overwrite bad.json.
    QVERIFY(m_window->projectPath().isEmpty());
}

DTUCONF_TEST_MAIN(TestFileCommands)
#include "tst_FileCommands.moc"
