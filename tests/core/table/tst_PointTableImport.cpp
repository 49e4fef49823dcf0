// SPDX-License-Identifier: MIT
#include "ProjectSamples.h"
#include "TestMain.h"

#include "project/VariableRow.h"
#include "project/VariableRules.h"
#include "table/PointTableColumns.h"
#include "table/PointTableImport.h"
#include "table/PointTableRows.h"

#include <QTest>

namespace {

using T = VariableRecord::Text;

// A good row under the list's 18 headers; `changes` puts other texts into columns (by list column number).
QStringList row(const QString& name, const QString& bind, std::initializer_list<std::pair<int, QString>> changes = {})
{
    // The base row is a signed 16-bit variable with storage and scaling off, which is why the word
    // order and the scaling cells hold NULL and the period is empty. A test that puts a bad text
    // into one of these has to turn on what uses it as well.
    QStringList cells{"1",
                      QStringLiteral("有符号16位"),
                      "4X(D)100",
                      "0",
                      "NULL",
                      name,
                      bind,
                      QStringLiteral("℃"),
                      QStringLiteral("只读"),
                      QStringLiteral("不启用"),
                      QStringLiteral("不存储"),
                      "",
                      QStringLiteral("不启用"),
                      "NULL",
                      "NULL",
                      "NULL",
                      "NULL",
                      "NULL"};
    // Columns count from 0 here but from 1 in the messages, so a change to column 5 is reported as
    // column 6. The index must be 0 to 17, as writing through it does not lengthen the list.
    for (const auto& [column, text] : changes)
        cells[column] = text;
    return cells;
}

QStringList listHeader()
{
    return variableListHeaders();
}

// A table with the list's header and `rows`.
TextGrid table(const QList<QStringList>& rows)
{
    // The header becomes row 1, so the first entry of `rows` is reported as row 2.
    return TextGrid{listHeader()} + rows;
}

} // namespace

