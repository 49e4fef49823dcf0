// SPDX-License-Identifier: MIT
#include "GbkBytes.h"
#include "ProjectSamples.h"
#include "ReadOnlyFile.h"
#include "TestMain.h"

#include "export/TextWorkbook.h"
#include "project/Cp936.h"
#include "project/FileBytes.h"
#include "project/VariableRow.h"
#include "table/PointTableColumns.h"
#include "table/PointTableFile.h"
#include "table/PointTableRows.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

using T = VariableRecord::Text;

// Tests that point tables survive being written to CSV or .xlsx and imported again, and that
// unusable files are refused with a precise message. The import has two levels of failure: it
// returns false with an error when the file cannot be read as a sheet, and returns true with
// entries in result.problems when the sheet was read but its header or rows are wrong. Tests
// therefore check the return value first and accepted() second. Most inputs are built from
// csvHeader() and csvRow(), written to a temporary directory and then imported.
QString csvRow(const QString& name, const QString& bind)
{
    // The name is field 6 and the bind name field 7, the columns that the expected messages cite.
    // Neither is quoted here, so a caller that wants a comma or a line break inside a field passes
    // the quotation marks too. Giving both values to one arg() call keeps a "%2" inside a name
    // from being replaced.
    return QStringLiteral("1,有符号16位,4X(D)1,0,NULL,%1,%2,,只读,不启用,不存储,,不启用,NULL,NULL,NULL,NULL,NULL\r\n")
        .arg(name, bind);
}

// The header takes row 1 of the sheet, so the first csvRow() after it is reported as row 2.
QString csvHeader()
{
    return variableListHeaders().join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

} // namespace

