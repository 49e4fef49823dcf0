// SPDX-License-Identifier: MIT
#include "CliRun.h"
#include "ExportProjects.h"
#include "TestMain.h"

#include "ReadOnlyFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// What `dtuconf-cli export` refuses, and a workbook it cannot write (the cells it writes: tst_ExportCells).
class TestExportCommand : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Not a slot, so QtTest does not run it as a test. It returns the path of the project it
    // wrote, ready for a command line.
    QString writeProject(const QString& name, bool systemVariables)
    {
        return writeOneVariableProject(m_dir.filePath(name), systemVariables);
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("args"); // "@P" stands for a valid project, "@O" for the output path
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("errPart");

        // Exit code 2 stands for a command line that cannot be accepted. The last row has a
        // well-formed one and fails on the project file, which gives 1.
        QTest::newRow("no-arguments") << QStringList{} << 2 << QStringLiteral("缺少参数：FILE");
        QTest::newRow("no-output") << QStringList{QStringLiteral("@P")} << 2 << QStringLiteral("缺少参数：OUT.xlsx");
        QTest::newRow("three-paths") << QStringList{QStringLiteral("@P"), QStringLiteral("@O"), QStringLiteral("x")}
                                     << 2 << QStringLiteral("参数太多");
        QTest::newRow("both-options") << QStringList{QStringLiteral("@P"), QStringLiteral("@O"),
                                                     QStringLiteral("--system-vars"),
                                                     QStringLiteral("--no-system-vars")}
                                      << 2 << QStringLiteral("只能给一个");
        // "--sys" is the beginning of "--system-vars", so this row also shows that shortened
        // options are not accepted.
        QTest::newRow("unknown-option") << QStringList{QStringLiteral("@P"), QStringLiteral("@O"),
                                                       QStringLiteral("--sys")}
                                        << 2 << QStringLiteral("未知选项：--sys");
        QTest::newRow("missing-project") << QStringList{QStringLiteral("nope.cloudv22"), QStringLiteral("@O")} << 1
                                         << QStringLiteral("nope.cloudv22");
    }

    void refusals()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, errPart);

        // The project is valid in every row, so a refusal can come only from the row's own
        // arguments.
        const QString project = writeProject(QStringLiteral("refusals.cloudv22"), true);
        const QString out = m_dir.filePath(QStringLiteral("refused.xlsx"));
        QStringList full{QStringLiteral("export")};
        // Swaps the placeholders for real paths and passes anything else through: the row
        // "three-paths" becomes export, the project, refused.xlsx, x.
        for (const QString& a : args)
            full << (a == QLatin1String("@P") ? project : a == QLatin1String("@O") ? out : a);

        const CliRun r(full);
        QCOMPARE(r.code, code);
        QVERIFY2(r.reason().contains(errPart), qPrintable(r.errText()));
        // Two forms are accepted, since the rows differ: a single error line, or an error followed
        // by the usage of export.
        QVERIFY2(r.oneErrorLine() || r.usageFollows("export"), qPrintable(r.errText()));
        // All rows name the same output path, so a workbook left by one refusal would also fail
        // the rows after it.
        QVERIFY(!QFile::exists(out));
    }

    void unwritableOutputFails_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("readOnly");
        // The parent folder does not exist here; in the next row the target exists with older
        // contents and cannot be overwritten.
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
        // The old contents must be in place before the export runs, as they are compared with the
        // file afterwards.
        if (readOnly)
            QVERIFY(WriteReadOnlyFile(out, old));
        const CliRun r({QStringLiteral("export"), project, out});
        QCOMPARE(r.code, 1);
        // The message shows the path with the platform's separators, so the expected text is
        // converted in the same way.
        QVERIFY2(r.errText().contains(QDir::toNativeSeparators(out)), qPrintable(r.errText()));
        // Exactly one line break means a one-line message, without the usage text.
        QCOMPARE(r.errText().count(QLatin1Char('\n')), 1);
        QVERIFY(r.outText().isEmpty());
        // The export must not create the missing folder to get its file written.
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("no-such-folder"))));
        if (readOnly) {
            // A failed export must leave the old workbook as it was, byte for byte, not emptied or
            // half replaced.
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
