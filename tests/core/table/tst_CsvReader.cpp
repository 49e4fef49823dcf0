// SPDX-License-Identifier: MIT
#include "GbkBytes.h"
#include "TestMain.h"
#include "project/Cp936.h"
#include "table/CsvReader.h"
#include "table/CsvWriter.h"

#include <QTest>

// Checks how CSV bytes become a grid of text cells and back. QtTest runs reads() and refuses()
// once for each row that the function of the same name ending in _data adds, and they fetch its
// columns by name. The first expects an exact grid, the second a failure whose message contains a
// given part. writtenReadsBack() joins writer and reader. The tests share no state, so their order
// does not matter.
class TestCsvReader : public QObject
{
    Q_OBJECT

private slots:
    void reads_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<TextGrid>("grid");
        const QByteArray bom("\xEF\xBB\xBF");
        QTest::newRow("UTF-8 with its mark, CR LF")
            << bom + QStringLiteral("变量名称,对接名称\r\n温度,T1\r\n").toUtf8()
            << TextGrid{{QStringLiteral("变量名称"), QStringLiteral("对接名称")}, {QStringLiteral("温度"), "T1"}};
        QTest::newRow("UTF-8 without the mark, LF, no line end at the end")
            << QStringLiteral("温度,T1\n压力,P1").toUtf8()
            << TextGrid{{QStringLiteral("温度"), "T1"}, {QStringLiteral("压力"), "P1"}};
        QTest::newRow("code page 936, as a Chinese spreadsheet program saves CSV")
            << GbkBytes(QStringLiteral("变量名称,对接名称\r\n温度,T1\r\n"))
            << TextGrid{{QStringLiteral("变量名称"), QStringLiteral("对接名称")}, {QStringLiteral("温度"), "T1"}};
        QTest::newRow("old Mac line ends") << QByteArray("a,b\rc,d\r") << TextGrid{{"a", "b"}, {"c", "d"}};
        // Inside quotes a doubled quote stands for one, and comma and CR LF are plain text: three
        // cells in one row.
        QTest::newRow("quoted comma, quote and line break")
            << QByteArray("\"a,b\",\"say \"\"hi\"\"\",\"x\r\ny\"\r\n") << TextGrid{{"a,b", "say \"hi\"", "x\r\ny"}};
        // A comma at the end opens one more empty cell, so "a,," has three. Rows may differ in
        // length.
        QTest::newRow("empty fields and a comma at the end")
            << QByteArray("a,,\r\n,b\r\n") << TextGrid{{"a", "", ""}, {"", "b"}};
        QTest::newRow("an empty line is a row of one empty cell")
            << QByteArray("a\r\n\r\nb\r\n") << TextGrid{{"a"}, {""}, {"b"}};
        QTest::newRow("blanks are kept") << QByteArray(" a , b \n") << TextGrid{{" a ", " b "}};
        QTest::newRow("text behind a closing quote is kept") << QByteArray("\"a\"b,c\n") << TextGrid{{"ab", "c"}};
        QTest::newRow("a quote inside unquoted text is text") << QByteArray("a\"b,c\n") << TextGrid{{"a\"b", "c"}};
        QTest::newRow("nothing") << QByteArray() << TextGrid{};
        QTest::newRow("only the mark") << bom << TextGrid{};
        // One mark is taken off the start; the next stays in the first cell as U+FEFF.
        QTest::newRow("a second mark is text")
            << bom + bom + QByteArray("a,b") << TextGrid{{QStringLiteral("\uFEFFa"), "b"}};
    }

    void reads()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(TextGrid, grid);
        TextGrid read;
        QString error;
        QVERIFY2(readCsv(bytes, &read, &error), qPrintable(error));
        QCOMPARE(read, grid);
    }

    void refuses_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("quote left open") << QByteArray("a,\"b\r\nc\r\n") << QStringLiteral("引号没有结束");
        // 0x81 cannot start a UTF-8 character, and as a GBK lead byte it cannot be followed by
        // 0x20.
        QTest::newRow("neither UTF-8 nor GBK") << QByteArray("a,\x81\x20\r\n") << QStringLiteral("GBK");
        // B0 A1 is a valid GBK character, but the mark settles the encoding, so GBK is not tried.
        QTest::newRow("marked UTF-8 that is not") << QByteArray("\xEF\xBB\xBF\xB0\xA1") << QStringLiteral("UTF-8");
        QTest::newRow("UTF-16") << QByteArray("\xFF\xFE"
                                              "a\0,\0")
                                << QStringLiteral("UTF-16");
        // The length is given because the constructor would otherwise stop at the NUL.
        QTest::newRow("NUL bytes") << QByteArray("a,b\0c", 5) << QStringLiteral("空字符");
        QTest::newRow("too many rows") << QByteArray("a\n").repeated(TextGridLimits::MaxRows + 1)
                                       << QStringLiteral("%1行").arg(TextGridLimits::MaxRows);
        // MaxColumns commas separate MaxColumns + 1 cells, one too many.
        QTest::newRow("too many columns") << QByteArray(",").repeated(TextGridLimits::MaxColumns)
                                          << QStringLiteral("%1列").arg(TextGridLimits::MaxColumns);
        QTest::newRow("a cell too long") << QByteArray(TextGridLimits::MaxCellChars + 1, 'x')
                                         << QStringLiteral("%1个字符").arg(TextGridLimits::MaxCellChars);
        QTest::newRow("file too large") << QByteArray(TextGridLimits::MaxFileBytes + 1, '\n') << QStringLiteral("太大");
    }

    void refuses()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        // Filled beforehand to show that a failed read leaves the caller's grid as it was.
        TextGrid grid{{"kept"}};
        QString error;
        QVERIFY(!readCsv(bytes, &grid, &error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        QCOMPARE(grid, TextGrid{{"kept"}});
    }

    // What the writer makes, the reader reads back cell for cell; spreadsheet programs need the mark.
    void writtenReadsBack()
    {
        // Cells that break if written bare: a lone CR, for one, would read back as a line end. The
        // U+FEFF here is not at the start of the bytes, so it must survive.
        const TextGrid grid{{QStringLiteral("变量名称"), "a,b", "\"q\"", "line\r\nbreak", "lone\rCR"},
                            {"", " blank ", QStringLiteral("\uFEFF mark inside"), "", "=1+1"}};
        const QByteArray bytes = writeCsv(grid);
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(bytes.endsWith("\r\n"));
        TextGrid read;
        QString error;
        QVERIFY2(readCsv(bytes, &read, &error), qPrintable(error));
        QCOMPARE(read, grid);
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestCsvReader)
#include "tst_CsvReader.moc"
