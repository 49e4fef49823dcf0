// SPDX-License-Identifier: MIT
#include "TestFiles.h"
#include "TestMain.h"
#include "ZipBuilder.h"

#include "export/TextWorkbook.h"
#include "table/XlsxParts.h"
#include "table/XlsxReader.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Cells of type s refer to these entries by position: 0 is plain text, 1 is split into two
// formatted runs, 2 carries a phonetic hint. The blank closing entry 1 is kept through xml:space,
// so the expected text ends in a blank too. An entry added here moves the first index out of
// range, which refuses_data puts at 3.
const QByteArray sharedStrings =
    R"(<?xml version="1.0" encoding="UTF-8"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
    R"(<si><t>变量名称</t></si>)"
    R"(<si><r><t>温</t></r><r><rPr><b/></rPr><t xml:space="preserve">度 </t></r></si>)"
    R"(<si><t>東京</t><rPh sb="0" eb="2"><t>トウキョウ</t></rPh></si>)"
    R"(</sst>)";

// Wraps the sheet data under test into a whole workbook, so that a test spells out only its rows.
// The strings part can be replaced, as the case with a document type declaration does.
QByteArray workbook(const QByteArray& sheetData, const QByteArray& strings = sharedStrings)
{
    auto parts = WorkbookFrame();
    parts << qMakePair(QByteArray("xl/worksheets/sheet1.xml"), Worksheet(sheetData));
    // The second sheet is a decoy: its text would show up in the compared grid if the reader took
    // the wrong sheet or joined both.
    parts << qMakePair(QByteArray("xl/worksheets/sheet2.xml"),
                       Worksheet(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>second sheet</t></is></c></row>)"));
    parts << qMakePair(QByteArray("xl/sharedStrings.xml"), strings);
    return BuildZip(parts);
}

} // namespace

// The tests hold readXlsx to two outcomes. Either it returns true with the first sheet as a grid
// of texts, or it returns false with a reason in error and leaves the caller's grid as it was.
// Most archives are built in memory; one is a saved fixture and one comes from writeTextWorkbook.
class TestXlsxReader : public QObject
{
    Q_OBJECT

private slots:
    // A workbook saved by LibreOffice Calc: shared strings, numbers as number cells, empty cells left out.
    void readsWhatLibreOfficeSaved()
    {
        TextGrid grid;
        QString error;
        QVERIFY2(
            readXlsx(TestFiles::read(QStringLiteral(DTUCONF_SOURCE_DIR "/tests/core/table/fixtures/libreoffice.xlsx")),
                     &grid, &error),
            qPrintable(error));
        QCOMPARE(grid.size(), 5);
        QCOMPARE(grid.at(0).first(), QStringLiteral("变量名称"));
        // Numbers arrive as text like any other cell, so the types are compared as "2" and "1".
        QCOMPARE(grid.at(2).mid(0, 6),
                 (QStringList{QStringLiteral("压力"), "P1", "3X(D)0", QStringLiteral("无符号16位"), "2", "1"}));
        QCOMPARE(grid.at(2).mid(12, 4), (QStringList{"4", "20", "0", "1.6"}));
        QCOMPARE(grid.at(2).at(10), QString()); // an empty cell between two with values
        QCOMPARE(grid.at(4).at(2), QStringLiteral("4X(D)65535"));
    }

    // What our own writer makes reads back cell for cell.
    void readsWhatTheWriterWrote()
    {
        // The cells are chosen for what could get lost on the way: an empty cell between two
        // others, an empty row, a text that looks like a formula, and a line break.
        const TextGrid rows{{QStringLiteral("变量名称"), "", "1"}, {}, {"a", "=1+1", QStringLiteral("line\nbreak")}};
        // The directory is deleted with this object, so the file has to be read back before the
        // function ends.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.xlsx"));
        QString error;
        QVERIFY2(writeTextWorkbook(path, rows, &error), qPrintable(error));
        TextGrid grid;
        QVERIFY2(readXlsx(TestFiles::read(path), &grid, &error), qPrintable(error));
        QCOMPARE(grid, (TextGrid{{QStringLiteral("变量名称"), "", "1"}, {}, rows.at(2)}));
    }