// Tests the step from a grid of text to variable records without touching a file. refusals() gives
// importPointTable() one faulty grid at a time and compares the first message word for word. Other
// tests cover appending to a table that already has variables, the cap on listed problems, tables
// typed by hand, and values hidden behind a switch that is off. The last two go the other way,
// through pointTableGrid(), and compare records and headers with what went in.
class TestPointTableImport : public QObject
{
    Q_OBJECT

private slots:
    // Each rule once: the first problem names the row, the column, its header and why.
    void refusals_data()
    {
        QTest::addColumn<TextGrid>("grid");
        QTest::addColumn<QString>("problem");
        const QString n = QStringLiteral("温度");
        QTest::newRow("station not a number")
            << table({row(n, "T1", {{0, "1a"}})}) << QStringLiteral("第2行 第1列（站地址）：“1a”不是整数。");
        QTest::newRow("station out of range") << table({row(n, "T1", {{0, "256"}})})
                                              << QStringLiteral("第2行 第1列（站地址）：站地址256超过范围（0到255）。");
        QTest::newRow("unknown data type")
            << table({row(n, "T1", {{1, QStringLiteral("双精度")}})})
            << QStringLiteral("第2行 第2列（本地数据类型）：未知的数据类型“双精度”（应为如“有符号16位”的名称）。");
        // Only the address was changed, yet the data type is blamed: it is still signed 16-bit,
        // which a 0X register cannot hold.
        QTest::newRow("0X is always a bit variable")
            << table({row(n, "T1", {{2, "0X(M)5"}})})
            << QStringLiteral("第2行 第2列（本地数据类型）：0X寄存器只能是位变量。");
        QTest::newRow("4X cannot be a bit variable")
            << table({row(n, "T1", {{1, QStringLiteral("位变量")}})})
            << QStringLiteral("第2行 第2列（本地数据类型）：4X寄存器不能是位变量。");
        QTest::newRow("address without a register type")
            << table({row(n, "T1", {{2, "5X100"}})})
            << QStringLiteral(
                   "第2行 第3列（变量地址）：“5X100”应为寄存器类型加地址，如4X(D)100（寄存器类型为0X、1X、3X或4X）。");
        // One above the largest address, 65535.
        QTest::newRow("address out of range")
            << table({row(n, "T1", {{2, "4X(D)65536"}})})
            << QStringLiteral("第2行 第3列（变量地址）：变量地址65536超过范围（0到65535）。");
        QTest::newRow("address empty") << table({row(n, "T1", {{2, ""}})})
                                       << QStringLiteral("第2行 第3列（变量地址）：不能为空。");
        QTest::newRow("decimals out of range")
            << table({row(n, "T1", {{3, "5"}})}) << QStringLiteral("第2行 第4列（小数位数）：“5”应为0到4之间的整数。");
        // The type becomes 32-bit too, because a 16-bit variable has no word order to get wrong.
        QTest::newRow("unknown word order")
            << table({row(n, "T1", {{1, QStringLiteral("有符号32位")}, {4, "BADC"}})})
            << QStringLiteral("第2行 第5列（32位寄存器顺序）：“BADC”应为“高位前低位后”或“低位前高位后”。");
        QTest::newRow("variable name empty")
            << table({row("", "T1")}) << QStringLiteral("第2行 第6列（变量名称）：变量名称不允许为空，请修改！");
        QTest::newRow("variable name over 10 bytes in code page 936")
            << table({row(QStringLiteral("一二三四五六"), "T1")})
            << QStringLiteral("第2行 第6列（变量名称）：太长：最多10字节（一个汉字占2字节），现有12字节。");
        // The comma is allowed in a name; the line break is what gets refused.
        QTest::newRow("a line break in a name")
            << table({row(QStringLiteral("a,b\nc"), "T1")})
            << QStringLiteral("第2行 第6列（变量名称）：不能含有换行符、制表符等控制字符。");
        QTest::newRow("a character code page 936 lacks")
            << table({row(n, "T1", {{7, QStringLiteral("\U0001F600")}})})
            << QStringLiteral("第2行 第8列（变量单位）：含有无法用GBK编码的字符。");
        QTest::newRow("bind name with a hyphen")
            << table({row(n, "T-1")})
            << QStringLiteral("第2行 第7列（对接名称）：“T-1”只能含有英文字母和数字，不能含有“-”。");
        QTest::newRow("unknown switch word") << table({row(n, "T1", {{8, QStringLiteral("是")}})})
                                             << QStringLiteral("第2行 第9列（读写类型）：“是”应为“只读”或“读写”。");
        // The unit is not counted: without its last two characters the text has 9 bytes, one over
        // the limit of 8. Counted whole it would be 13. Storage is turned on so that the period is
        // in use.
        QTest::newRow("period over 8 bytes")
            << table({row(n, "T1", {{10, QStringLiteral("存储")}, {11, QStringLiteral("123456789分钟")}})})
            << QStringLiteral("第2行 第12列（采集周期）：太长：最多8字节（一个汉字占2字节），现有9字节。");
        // Twelve digits against a limit of 11 bytes, with scaling on so that the cell is in use.
        QTest::newRow("scaling text over 11 bytes")
            << table({row(n, "T1", {{12, QStringLiteral("启用")}, {13, "123456789012"}})})
            << QStringLiteral("第2行 第14列（输入最小值）：太长：最多11字节（一个汉字占2字节），现有12字节。");
        QTest::newRow("unknown output type")
            << table({row(n, "T1", {{12, QStringLiteral("启用")}, {17, QStringLiteral("双精度")}})})
            << QStringLiteral("第2行 第18列（输出数据类型）：“双精度”应为“整数”或“浮点数”。");
        // The later row is reported and points back to the earlier one. The bind names differ, so
        // the variable name is the only repeat.
        QTest::newRow("variable name twice")
            << table({row(n, "T1"), row(n, "T2")}) << QStringLiteral("第3行 第6列（变量名称）：“温度”与第2行重复。");
        QTest::newRow("bind name twice") << table({row(n, "T1"), row(QStringLiteral("压力"), "T1")})
                                         << QStringLiteral("第3行 第7列（对接名称）：“T1”与第2行重复。");
        QStringList tooMany;
        QList<QStringList> rows;
        // One more than the 128 allowed, with names that do not repeat, so that no other rule is
        // broken.
        for (int i = 0; i < 129; ++i)
            rows << row(QStringLiteral("v%1").arg(i), QStringLiteral("b%1").arg(i));
        QTest::newRow("129 variables") << table(rows) << QStringLiteral("表格中有129个变量，最多128个。");
        QTest::newRow("unknown column") << TextGrid{{QStringLiteral("变量名称"), QStringLiteral("对接名称"),
                                                     QStringLiteral("变量ID"), QStringLiteral("变量地址")},
                                                    {n, "T1", "0", "4X(D)1"}}
                                        << QStringLiteral("第1行 第3列（变量ID）：未知的列。");
        // The English header stands for the same column as the Chinese one in column 1, so the two
        // count as a repeat although their texts differ.
        QTest::newRow("column twice") << TextGrid{{QStringLiteral("变量名称"), QStringLiteral("对接名称"),
                                                   QStringLiteral("变量地址"), "Variable name"}}
                                      << QStringLiteral("第1行 第4列（Variable name）：与第1列重复。");
        // A missing column has no place in the sheet, so the message gives neither row nor column.
        QTest::newRow("required column missing")
            << TextGrid{{QStringLiteral("变量名称"), QStringLiteral("变量地址")}, {n, "4X(D)1"}}
            << QStringLiteral("缺少“对接名称”列。");
        // The row has 19 cells under 18 headers. With no header to quote, the message gives just
        // the column number.
        QTest::newRow("a value in a column without a header")
            << table({row(n, "T1") << "stray"}) << QStringLiteral("第2行 第19列：此列有内容，但没有表头。");
        QTest::newRow("header only") << table({}) << QStringLiteral("表格中没有变量：表头下面没有内容。");
        // A cell of blanks counts as empty, so neither row can serve as the header.
        QTest::newRow("nothing at all") << TextGrid{{}, {"", " "}}
                                        << QStringLiteral(
                                               "表格是空的：第一行应为表头（如“变量地址”“变量名称”“对接名称”）。");
    }

