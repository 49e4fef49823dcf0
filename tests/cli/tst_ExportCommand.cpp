// SPDX-License-Identifier: MIT
#include "CliRun.h"
#include "TestMain.h"

#include "project/ProjectFile.h"

#include "ReadOnlyFile.h"
#include "XlsxCells.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One 3X variable "流量"/F1, so the first cells show that the table reached the workbook.
Project oneVariableProject(bool systemVariables)
{
    // The record is filled in place: r has to be a reference, since setting the fields on a copy
    // would leave the table's new slot untouched. The fields are set before commitNew() takes the
    // row in.
    Project project;
    project.systemVariables = systemVariables;
    VariableRecord& r = project.table.slotForNew();
    r.setRegType(2);
    r.setDataType(4);
    r.setText(VariableRecord::Text::VarName, QStringLiteral("流量"), nullptr);
    r.setText(VariableRecord::Text::BindName, QStringLiteral("F1"), nullptr);
    project.table.commitNew();
    return project;
}

} // namespace

// Runs the export command through CliRun on small projects written into a temporary folder and
// reads the workbook back with XlsxCells. The failing cases check the exit code, the message and
// what is left on disk: 2 stands for a wrong command line, 1 for a file that cannot be read or
// written.
class TestExportCommand : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests and data rows and deleted with the object. Names must therefore not
    // clash: a workbook left by one test would upset another's check that no output exists.
    QTemporaryDir m_dir;

    // Writes the one-variable project under m_dir and returns its full path. A failure ends the
    // whole run through qFatal, because QVERIFY returns without a value and cannot stand in a
    // function that returns a QString.
    QString writeProject(const QString& name, bool systemVariables)
    {
        const QString path = m_dir.filePath(name);
        QString error;
        if (!writeProjectFile(path, oneVariableProject(systemVariables), &error))
            qFatal("%s", qPrintable(error));
        return path;
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // The file's "系统参数" flag decides unless an option overrides it.
    void systemRows_data()
    {
        QTest::addColumn<bool>("fileFlag");
        // An empty string means that no option is passed, so the flag in the file decides.
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("expectSystem");

        QTest::newRow("flag-off") << false << QString() << false;
        QTest::newRow("flag-on") << true << QString() << true;
        QTest::newRow("flag-off-forced-on") << false << QStringLiteral("--system-vars") << true;
        QTest::newRow("flag-on-forced-off") << true << QStringLiteral("--no-system-vars") << false;
        // The same option twice, once before and once after the paths, is accepted; only the two
        // opposite options together are refused, see refusals_data().
        QTest::newRow("flag-on-repeated-option") << true << QStringLiteral("--system-vars") << true;
    }

    void systemRows()
    {
        QFETCH(bool, fileFlag);
        QFETCH(QString, option);
        QFETCH(bool, expectSystem);

        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        // The row's tag names both files, so each row reads a workbook of its own and not one left
        // by the row before.
        const QString project = writeProject(tag + QStringLiteral(".cloudv22"), fileFlag);
        const QString out = m_dir.filePath(tag + QStringLiteral(".xlsx"));
        QStringList args{QStringLiteral("export")};
        // Options may stand before the paths as well as after them.
        if (!option.isEmpty())
            args << option;
        args << project << out;
        // Keyed on the end of the row's tag: renaming that row would silently drop the second
        // option. Its arguments become export --system-vars PROJECT OUT --system-vars.
        if (tag.endsWith(QLatin1String("repeated-option")))
            args << option;

        const CliRun r(args);
        QVERIFY2(r.code == 0, qPrintable(r.errText()));
        QVERIFY(r.errText().isEmpty());
        QVERIFY(r.outText().contains(out));

        XlsxCells cells;
        QString error;
        QVERIFY2(XlsxCells::read(out, &cells, &error), qPrintable(error));
        // Cells are keyed by row and column, both from 1. Row 1 holds the captions and row 2 the
        // project's single variable.
        QCOMPARE(cells.cells.value({1, 1}).value.toString(), QStringLiteral("变量ID"));
        QCOMPARE(cells.cells.value({2, 2}).value.toString(), QStringLiteral("流量"));
        QCOMPARE(cells.cells.value({2, 4}).value.toString(), QStringLiteral("整数"));
        // With one variable in row 2, the system rows fill rows 3 to 11, nine in all. Checking the
        // first and the last of them, and that row 12 is empty in either case, pins their number.
        QCOMPARE(cells.cells.contains({3, 1}), expectSystem);
        QCOMPARE(cells.cells.contains({11, 1}), expectSystem);
        QVERIFY(!cells.cells.contains({12, 1}));
        if (expectSystem) {
            // The ID column reads 1 at the first system row. The names in the first and last rows
            // pin the order as well as the count.
            QCOMPARE(cells.cells.value({3, 1}).value.toString(), QStringLiteral("1"));
            QCOMPARE(cells.cells.value({3, 3}).value.toString(), QStringLiteral("reboot"));
            QCOMPARE(cells.cells.value({11, 3}).value.toString(), QStringLiteral("remotepw"));
        }
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("args"); // "@P" stands for a valid project, "@O" for the output path
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("errPart");

        QTest::newRow("no-arguments") << QStringList{} << 2 << QStringLiteral("缺少参数：FILE");
        QTest::newRow("no-output") << QStringList{QStringLiteral("@P")} << 2 << QStringLiteral("缺少参数：OUT.xlsx");
        QTest::newRow("three-paths") << QStringList{QStringLiteral("@P"), QStringLiteral("@O"), QStringLiteral("x")}
                                     << 2 << QStringLiteral("参数太多");
        QTest::newRow("both-options") << QStringList{QStringLiteral("@P"), QStringLiteral("@O"),
                                                     QStringLiteral("--system-vars"),
                                                     QStringLiteral("--no-system-vars")}
                                      << 2 << QStringLiteral("只能给一个");
        QTest::newRow("unknown-option") << QStringList{QStringLiteral("@P"), QStringLiteral("@O"),
                                                       QStringLiteral("--sys")}
                                        << 2 << QStringLiteral("未知选项：--sys");
        // This name is passed on unchanged, without m_dir in front, and the message has to repeat
        // it. The command line itself is well formed, hence 1 and not 2.
        QTest::newRow("missing-project") << QStringList{QStringLiteral("nope.cloudv22"), QStringLiteral("@O")} << 1
                                         << QStringLiteral("nope.cloudv22");
    }

    void refusals()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, errPart);

        const QString project = writeProject(QStringLiteral("refusals.cloudv22"), true);
        const QString out = m_dir.filePath(QStringLiteral("refused.xlsx"));
        QStringList full{QStringLiteral("export")};
        // Only an argument that is exactly @P or @O is replaced; others, such as x or --sys, go
        // through as written.
        for (const QString& a : args)
            full << (a == QLatin1String("@P") ? project : a == QLatin1String("@O") ? out : a);

        const CliRun r(full);
        QCOMPARE(r.code, code);
        QVERIFY2(r.reason().contains(errPart), qPrintable(r.errText()));
        QVERIFY2(r.oneErrorLine() || r.usageFollows("export"), qPrintable(r.errText()));
        // No other test writes refused.xlsx, so finding it here would mean that a refused command
        // had still produced output.
        QVERIFY(!QFile::exists(out));
    }

    void unwritableOutputFails_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("folder gone") << "no-such-folder/out.xlsx" << false;
        QTest::newRow("target marked read-only") << "ro.xlsx" << true;
    }

    void unwritableOutputFails()
    {
        QFETCH(QString, name);
        QFETCH(bool, readOnly);
        const QString project = writeProject(QStringLiteral("unwritable.cloudv22"), true);
        const QString out = m_dir.filePath(name);
        const QByteArray old("an older workbook");
        if (readOnly)
            QVERIFY(WriteReadOnlyFile(out, old));
        const CliRun r({QStringLiteral("export"), project, out});
        QCOMPARE(r.code, 1);
        // The message shows the path with the platform's own separators, so the expected path is
        // converted before the search.
        QVERIFY2(r.errText().contains(QDir::toNativeSeparators(out)), qPrintable(r.errText()));
        QCOMPARE(r.errText().count(QLatin1Char('\n')), 1);
        QVERIFY(r.outText().isEmpty());
        // The export must not create the missing folder on its own.
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("no-such-folder"))));
        // A failed export leaves the older workbook byte for byte as it was, neither emptied nor
        // partly overwritten.
        if (readOnly) {
            QFile f(out);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), old);
        }
    }

    void listedInHelp()
    {
        const CliRun r({QStringLiteral("help")});
        QCOMPARE(r.code, 0);
        QVERIFY(r.outText().contains(QStringLiteral("export [选项] FILE OUT.xlsx")));
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestExportCommand)
#include "tst_ExportCommand.moc"
