// SPDX-License-Identifier: MIT
#include "CliRun.h"
#include "ProjectSamples.h"
#include "TestMain.h"

#include "project/ProjectLoader.h"
#include "table/PointTableFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// `dtuconf-cli table export|import`: the variables out as a point table and back in, settings kept.
class TestTableCommand : public QObject
{
    Q_OBJECT

private slots:
    // All tests share this one directory, so without it none of them could write a file. Since it
    // is shared, a test that relies on a file being absent needs a name no other test uses.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // For projects of every protocol, in both project forms and both table forms: export then import gives
    // the same records field by field and leaves the settings as they were.
    void roundTrip_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<QString>("projectSuffix");
        QTest::addColumn<QString>("tableSuffix");
        // Four rows for each protocol, two project forms times two table forms. A protocol added
        // below ProtocolCount is covered without a change here.
        for (int protocol = 0; protocol < CommSettings::ProtocolCount; ++protocol)
            for (const char* project : {"cloudv22", "json"})
                for (const char* table : {"csv", "xlsx"})
                    QTest::addRow("protocol %d, .%s, .%s", protocol, project, table)
                        << protocol << QString::fromLatin1(project) << QString::fromLatin1(table);
    }

    void roundTrip()
    {
        QFETCH(int, protocol);
        QFETCH(QString, projectSuffix);
        QFETCH(QString, tableSuffix);
        // The number of variables depends on the protocol, 40 for protocol 0 and 42 for protocol
        // 2. The file names repeat from row to row, so an output left over from another protocol
        // would show by its count.
        const Project source = ProjectSamples::editorProject(protocol, 40 + protocol);
        const QString project = path(QStringLiteral("p.") + projectSuffix);
        const QString table = path(QStringLiteral("t.") + tableSuffix);
        const QString out = path(QStringLiteral("out.") + projectSuffix);
        QString error;
        QVERIFY2(saveProject(project, source, &error), qPrintable(error));

        const CliRun exported({"table", "export", project, table});
        QCOMPARE(exported.code, 0);
        // The only output is the table's path and the number of variables written.
        QCOMPARE(exported.outText(), QStringLiteral("%1：%2 个变量\n").arg(table).arg(40 + protocol));
        // The settings come from the project, the variables from the table, and the result goes to
        // the third path, leaving the project file as it was.
        const CliRun imported({"table", "import", project, table, out});
        QVERIFY2(imported.code == 0, imported.err.constData());

        Project result;
        QVERIFY2(loadProject(out, result, &error), qPrintable(error));
        Project expectedSettings = source;
        // With the result's own table put into the copy, the two projects can differ only in their
        // settings. The variables are compared by themselves below, field by field.
        expectedSettings.table = result.table;
        QCOMPARE(ProjectSamples::meaningDifference(expectedSettings, result), QString());
        // The count has to be compared first: the loop runs over the result, so it would pass
        // without looking at anything if the result were empty.
        QCOMPARE(result.table.variableCount(), source.table.variableCount());
        for (int i = 0; i < result.table.variableCount(); ++i)
            QCOMPARE(ProjectSamples::editorFieldDifference(result.table.slot(i), source.table.slot(i)), QString());
    }

    // --append puts the rows behind the variables already there; without it they replace them.
    void appendAndReplace()
    {
        const Project source = ProjectSamples::editorProject(1, 10);
        const QString project = path(QStringLiteral("ten.cloudv22"));
        QString error;
        QVERIFY(saveProject(project, source, &error));
        const QString table = path(QStringLiteral("two.csv"));
        QFile file(table);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Only three of the columns are given, which the import accepts. The text is written as
        // UTF-8 with CR LF line ends.
        file.write(QStringLiteral("变量地址,变量名称,对接名称\r\n4X(D)1,新1,N1\r\n0X5,新2,N2\r\n").toUtf8());
        file.close();

        // The project is named as input and output, so the file is changed in place and the later
        // steps start from 12 variables.
        QCOMPARE(CliRun({"table", "import", project, table, project, "--append"}).code, 0);
        Project appended;
        QVERIFY(loadProject(project, appended, &error));
        QCOMPARE(appended.table.variableCount(), 12);
        // Slot 9 is the last of the ten old variables and must be unmoved; the new rows take slots
        // 10 and 11.
        QCOMPARE(appended.table.slot(9).text(VariableRecord::Text::VarName),
                 source.table.slot(9).text(VariableRecord::Text::VarName));
        QCOMPARE(appended.table.slot(11).text(VariableRecord::Text::VarName), QStringLiteral("新2"));

        // The same rows again clash with the names now there.
        const CliRun again({"table", "import", project, table, project, "--append"});
        QCOMPARE(again.code, 1);
        QVERIFY2(again.errText().contains(QStringLiteral("第2行 第2列（变量名称）：“新1”与现有的第11个变量重复。")),
                 again.err.constData());

        const QString replaced = path(QStringLiteral("replaced.json"));
        // The project holds 12 variables by now, and without --append just the 2 from the table
        // remain. The output is JSON while the input is not, so the form follows the name of the
        // output file.
        QCOMPARE(CliRun({"table", "import", project, table, replaced}).code, 0);
        Project only;
        QVERIFY(loadProject(replaced, only, &error));
        QCOMPARE(only.table.variableCount(), 2);
        QCOMPARE(only.settings.protocol, source.settings.protocol);
    }

    // A refusal lists every faulty cell, one a line, and writes nothing.
    void refusalWritesNothing()
    {
        const QString project = path(QStringLiteral("r.cloudv22"));
        QString error;
        QVERIFY(saveProject(project, ProjectSamples::editorProject(0, 1), &error));
        const QString table = path(QStringLiteral("bad.csv"));
        QFile file(table);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("变量地址,变量名称,对接名称\r\n5X1,a,A\r\n4X2,,B-\r\n").toUtf8());
        file.close();
        const QString out = path(QStringLiteral("never.cloudv22"));
        const CliRun run({"table", "import", project, table, out});
        QCOMPARE(run.code, 1);
        QVERIFY(run.out.isEmpty());
        const QStringList lines = run.errText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // One heading and three cells make four lines. They come in file order, row by row and
        // from left to right, and the first fault does not end the search.
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines.at(0).contains(QStringLiteral("没有导入任何变量")));
        QVERIFY(lines.at(1).contains(QStringLiteral("第2行 第1列（变量地址）")));
        QVERIFY(lines.at(2).contains(QStringLiteral("第3行 第2列（变量名称）")));
        QVERIFY(lines.at(3).contains(QStringLiteral("第3行 第3列（对接名称）")));
        // Only this test uses the name, so the file can exist only if the refused import wrote it.
        QVERIFY(!QFile::exists(out));
    }

    void wrongCommandLines_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        // A leading @ marks a file name that wrongCommandLines turns into a path in the shared
        // directory; the other words are passed as they stand.
        QTest::newRow("nothing") << QStringList{"table"} << 2;
        QTest::newRow("unknown action") << QStringList{"table", "print", "@p.cloudv22"} << 2;
        QTest::newRow("export without the table") << QStringList{"table", "export", "@p.cloudv22"} << 2;
        QTest::newRow("export with --append")
            << QStringList{"table", "export", "@p.cloudv22", "@t.csv", "--append"} << 2;
        QTest::newRow("import without OUT_PROJECT") << QStringList{"table", "import", "@p.cloudv22", "@t.csv"} << 2;
        QTest::newRow("unknown option") << QStringList{"table", "export", "@p.cloudv22", "@t.csv", "--sheet"} << 2;
        QTest::newRow("table of no known form") << QStringList{"table", "export", "@p.cloudv22", "@t.txt"} << 2;
        // xlsx is a form for tables and not for projects, so it is refused as an output project
        // from the name alone, with the code of a wrong command line.
        QTest::newRow("OUT_PROJECT of no known form")
            << QStringList{"table", "import", "@p.cloudv22", "@t.csv", "@out.xlsx"} << 2;
        // These last two command lines are well formed and fail on a file that is not there, hence
        // 1 and not 2.
        QTest::newRow("project missing") << QStringList{"table", "export", "@missing.cloudv22", "@t.csv"} << 1;
        QTest::newRow("table missing") << QStringList{"table", "import", "@p.cloudv22", "@missing.csv", "@o.json"} << 1;
    }

    void wrongCommandLines()
    {
        QFETCH(QStringList, args);
        QString error;
        // Saved anew for every row, so that p.cloudv22 exists and the row with the missing table
        // fails on the table and not on the project.
        QVERIFY(saveProject(path(QStringLiteral("p.cloudv22")), ProjectSamples::editorProject(0, 1), &error));
        // QFETCH made a local copy, so the words can be changed in place: "@t.csv" becomes the
        // path of t.csv in the shared directory.
        for (QString& a : args)
            if (a.startsWith(QLatin1Char('@')))
                a = path(a.mid(1));
        const CliRun run(args);
        QTEST(run.code, "code");
        QVERIFY2(run.oneErrorLine() || run.usageFollows("table"), run.err.constData());
        QVERIFY(run.out.isEmpty());
    }

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Lives as long as the test object and deletes the directory with its files when it is
    // destroyed.
    QTemporaryDir m_dir;
};

DTUCONF_TEST_GUILESS_MAIN(TestTableCommand)
#include "tst_TableCommand.moc"