    void refusals()
    {
        QFETCH(TextGrid, grid);
        const PointTableImport result = importPointTable(grid, nullptr);
        QVERIFY(!result.accepted());
        // A refused table hands over no records, not even those of its good rows.
        QVERIFY(result.records.isEmpty());
        QFETCH(QString, problem);
        // Only the first problem is compared, so a grid may have more. The check for an empty list
        // comes first because first() must not be called on one.
        QVERIFY2(!result.problems.isEmpty() && result.problems.first() == problem,
                 qPrintable(result.problems.join('\n')));
    }

    // Appending: the names must not repeat the variables already there, and 128 in all.
    void appendRefusals()
    {
        VariableTable existing;
        for (int i = 0; i < 100; ++i) {
            // The new slot is filled first and then committed, which makes it count as a variable.
            existing.slotForNew() = ProjectSamples::editorRecord(i);
            existing.commitNew();
        }
        const QString takenName = existing.slot(4).text(T::VarName);
        PointTableImport result = importPointTable(table({row(takenName, "New1")}), &existing);
        // Variables already there are counted from 1 in the message: slot 4 is the fifth. They
        // have no sheet row to point to.
        QCOMPARE(result.problems,
                 QStringList{QStringLiteral("第2行 第6列（变量名称）：“%1”与现有的第5个变量重复。").arg(takenName)});
        result = importPointTable(table({row("N", existing.slot(9).text(T::BindName))}), &existing);
        QCOMPARE(result.problems,
                 QStringList{QStringLiteral("第2行 第7列（对接名称）：“Tag9x”与现有的第10个变量重复。")});
        // 100 variables there and 29 more make 129, one too many, though the sheet alone is well
        // under the limit.
        QList<QStringList> rows;
        for (int i = 0; i < 29; ++i)
            rows << row(QStringLiteral("n%1").arg(i), QStringLiteral("nb%1").arg(i));
        result = importPointTable(table(rows), &existing);
        QCOMPARE(result.problems, QStringList{QStringLiteral("现有100个变量，加上表格中的29个超过了最多128个。")});
        // 28 rows are left, and 100 + 28 = 128 just fits.
        rows.removeLast();
        result = importPointTable(table(rows), &existing);
        QVERIFY2(result.accepted(), qPrintable(result.problems.join('\n')));
        // With true the records go behind the existing variables: slot 4 keeps its name, and the
        // last record, n27, lands in slot 100 + 27 = 127.
        applyPointTable(existing, result.records, true);
        QCOMPARE(existing.variableCount(), 128);
        QCOMPARE(existing.slot(4).text(T::VarName), takenName);
        QCOMPARE(existing.slot(127).text(T::VarName), QStringLiteral("n27"));
    }