    void cells_data()
    {
        QTest::addColumn<QByteArray>("sheetData");
        QTest::addColumn<TextGrid>("grid");
        QTest::newRow("shared strings: plain, runs joined, phonetic hints left out")
            << QByteArray(R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c>)"
                          R"(<c r="C1" t="s"><v>2</v></c></row>)")
            << TextGrid{{QStringLiteral("变量名称"), QStringLiteral("温度 "), QStringLiteral("東京")}};
        // For the formula cell the stored result T1 counts, not the formula A1. The boolean 1
        // reads as TRUE and the error keeps its own text.
        QTest::newRow("inline strings, formula text, boolean, error")
            << QByteArray(R"(<row r="1"><c r="A1" t="inlineStr"><is><r><t>4X</t></r><r><t>(D)100</t></r></is></c>)"
                          R"(<c r="B1" t="str"><f>A1</f><v>T1</v></c><c r="C1" t="b"><v>1</v></c>)"
                          R"(<c r="D1" t="e"><v>#N/A</v></c></row>)")
            << TextGrid{{"4X(D)100", "T1", "TRUE", "#N/A"}};
        // 3.0 becomes 3 and 2E2 becomes 200, while 1.6000000000000001 shrinks to 1.6, the shortest
        // text for the same double. 1E20 is whole as well but stays in exponent form.
        QTest::newRow("numbers: whole ones as integers, others in their shortest form")
            << QByteArray(
                   R"(<row r="1"><c r="A1"><v>1</v></c><c r="B1" t="n"><v>3.0</v></c><c r="C1"><v>2E2</v></c>)"
                   R"(<c r="D1"><v>1.6000000000000001</v></c><c r="E1"><v>-0.25</v></c><c r="F1"><v>1E20</v></c></row>)")
            << TextGrid{{"1", "3", "200", "1.6", "-0.25", "1e+20"}};
        // Rows 1, 3 and 4 come out as empty rows and C2 gets two empty cells before it. The cell
        // ZZ999 has a format but no value, so it neither widens the grid nor counts as beyond the
        // columns, although BZ1 with a value is refused.
        QTest::newRow("gaps: rows and columns placed by reference, formatted empty cells ignored")
            << QByteArray(R"(<row r="2"><c r="C2" t="inlineStr"><is><t>x</t></is></c></row>)"
                          R"(<row r="4" s="1"><c r="A4" s="3"/><c r="ZZ999" s="2"/></row>)"
                          R"(<row r="5"><c r="B5"><v>7</v></c></row>)")
            << TextGrid{{}, {"", "", "x"}, {}, {}, {"", "7"}};
        // The second row has no number and follows row 1 as row 2. Its first cell names B2, which
        // leaves A2 empty, and the cell after it lands in C2.
        QTest::newRow("cells and rows without references follow the previous ones")
            << QByteArray(
                   R"(<row><c><v>1</v></c><c><v>2</v></c></row><row><c r="B2"><v>3</v></c><c><v>4</v></c></row>)")
            << TextGrid{{"1", "2"}, {"", "3", "4"}};
    }

    void cells()
    {
        QFETCH(QByteArray, sheetData);
        QFETCH(TextGrid, grid);
        TextGrid read;
        QString error;
        QVERIFY2(readXlsx(workbook(sheetData), &read, &error), qPrintable(error));
        QCOMPARE(read, grid);
    }

    void refuses_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // A fragment that the error has to contain, not the whole message, so the wording around
        // it may change.
        QTest::addColumn<QString>("reason");
        QTest::newRow("not a ZIP archive (a CSV renamed)")
            << QByteArray("变量名称,对接名称\r\n") << QStringLiteral("ZIP");
        QTest::newRow("a ZIP archive without a workbook")
            << BuildZip({{"readme.txt", "hello"}}) << QStringLiteral("xl/workbook.xml");
        QTest::newRow("no first worksheet part")
            << BuildZip(WorkbookFrame(false)) << QStringLiteral("xl/worksheets/sheet1.xml");
        // The shared strings hold entries 0 to 2, so 3 is the first index past the end.
        QTest::newRow("a shared string index out of range")
            << workbook(R"(<row r="1"><c r="A1" t="s"><v>3</v></c></row>)") << QStringLiteral("共享字符串3");
        // The v element is closed by the tag of c, so the sheet is not well-formed.
        QTest::newRow("broken XML") << workbook(R"(<row r="1"><c r="A1"><v>1</c></row>)") << QStringLiteral("XML");
        // The shared string is an entity declared in the document type. The part is refused as a
        // whole, so no cell is ever filled from an expanded entity.
        QTest::newRow("a document type declaration")
            << workbook(R"(<row r="1"><c r="A1" t="s"><v>0</v></c></row>)",
                        R"(<?xml version="1.0"?><!DOCTYPE sst [<!ENTITY a "aaaaaaaa">]><sst><si><t>&a;</t></si></sst>)")
            << QStringLiteral("XML");
        QTest::newRow("a cell beyond the rows a point table can have")
            << workbook(R"(<row r="5000"><c r="A5000"><v>1</v></c></row>)") << QStringLiteral("A5000");
        // BZ is column 2 * 26 + 26 = 78.
        QTest::newRow("a cell beyond the columns")
            << workbook(R"(<row r="1"><c r="BZ1"><v>1</v></c></row>)") << QStringLiteral("BZ1");
        QTest::newRow("a reference that is none")
            << workbook(R"(<row r="1"><c r="1A"><v>1</v></c></row>)") << QStringLiteral("1A");
    }

    void refuses()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        // The grid starts with a cell of its own, so that the last check can tell an untouched
        // grid from one that was cleared or partly filled.
        TextGrid grid{{"kept"}};
        QString error;
        QVERIFY(!readXlsx(bytes, &grid, &error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        QCOMPARE(grid, TextGrid{{"kept"}});
    }

    // A small archive whose sheet unpacks to more than a part may hold is given up at that limit.
    void zipBombIsGivenUp()
    {
        auto parts = WorkbookFrame(false);
        // One byte over the limit is enough to be refused, and a run of blanks packs down to very
        // little.
        parts << qMakePair(QByteArray("xl/worksheets/sheet1.xml"), QByteArray(TextGridLimits::MaxPartBytes + 1, ' '));
        const QByteArray bomb = BuildZip(parts);
        // The archive itself has to stay small. Otherwise the refusal could come from its size and
        // would say nothing about the limit on unpacked data.
        QVERIFY(bomb.size() < 100 * 1024);
        TextGrid grid;
        QString error;
        QVERIFY(!readXlsx(bomb, &grid, &error));
        QVERIFY2(error.contains(QString::number(TextGridLimits::MaxPartBytes)), qPrintable(error));
    }

    // A part whose bytes were changed after packing fails its check instead of giving other cells.
    void damagedPartIsRefused()
    {
        auto parts = WorkbookFrame(false);
        const QByteArray sheet = Worksheet(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>ABCDEFGH</t></is></c></row>)");
        parts << qMakePair(QByteArray("xl/worksheets/sheet1.xml"), sheet);
        // The false keeps the sheet's text readable in the archive, which the search below relies
        // on. In packed data ABCDEFGH would not be found.
        QByteArray zip = BuildZip(parts, false);
        const qsizetype at = zip.indexOf("ABCDEFGH");
        // indexOf gives -1 when nothing is found, and writing to zip[-1] would be out of bounds.
        QVERIFY(at > 0);
        // One letter replaced by another keeps the length and leaves the XML well-formed, so only
        // the checksum can give the change away.
        zip[at] = 'X';
        TextGrid grid;
        QString error;
        QVERIFY(!readXlsx(zip, &grid, &error));
        QVERIFY2(error.contains(QStringLiteral("校验")), qPrintable(error));
    }

    void cellReferences_data()
    {
        QTest::addColumn<QString>("reference");
        // Rows and columns count from 1, which leaves 0 in both free to mean that the reference is
        // refused.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("A1") << "A1" << 1 << 1;
        QTest::newRow("lower case") << "b12" << 12 << 2;
        // Column letters count in base 26 with A as 1: AA is 1 * 26 + 1 = 27.
        QTest::newRow("AA10") << "AA10" << 10 << 27;
        // XFD is 24 * 676 + 6 * 26 + 4 = 16384, the last column. XFE and row 1048577 below are
        // each one step too far.
        QTest::newRow("last cell of a sheet") << "XFD1048576" << 1048576 << 16384;
        QTest::newRow("beyond the last column") << "XFE1" << 0 << 0;
        QTest::newRow("beyond the last row") << "A1048577" << 0 << 0;
        QTest::newRow("row 0") << "A0" << 0 << 0;
        QTest::newRow("no row") << "A" << 0 << 0;
        QTest::newRow("no column") << "12" << 0 << 0;
        QTest::newRow("absolute form") << "$A$1" << 0 << 0;
    }

    void cellReferences()
    {
        QFETCH(QString, reference);
        int row = 0, column = 0;
        const bool ok = XlsxParts::parseCellReference(reference, &row, &column);
        // After a refusal the outputs are not looked at: 0 stands in for them, so the test makes
        // no demand on what parseCellReference leaves there.
        QTEST(ok ? row : 0, "row");
        QTEST(ok ? column : 0, "column");
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestXlsxReader)
#include "tst_XlsxReader.moc"
