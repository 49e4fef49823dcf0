// SPDX-License-Identifier: MIT
#include "CliRun.h"
#include "ExportProjects.h"
#include "TestMain.h"

#include "XlsxCells.h"

#include <QTemporaryDir>
#include <QTest>

// The cells `dtuconf-cli export` writes, as another reader sees them.
class TestExportCells : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs no test function if this check fails, so the rows below can rely on the folder.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // The file's "系统参数" flag decides unless an option overrides it.
    void systemRows_data()
    {
        QTest::addColumn<bool>("fileFlag");
        // A null string means that no option goes on the command line, so the file's flag decides
        // alone.
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("expectSystem");

        QTest::newRow("flag-off") << false << QString() << false;
        QTest::newRow("flag-on") << true << QString() << true;
        QTest::newRow("flag-off-forced-on") << false << QStringLiteral("--system-vars") << true;
        QTest::newRow("flag-on-forced-off") << true << QStringLiteral("--no-system-vars") << false;
        // This row's name matters: systemRows() looks for the ending "repeated-option" and then
        // passes the option a second time, after the paths.
        QTest::newRow("flag-on-repeated-option") << true << QStringLiteral("--system-vars") << true;
    }

    void systemRows()
    {
        QFETCH(bool, fileFlag);
        QFETCH(QString, option);
        QFETCH(bool, expectSystem);

        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        // Both file names come from the row's tag, so no row reads a workbook that another row
        // left in the shared folder.
        const QString project = writeOneVariableProject(m_dir.filePath(tag + QStringLiteral(".cloudv22")), fileFlag);
        const QString out = m_dir.filePath(tag + QStringLiteral(".xlsx"));
        QStringList args{QStringLiteral("export")};
        // Options may stand before the paths as well as after them.
        if (!option.isEmpty())
            args << option;
        args << project << out;
        if (tag.endsWith(QLatin1String("repeated-option")))
            args << option;

        const CliRun r(args);
        QVERIFY2(r.code == 0, qPrintable(r.errText()));
        QVERIFY(r.errText().isEmpty());
        QVERIFY(r.outText().contains(out));

        XlsxCells cells;
        QString error;
        QVERIFY2(XlsxCells::read(out, &cells, &error), qPrintable(error));
        // Keys are {row, column}, counted from 1: row 1 holds the headings and row 2 the project's
        // one variable.
        QCOMPARE(cells.cells.value({1, 1}).value.toString(), QStringLiteral("变量ID"));
        QCOMPARE(cells.cells.value({2, 2}).value.toString(), QStringLiteral("流量"));
        QCOMPARE(cells.cells.value({2, 4}).value.toString(), QStringLiteral("整数"));
        // System variables follow in rows 3 to 11, nine in all. Checking the first and the last
        // row shows whether the block is there.
        QCOMPARE(cells.cells.contains({3, 1}), expectSystem);
        QCOMPARE(cells.cells.contains({11, 1}), expectSystem);
        // Row 12 stays empty in both cases: 1 heading + 1 variable + 9 system rows = 11.
        QVERIFY(!cells.cells.contains({12, 1}));
        if (expectSystem) {
            QCOMPARE(cells.cells.value({3, 1}).value.toString(), QStringLiteral("1"));
            QCOMPARE(cells.cells.value({3, 3}).value.toString(), QStringLiteral("reboot"));
            QCOMPARE(cells.cells.value({11, 3}).value.toString(), QStringLiteral("remotepw"));
        }
    }

private:
    QTemporaryDir m_dir;
};

DTUCONF_TEST_GUILESS_MAIN(TestExportCells)
#include "tst_ExportCells.moc"