    // Every faulty cell at once, the first 50 listed and the rest counted.
    void manyProblemsAreCapped()
    {
        QList<QStringList> rows;
        for (int i = 0; i < 30; ++i)
            rows << row(QString(), QStringLiteral("b-%1").arg(i)); // two faults a row
        const PointTableImport result = importPointTable(table(rows), nullptr);
        // 30 rows with two faults each make 60: the first 50, then one line that counts the other
        // 10, so 51 entries. The empty names are not also reported as repeats of each other, or
        // the count would be higher.
        QCOMPARE(result.problems.size(), 51);
        QCOMPARE(result.problems.last(), QStringLiteral("……另有10处错误未列出。"));
        // Problems run row by row and, within a row, by column. Entries 0 and 1 belong to row 2,
        // so entry 2 is the empty name in row 3.
        QVERIFY(result.problems.at(2).startsWith(QStringLiteral("第3行 第6列")));
    }

    // A table made by hand: English headers in another order, most columns left out, blank rows.
    void handMadeTableTakesTheDialogsDefaults()
    {
        // The empty first row is skipped and the header taken from the second; the blank row among
        // the variables is skipped as well. Headers match whatever their case and with an
        // underscore for the blank. Addresses may have a small x, no brackets, or blanks around
        // them.
        const TextGrid grid{{},
                            {"Bind name", "address", "Variable Name", "data_type", "Storage", "Period"},
                            {"T1", "4x100", QStringLiteral("温度"), "float", QStringLiteral("存储"), "10"},
                            {"", "", "", ""},
                            {"Run", "0X7", QStringLiteral("运行"), "", "", ""},
                            {"C1", "3X (D) 2", QStringLiteral("计数"), "uint32", "", ""}};
        const PointTableImport result = importPointTable(grid, nullptr);
        QVERIFY2(result.accepted(), qPrintable(result.problems.join('\n')));
        QCOMPARE(result.records.size(), 3);
        // What the sheet leaves out has to come from the defaults of the dialog for a new
        // variable, so the expected record starts from them and changes just what the first row
        // sets. Register type 3 is 4X and data type 5 is floating point.
        VariableRecord expected = VariableRules::newDialogDefaults();
        expected.setRegType(3);
        expected.setDataType(5);
        expected.setAddress(100);
        expected.setDecimals(4); // as the dialog preselects for floating point
        expected.stored = 1;
        ProjectSamples::setText(expected, T::VarName, QStringLiteral("温度"));
        ProjectSamples::setText(expected, T::BindName, QStringLiteral("T1"));
        ProjectSamples::setText(expected, T::PeriodText, QStringLiteral("10"));
        QCOMPARE(ProjectSamples::editorFieldDifference(result.records.at(0), expected), QString());
        QCOMPARE(result.records.at(1).regType(), 0);
        // The data type cell is empty, but a 0X register leaves only the bit type, number 0.
        QCOMPARE(result.records.at(1).dataType(), 0);
        // Storage is off for this variable and its period cell is empty, yet the record still
        // holds the default period, 5.
        QCOMPARE(result.records.at(1).textBytes(T::PeriodText), QByteArray("5"));
        QCOMPARE(result.records.at(2).regType(), 2);
        QCOMPARE(result.records.at(2).dataType(), 4);
        // The sheet has no station column; 1 is the default.
        QCOMPARE(result.records.at(2).station(), 1);
    }

