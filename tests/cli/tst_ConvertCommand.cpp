// SPDX-License-Identifier: MIT
#include "CliRun.h"
#include "ProjectSamples.h"
#include "ReadOnlyFile.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "project/ProjectFile.h"
#include "project/ProjectJson.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

namespace {

using T = VariableRecord::Text;

// A project with Chinese texts everywhere and stray bytes behind the NULs, as files of the unit's tool hold.
Project chineseProject(int protocol)
{
    // The second argument has to cover the three slots that the loop below fills.
    Project project = ProjectSamples::project(protocol, 3);
    for (int i = 0; i < 3; ++i) {
        VariableRecord& r = project.table.slot(i);
        // The filler goes in before setText: the text is then written over its start, and 0x5A
        // stays behind it. Filling afterwards would wipe out the text.
        std::memset(r.unitText, '\x5A', sizeof r.unitText);
        ProjectSamples::setText(r, T::UnitText, QStringLiteral("千瓦时"));
        ProjectSamples::setText(r, T::PeriodText, QStringLiteral("十五"));
        ProjectSamples::setText(r, T::OutMaxText, QStringLiteral("一百"));
    }
    return project;
}

// A decoding error marks the running test as failed but does not leave it: qFail returns, and the
// caller goes on with whatever the decoder left in the project.
Project decodeFile(const QString& path)
{
    Project project;
    QString error;
    // QVERIFY expands to a plain return and so cannot stand in a function that returns a Project;
    // qFail records the failure without one.
    if (!decodeProjectFile(TestFiles::read(path), project, &error))
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
    return project;
}

} // namespace

// Each test makes its own temporary folder, runs the command through CliRun and looks at the exit
// code, the two output streams and the files left behind. No test or data row sees the files of
// another.
class TestConvertCommand : public QObject
{
    Q_OBJECT

private slots:
    void roundTripKeepsEveryMeaningfulByte_data()
    {
        QTest::addColumn<int>("protocol");
        for (int p = 0; p <= 4; ++p)
            QTest::addRow("protocol %d", p) << p;
    }

    // Goes from binary to JSON, back to binary and to JSON once more. The two binaries are
    // compared by size and decoded meaning, not byte for byte, because chineseProject plants
    // filler behind a text that carries no meaning.
    void roundTripKeepsEveryMeaningfulByte()
    {
        QFETCH(int, protocol);
        QTemporaryDir dir;
        // The Chinese file names put characters outside ASCII into an input path and an output
        // path as well as into the contents.
        const QString original = dir.filePath(QStringLiteral("原始.cloudv22"));
        const QString json = dir.filePath(QStringLiteral("工程.json"));
        const QString back = dir.filePath(QStringLiteral("back.cloudv22"));
        const Project project = chineseProject(protocol);
        QVERIFY(TestFiles::write(original, encodeProjectFile(project)));

        // No option names a format or a direction; the extensions of the two paths alone tell the
        // command what to do.
        const CliRun toJson({QStringLiteral("convert"), original, json});
        QVERIFY2(toJson.code == 0, toJson.err.constData());
        QVERIFY(toJson.err.isEmpty());
        QVERIFY(TestFiles::read(json).contains("千瓦时"));
        const CliRun toFile({QStringLiteral("convert"), json, back});
        QVERIFY2(toFile.code == 0, toFile.err.constData());

        QCOMPARE(TestFiles::read(back).size(), TestFiles::read(original).size());
        const QString difference = ProjectSamples::meaningDifference(decodeFile(original), decodeFile(back));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        // The JSON form is a fixed point.
        const QString again = dir.filePath(QStringLiteral("again.json"));
        // This JSON comes from the second binary, the first one from the original. Equal bytes
        // show that nothing the JSON form holds was lost or reordered on the way.
        QCOMPARE(CliRun({QStringLiteral("convert"), back, again}).code, 0);
        QCOMPARE(TestFiles::read(again), TestFiles::read(json));
    }

