// SPDX-License-Identifier: MIT
#include "AppTestSupport.h"
#include "ProjectSamples.h"
#include "TestMain.h"

#include "app/MainWindow.h"
#include "editing/VariablePage.h"
#include "project/FileBytes.h"
#include "project/ProjectFile.h"
#include "project/VariableRow.h"
#include "ui/common/Prompt.h"

#include <QAbstractItemView>
#include <QAction>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// "文件" → "导出变量表…" and "导入变量表…" in the window: files through the prompt interface, the list
// following the table, a refusal that changes nothing.
class TestPointTableActions : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again for each data row, so all of them
    // start with a new window holding three records.
    void init()
    {
        // Test mode goes on before the window is built and off only after it is destroyed, so a
        // prompt raised at either end still meets test mode.
        Prompt::setTestMode(true);
        m_window = std::make_unique<MainWindow>();
        changeProject(*m_window, [](Project& p) {
            // A record is filled in the slot for new ones first and counted by commitNew after;
            // three rounds give the count of 3 that the tests below rely on.
            for (int i = 0; i < 3; ++i) {
                p.table.slotForNew() = ProjectSamples::editorRecord(i);
                p.table.commitNew();
            }
        });
    }

    void cleanup()
    {
        m_window.reset();
        Prompt::setTestMode(false);
    }

    // Exported, then imported into an empty project: the same records and the same list.
    void exportThenImport_data()
    {
        // The name given to the prompt and the file expected on disk differ when no extension is
        // typed: "table" must become "table.xlsx".
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension: .xlsx") << "table"
                                             << "table.xlsx";
        QTest::newRow("CSV") << "table.csv"
                             << "table.csv";
    }

    void exportThenImport()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        // The answer is queued before the action is triggered, because trigger() runs the whole
        // export before it returns.
        Prompt::queueFileName(m_dir.filePath(typed));
        trigger("actionExportPointTable");
        QCOMPARE(texts(), QStringList{QStringLiteral("变量表导出成功！（3个变量）")});
        QVERIFY(QFileInfo::exists(m_dir.filePath(written)));

        // A copy, not a reference: the next line empties the table in the window, and the imported
        // records are compared with what it held before.
        const VariableTable exported = m_window->project().table;
        changeProject(*m_window, [](Project& p) { p.table.setVariableCount(0); });
        Prompt::queueFileName(m_dir.filePath(written));
        trigger("actionImportPointTable");
        QCOMPARE(texts(), QStringList{QStringLiteral("已导入3个变量，现有3个变量。")}); // empty table: no question
        QCOMPARE(m_window->project().table.variableCount(), 3);
        for (int i = 0; i < 3; ++i) {
            // An empty string means no field differs; otherwise the failure output shows the
            // difference itself.
            QCOMPARE(ProjectSamples::editorFieldDifference(m_window->project().table.slot(i), exported.slot(i)),
                     QString());
            // The list is checked apart from the table, so an import that left the view stale
            // would fail here.
            QCOMPARE(listRow(i), fillVariableRow(exported.slot(i)));
        }
    }

    // With variables in the table the user chooses: replace, append or cancel (the default).
    void importChoice_data()
    {
        // A list rather than one number, so that an empty one can stand for a box closed with no
        // answer. 0 replaces, 1 appends, 2 cancels.
        QTest::addColumn<QList<int>>("answers");
        // The table holds 3 records and the file 1, so replacing leaves 1, appending gives 3 + 1 =
        // 4 and cancelling keeps 3.
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("firstName");
        QTest::newRow("replace") << QList<int>{0} << 1 << QStringLiteral("新");
        QTest::newRow("append") << QList<int>{1} << 4
                                << ProjectSamples::editorRecord(0).text(VariableRecord::Text::VarName);
        QTest::newRow("cancel") << QList<int>{2} << 3
                                << ProjectSamples::editorRecord(0).text(VariableRecord::Text::VarName);
        QTest::newRow("box closed") << QList<int>{} << 3
                                    << ProjectSamples::editorRecord(0).text(VariableRecord::Text::VarName);
    }

    void importChoice()
    {
        QFETCH(QList<int>, answers);
        const QString path = m_dir.filePath(QStringLiteral("one.csv"));
        QVERIFY(FileBytes::writeAtomically(path, QStringLiteral("变量地址,变量名称,对接名称\n4X1,新,N\n").toUtf8(),
                                           nullptr));
        Prompt::queueFileName(path);
        for (int answer : answers)
            Prompt::queueChoice(answer);
        // The encoded project serves as the measure of change, so undo and redo are checked on all
        // that is saved, not only on the table.
        const QByteArray before = encodeProjectFile(m_window->project());
        trigger("actionImportPointTable");
        const QList<Prompt::Shown> shown = Prompt::takeMessages();
        // QVERIFY returns from the test on failure, which keeps first() below from being called on
        // an empty list.
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown.first().icon, Prompt::Icon::Question);
        QVERIFY(shown.first().text.contains(QStringLiteral("现有3个变量")));
        QFETCH(int, count);
        QCOMPARE(m_window->project().table.variableCount(), count);
        QCOMPARE(listRows(), count);
        QFETCH(QString, firstName);
        QCOMPARE(m_window->project().table.slot(0).text(VariableRecord::Text::VarName), firstName);
        // An import is one step: undone, the project saves as before; redone, as imported.
        const QByteArray after = encodeProjectFile(m_window->project());
        QAction* undo = m_window->findChild<QAction*>(QStringLiteral("ActionUndo"));
        // Undo must be enabled exactly when the import changed something. For the cancelled rows
        // this also shows that filling the table in init() left no undo step.
        QCOMPARE(undo->isEnabled(), after != before);
        if (!undo->isEnabled())
            return;
        undo->trigger();
        QCOMPARE(encodeProjectFile(m_window->project()), before);
        QCOMPARE(listRows(), 3);
        m_window->findChild<QAction*>(QStringLiteral("ActionRedo"))->trigger();
        QCOMPARE(encodeProjectFile(m_window->project()), after);
        QCOMPARE(listRows(), count);
    }

    // A refused table lists its faulty cells in an error box and changes nothing.
    void refusalChangesNothing()
    {
        const QString path = m_dir.filePath(QStringLiteral("bad.csv"));
        // One data line with three faults: the address 9X1, an empty name and the name N-.
        QVERIFY(FileBytes::writeAtomically(path, QStringLiteral("变量地址,变量名称,对接名称\n9X1,,N-\n").toUtf8(),
                                           nullptr));
        const VariableTable before = m_window->project().table;
        Prompt::queueFileName(path);
        // Replacing is chosen, so the refusal is tested after the user has already agreed to lose
        // the old records.
        Prompt::queueChoice(0);
        trigger("actionImportPointTable");
        const QList<Prompt::Shown> shown = Prompt::takeMessages();
        // The question comes first and the error box second, hence at(1) below.
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(1).icon, Prompt::Icon::Error);
        const QStringList lines = shown.at(1).text.split(QLatin1Char('\n'));
        // One heading line and one line for each of the three faulty cells. The header counts as
        // row 1, so the data line is reported as row 2.
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines.at(1).startsWith(QStringLiteral("第2行 第1列（变量地址）")));
        QVERIFY(lines.at(2).startsWith(QStringLiteral("第2行 第2列（变量名称）")));
        QVERIFY(lines.at(3).startsWith(QStringLiteral("第2行 第3列（对接名称）")));
        QCOMPARE(m_window->project().table.variableCount(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(ProjectSamples::editorFieldDifference(m_window->project().table.slot(i), before.slot(i)),
                     QString());
        QCOMPARE(listRows(), 3);
    }

    void cancelledDialogsDoNothing()
    {
        // With no file name queued the dialogs count as cancelled. The directory may hold files
        // from earlier tests, so its listing is compared with itself instead of with an empty one.
        const QStringList files = QDir(m_dir.path()).entryList(QDir::Files);
        trigger("actionExportPointTable");
        trigger("actionImportPointTable");
        QVERIFY(Prompt::takeMessages().isEmpty());
        QCOMPARE(m_window->project().table.variableCount(), 3);
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), files);
    }

    void unknownFileTypesAreRefused()
    {
        // A missing extension is completed, but a foreign one is refused, and no file may be left
        // behind.
        Prompt::queueFileName(m_dir.filePath(QStringLiteral("table.txt")));
        trigger("actionExportPointTable");
        const QList<Prompt::Shown> shown = Prompt::takeMessages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().icon, Prompt::Icon::Error);
        QVERIFY(shown.first().text.contains(QStringLiteral(".xlsx")));
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("table.txt"))));
    }

private:
    void trigger(const char* name) { control<QAction>(m_window.get(), name)->trigger(); }

    // Taking the messages also removes them, so a second call returns only what was shown since
    // the first. exportThenImport relies on this to see the import's message alone.
    QStringList texts()
    {
        QStringList list;
        for (const Prompt::Shown& s : Prompt::takeMessages())
            list << s.text;
        return list;
    }

    // Asks the view's model, not the project's table, so the two can be compared.
    int listRows() { return control<QAbstractItemView>(m_window.get(), "ListView1")->model()->rowCount(); }

    QStringList listRow(int row)
    {
        QAbstractItemModel* m = control<QAbstractItemView>(m_window.get(), "ListView1")->model();
        QStringList cells;
        for (int c = 0; c < m->columnCount(); ++c)
            cells << m->data(m->index(row, c)).toString();
        return cells;
    }

    // Belongs to the test object and not to a single test: files stay from one test to the next
    // and are removed when the object is destroyed.
    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
};

DTUCONF_TEST_MAIN(TestPointTableActions)
#include "tst_PointTableActions.moc"