    // While a switch is off the list shows no value; a value typed there anyway is kept as the dialogs keep
    // what their hidden boxes hold, and otherwise the kept column gives it.
    void hiddenValues_data()
    {
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QByteArray>("inMin");
        QTest::addColumn<QByteArray>("period");
        // Leaves out the columns for the hidden values; each test row adds the ones it needs, with
        // cells in the same order.
        const QStringList base{QStringLiteral("变量地址"), QStringLiteral("变量名称"), QStringLiteral("对接名称"),
                               QStringLiteral("存储方式"), QStringLiteral("线性变换")};
        const QStringList off{"4X(D)1", "a", "A", QStringLiteral("不存储"), QStringLiteral("不启用")};
        QTest::newRow("columns left out: the defaults") << base << off << QByteArray("0") << QByteArray("5");
        // The unit is cut off before the period is stored: "7分钟" becomes "7".
        QTest::newRow("a value typed into the list's column")
            << base + QStringList{QStringLiteral("输入最小值"), QStringLiteral("采集周期")}
            << off + QStringList{"4", "7分钟"} << QByteArray("4") << QByteArray("7");
        // NULL in the list's column means no value was typed, so the kept column supplies -3. An
        // empty kept period stays empty and does not fall back to 5. Plain brackets in the header
        // are accepted as well as the full-width ones used in the next test row.
        QTest::newRow("the kept columns")
            << base + QStringList{QStringLiteral("输入最小值"), QStringLiteral("输入最小值(未用时保留)"), "Period kept"}
            << off + QStringList{"NULL", "-3", ""} << QByteArray("-3") << QByteArray();
        // With scaling on, NULL is taken as the text itself and the -3 in the kept column is
        // ignored. The empty period likewise stays empty, since storage is on.
        QTest::newRow("while on, the list's column and nothing else")
            << base + QStringList{QStringLiteral("输入最小值"), QStringLiteral("输入最小值（未用时保留）"),
                                  QStringLiteral("采集周期")}
            << QStringList{"4X(D)1", "a", "A", QStringLiteral("存储"), QStringLiteral("启用"), "NULL", "-3", ""}
            << QByteArray("NULL") << QByteArray();
    }

    void hiddenValues()
    {
        QFETCH(QStringList, header);
        QFETCH(QStringList, cells);
        const PointTableImport result = importPointTable({header, cells}, nullptr);
        QVERIFY2(result.accepted(), qPrintable(result.problems.join('\n')));
        // QTEST compares with the column of that name in the current test row, so these two need
        // no QFETCH.
        QTEST(result.records.first().textBytes(T::InMinText), "inMin");
        QTEST(result.records.first().textBytes(T::PeriodText), "period");
    }

    // Written out and read back, the same records: every field the dialogs set, hidden values included.
    void rowsReadBack()
    {
        VariableTable source;
        for (int i = 0; i < VariableTable::Capacity; ++i) {
            source.slotForNew() = ProjectSamples::editorRecord(i);
            source.commitNew();
        }
        // The grid goes straight from writer to importer, so a failure here lies in the columns
        // and not in a file format.
        const PointTableImport result = importPointTable(pointTableGrid(source), nullptr);
        QVERIFY2(result.accepted(), qPrintable(result.problems.join('\n')));
        QCOMPARE(result.records.size(), VariableTable::Capacity);
        for (int i = 0; i < VariableTable::Capacity; ++i)
            QVERIFY2(ProjectSamples::editorFieldDifference(result.records.at(i), source.slot(i)).isEmpty(),
                     qPrintable(QStringLiteral("row %1: %2")
                                    .arg(i)
                                    .arg(ProjectSamples::editorFieldDifference(result.records.at(i), source.slot(i)))));
    }

    void headersAreTheList()
    {
        // An empty table still gives its header row, which is all that is looked at here.
        const TextGrid grid = pointTableGrid(VariableTable());
        QCOMPARE(grid.size(), 1);
        // The list's own headers come first and in the list's order; the further columns follow
        // behind them.
        QCOMPARE(grid.first().mid(0, PointTableColumns::ListCount), variableListHeaders());
        QCOMPARE(grid.first().size(), PointTableColumns::Count);
        for (const QString& header : grid.first()) {
            PointColumn column;
            QVERIFY(PointTableColumns::find(header, &column));
            // Overwrites `column` with what the English header finds. The comparison below
            // therefore fails if the two spellings lead to different columns.
            QVERIFY(PointTableColumns::find(PointTableColumns::englishHeader(column), &column));
            QCOMPARE(PointTableColumns::header(column), header);
        }
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestPointTableImport)
#include "tst_PointTableImport.moc"