    // Covers extensions in mixed case and conversions whose input and output have the same format.
    // Both same-format runs, a to b and c to d, have to reproduce their input byte for byte.
    void sameFormatAndExtensionCase()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("a.CloudV22"));
        const QString b = dir.filePath(QStringLiteral("b.cloudv22"));
        const QString c = dir.filePath(QStringLiteral("c.JSON"));
        const QString d = dir.filePath(QStringLiteral("d.json"));
        const Project project = chineseProject(1);
        QVERIFY(TestFiles::write(a, encodeProjectFile(project)));
        QCOMPARE(CliRun({QStringLiteral("convert"), a, b}).code, 0);
        // Stricter than the round trip through JSON: here the filler behind the unit text must
        // come through too.
        QCOMPARE(TestFiles::read(b), TestFiles::read(a));
        QCOMPARE(CliRun({QStringLiteral("convert"), b, c}).code, 0);
        QCOMPARE(CliRun({QStringLiteral("convert"), c, d}).code, 0);
        QCOMPARE(TestFiles::read(d), TestFiles::read(c));
    }

    // Exit code 2 stands for a call that is wrong in itself, by its number of arguments or a file
    // extension. Code 1 stands for a well-formed call whose input cannot be read or decoded, or
    // whose output cannot be written.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("args"); // "@" stands for the temporary folder
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("mentions");
        QTest::newRow("no arguments") << QStringList{} << 2 << "缺少参数：IN";
        QTest::newRow("one argument") << QStringList{"@/good.json"} << 2 << "缺少参数：OUT";
        QTest::newRow("three arguments") << QStringList{"@/good.json", "@/a.json", "@/b.json"} << 2 << "参数太多";
        // good.txt holds the same JSON as good.json, so its extension is the sole reason to refuse
        // it.
        QTest::newRow("unknown input type") << QStringList{"@/good.txt", "@/out.json"} << 2 << "good.txt";
        QTest::newRow("unknown output type") << QStringList{"@/good.json", "@/out.cloud"} << 2 << "out.cloud";
        QTest::newRow("missing input") << QStringList{"@/missing.cloudv22", "@/out.json"} << 1 << "missing.cloudv22";
        QTest::newRow("damaged input") << QStringList{"@/short.cloudv22", "@/out.json"} << 1 << "short.cloudv22";
        // The first array element is an empty object and is accepted; the error has to name the
        // second one, which has index 1.
        QTest::newRow("bad JSON value") << QStringList{"@/bad.json", "@/out.cloudv22"} << 1 << "variables[1].varName";
        QTest::newRow("output folder gone") << QStringList{"@/good.json", "@/gone/out.cloudv22"} << 1 << "out.cloudv22";
        // This row and the next write to a read-only file once in each format, so both ways of
        // saving are covered.
        QTest::newRow("output marked read-only") << QStringList{"@/good.json", "@/ro.cloudv22"} << 1 << "ro.cloudv22";
        QTest::newRow("JSON output marked read-only") << QStringList{"@/good.cloudv22", "@/ro.json"} << 1 << "ro.json";
        // The folder's name ends in .json and so passes the check of the extension; the run fails
        // later, with code 1 instead of 2.
        QTest::newRow("output is a folder") << QStringList{"@/good.json", "@/folder.json"} << 1 << "folder.json";
    }

    // Every row gets the same set of files, and its arguments pick from them. That lets the checks
    // at the end look at all four old outputs, whichever one the row aimed at.
    void refusals()
    {
        QFETCH(QStringList, args);
        QTemporaryDir dir;
        // A project that gives nothing but its protocol is valid input. The rows about unwritable
        // outputs rely on this, as they have to get past the reading step.
        QVERIFY(TestFiles::write(dir.filePath("good.json"), R"({"protocol": 1})"));
        QVERIFY(TestFiles::write(dir.filePath("good.txt"), R"({"protocol": 1})"));
        QVERIFY(TestFiles::write(dir.filePath("short.cloudv22"), QByteArray(300, '\0')));
        QVERIFY(
            TestFiles::write(dir.filePath("bad.json"), R"({"variables": [{}, {"varName": "一二三四五六七八九十"}]})"));
        const QByteArray old("an older output");
        QVERIFY(TestFiles::write(dir.filePath("out.json"), old));
        QVERIFY(TestFiles::write(dir.filePath("out.cloudv22"), old));
        QVERIFY(WriteReadOnlyFile(dir.filePath("ro.json"), old));
        QVERIFY(WriteReadOnlyFile(dir.filePath("ro.cloudv22"), old));
        QVERIFY(TestFiles::write(dir.filePath("good.cloudv22"), encodeProjectFile(Project())));
        QVERIFY(QDir(dir.path()).mkdir("folder.json"));
        // The reference is needed because the placeholder is replaced inside the list itself. The
        // row without arguments skips the loop.
        for (QString& a : args)
            a.replace(QLatin1Char('@'), dir.path());

        const CliRun run(QStringList{QStringLiteral("convert")} + args);
        QTEST(run.code, "exitCode");
        // A wrong number of arguments is told with the usage; every other refusal in one line.
        QVERIFY2(run.oneErrorLine() || run.usageFollows("convert IN OUT"), run.err.constData());
        QVERIFY(run.out.isEmpty());
        QFETCH(QString, mentions);
        QVERIFY2(run.reason().contains(mentions), run.err.constData());
        // A failed conversion leaves an existing output as it was.
        QCOMPARE(TestFiles::read(dir.filePath("out.json")), old);
        // The two read-only files below have to keep their contents as well, although the command
        // was pointed straight at them in two of the rows.
        QCOMPARE(TestFiles::read(dir.filePath("out.cloudv22")), old);
        QCOMPARE(TestFiles::read(dir.filePath("ro.json")), old);
        QCOMPARE(TestFiles::read(dir.filePath("ro.cloudv22")), old);
    }

    void helpListsTheCommands()
    {
        const CliRun help({QStringLiteral("help")});
        QCOMPARE(help.code, 0);
        QVERIFY(help.out.contains("convert IN OUT"));
        QVERIFY(help.out.contains("show FILE"));
        // An unknown command and an empty command line both count as wrong calls and give code 2,
        // whereas asking for help succeeds and prints to stdout.
        const CliRun unknown({QStringLiteral("frobnicate")});
        QCOMPARE(unknown.code, 2);
        QVERIFY(unknown.oneErrorLine());
        const CliRun none({});
        QCOMPARE(none.code, 2);
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestConvertCommand)
#include "tst_ConvertCommand.moc"