// Point tables written and read back (the cells another reader sees: tst_PointTableCells).
class TestPointTableFile : public QObject
{
    Q_OBJECT

private slots:
    // If the directory cannot be created, this failure keeps QtTest from running the test
    // functions, which all would write or read there or depend on the same setup.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Written as CSV or .xlsx and read back: the same records, field by field.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("CSV") << "t.csv";
        QTest::newRow(".xlsx") << "t.xlsx";
        // The extension chooses the format, and its case must not matter.
        QTest::newRow("upper-case extension") << "T.XLSX";
    }

    void roundTrip()
    {
        QFETCH(QString, name);
        // A full table of 128 variables, so the largest allowed import is covered as well.
        const Project source = ProjectSamples::editorProject(0, VariableTable::Capacity);
        const QString path = m_dir.filePath(name);
        QString error;
        QVERIFY2(writePointTableFile(path, source.table, &error), qPrintable(error));
        PointTableImport result;
        QVERIFY2(importPointTableFile(path, nullptr, &result, &error), qPrintable(error));
        QVERIFY2(result.accepted(), qPrintable(result.problems.join('\n')));
        // The sizes are compared before the loop, which uses one index for both the records and
        // the slots.
        QCOMPARE(result.records.size(), source.table.variableCount());
        for (int i = 0; i < result.records.size(); ++i)
            QCOMPARE(ProjectSamples::editorFieldDifference(result.records.at(i), source.table.slot(i)), QString());
    }

    void libreOfficeWorkbookImports()
    {
        PointTableImport result;
        QString error;
        QVERIFY2(importPointTableFile(QStringLiteral(DTUCONF_SOURCE_DIR "/tests/core/table/fixtures/libreoffice.xlsx"),
                                      nullptr, &result, &error),
                 qPrintable(error));
        QVERIFY2(result.accepted(), qPrintable(result.problems.join('\n')));
        QCOMPARE(result.records.size(), 4);
        // Each record is turned back into the list's own texts and column order, so the comparison
        // does not depend on how the workbook arranges its columns. The second row has scaling
        // switched on and shows 4, 20, 0 and 1.6 where the others show NULL.
        QStringList rows;
        for (const VariableRecord& r : result.records)
            rows << fillVariableRow(r).join(QLatin1Char('|'));
        QCOMPARE(
            rows,
            (QStringList{
                QStringLiteral("1|10进制浮点数|4X(D)100|2|低位前高位后|温度|T1|℃|只读|不启用|存储|10分钟|不启用|NULL|"
                               "NULL|NULL|NULL|NULL"),
                QStringLiteral("2|无符号16位|3X(D)0|1|NULL|压力|P1|kPa|只读|不启用|不存储||启用|4|20|0|1.6|浮点数"),
                QStringLiteral("3|位变量|0X(M)7|0|NULL|运行|Run||读写|启用|不存储||不启用|NULL|NULL|NULL|NULL|NULL"),
                QStringLiteral("255|有符号32位|4X(D)65535|0|高位前低位后|计数|C1|次|读写|不启用|存储|5分钟|不启用|NULL|"
                               "NULL|NULL|NULL|NULL"),
            }));
    }

    // A spreadsheet program's "CSV" in code page 936 reads as Chinese text.
    void gbkCsvImports()
    {
        // Nothing tells the importer the encoding; other tests here pass UTF-8 under the same
        // extension, so it has to find out from the bytes.
        const QString path = m_dir.filePath(QStringLiteral("gbk.csv"));
        QVERIFY(
            FileBytes::writeAtomically(path, GbkBytes(csvHeader() + csvRow(QStringLiteral("温度"), "T1")), nullptr));
        PointTableImport result;
        QString error;
        QVERIFY2(importPointTableFile(path, nullptr, &result, &error), qPrintable(error));
        QVERIFY2(result.accepted(), qPrintable(result.problems.join('\n')));
        QCOMPARE(result.records.first().text(T::VarName), QStringLiteral("温度"));
    }

    // Files that reach the checks of the rows: the first problem names the right row and column.
    void refusedFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        // Row 2 is valid and row 3 holds six Chinese characters, 6 × 2 = 12 bytes against the
        // limit of 10. The limit counts encoded bytes, not characters.
        QTest::newRow("GBK CSV with a name too long")
            << "gbk.csv"
            << GbkBytes(csvHeader() + csvRow(QStringLiteral("温度"), "T1") +
                        csvRow(QStringLiteral("一二三四五六"), "T2"))
            << QStringLiteral("第3行 第6列（变量名称）：太长：最多10字节（一个汉字占2字节），现有12字节。");
        // The line break is inside quotation marks, so it belongs to the name and the record still
        // counts as row 2. The bind name T-2 in the next record is a fault as well, but the
        // problem in the earlier row must come first.
        QTest::newRow("CSV with a quoted comma and a line break in a name")
            << "quoted.csv"
            << (csvHeader() + csvRow(QStringLiteral("\"温度,\r\n一\""), "T1") +
                csvRow(QStringLiteral("\"a,b\""), "T-2"))
                   .toUtf8()
            << QStringLiteral("第2行 第6列（变量名称）：不能含有换行符、制表符等控制字符。");
        // One row more than the capacity of 128. The names and bind names all differ, so a
        // repeated name cannot become the first problem instead.
        QString many = csvHeader();
        for (int i = 0; i < 129; ++i)
            many += csvRow(QStringLiteral("v%1").arg(i), QStringLiteral("b%1").arg(i));
        QTest::newRow("129 rows") << "many.csv" << many.toUtf8() << QStringLiteral("表格中有129个变量，最多128个。");
    }

    void refusedFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        const QString path = m_dir.filePath(name);
        QVERIFY(FileBytes::writeAtomically(path, bytes, nullptr));
        PointTableImport result;
        QString error;
        // The import itself succeeds here: the file is a readable sheet, and the refusal shows in
        // `result`, not in the return value.
        QVERIFY2(importPointTableFile(path, nullptr, &result, &error), qPrintable(error));
        // Also guards first() below, which must not be called on an empty list.
        QVERIFY(!result.accepted());
        QFETCH(QString, problem);
        QCOMPARE(result.problems.first(), problem);
    }

    // The quoted comma stays in its cell: the row's other fault is found in its own column.
    void quotedCommaKeepsTheColumns()
    {
        const QString path = m_dir.filePath(QStringLiteral("comma.csv"));
        // The name "a,b" is acceptable in itself, so the bind name is the one fault. If the comma
        // split the field, T-2 would move from column 7 to column 8.
        const QByteArray bytes = (csvHeader() + csvRow(QStringLiteral("\"a,b\""), "T-2")).toUtf8();
        QVERIFY(FileBytes::writeAtomically(path, bytes, nullptr));
        PointTableImport result;
        QString error;
        QVERIFY(importPointTableFile(path, nullptr, &result, &error));
        QCOMPARE(result.problems,
                 QStringList{QStringLiteral("第2行 第7列（对接名称）：“T-2”只能含有英文字母和数字，不能含有“-”。")});
    }

    void unknownHeaderInAWorkbook()
    {
        const QString path = m_dir.filePath(QStringLiteral("cloud.xlsx"));
        QString error;
        QVERIFY(writeTextWorkbook(path,
                                  {{QStringLiteral("变量ID"), QStringLiteral("变量名称"), QStringLiteral("对接名称"),
                                    QStringLiteral("变量地址")},
                                   {"0", "a", "A", "4X1"}},
                                  &error));
        PointTableImport result;
        QVERIFY(importPointTableFile(path, nullptr, &result, &error));
        // The whole list is compared, so the unknown header must be the sole problem, with none
        // added for the data row beneath it.
        QCOMPARE(result.problems, QStringList{QStringLiteral("第1行 第1列（变量ID）：未知的列。")});
    }

    // Files that are no sheet at all are refused before any row is looked at, naming the file.
    void unreadableFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow(".xlsx that is not a ZIP archive") << "csv.xlsx" << QByteArray("变量名称,对接名称\r\n") << "ZIP";
        QTest::newRow("CSV in no known encoding") << "bin.csv" << QByteArray("\x81\x20\xFF") << "GBK";
        // The content would pass as CSV, so it is the extension alone that gets this file refused.
        QTest::newRow("neither extension") << "table.txt" << QByteArray("a,b") << ".csv";
    }

    void unreadableFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        const QString path = m_dir.filePath(name);
        QVERIFY(FileBytes::writeAtomically(path, bytes, nullptr));
        PointTableImport result;
        QString error;
        QVERIFY(!importPointTableFile(path, nullptr, &result, &error));
        QFETCH(QString, reason);
        // None of the expected reasons occurs in its own file name, so the name cannot satisfy the
        // check for the reason.
        QVERIFY2(error.contains(reason) && error.contains(name), qPrintable(error));
    }

    // A failed export leaves the previous file as it was.
    void failedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("CSV") << "ro.csv";
        QTest::newRow(".xlsx") << "ro.xlsx";
    }

    void failedWriteKeepsTheOldFile()
    {
        QFETCH(QString, name);
        const QString path = m_dir.filePath(name);
        QVERIFY(WriteReadOnlyFile(path, "old"));
        QString error;
        // The error must name the file and say that it is read-only.
        QVERIFY(!writePointTableFile(path, ProjectSamples::editorProject(0, 2).table, &error));
        QVERIFY2(error.contains(name) && error.contains(QStringLiteral("只读")), qPrintable(error));
        // Reading the file back shows that the failed export neither emptied nor partly overwrote
        // it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old"));
    }

private:
    // Shared by all tests and removed with the object. The name gbk.csv is used by two of them,
    // which works because each writes its file before importing it.
    QTemporaryDir m_dir;
};

DTUCONF_TEST_GUILESS_MAIN(TestPointTableFile)
#include "tst_PointTableFile.moc"
