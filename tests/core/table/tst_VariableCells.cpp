// SPDX-License-Identifier: MIT
// One field of a variable changed as a cell: the dialog's rules, the fields that follow, nothing else touched.
#include "ProjectSamples.h"
#include "TestMain.h"

#include "project/VariableRules.h"
#include "table/VariableCells.h"

#include <QTest>

#include <cstring>

namespace {

using T = VariableRecord::Text;

// Variable 0: signed 16-bit on 4X(D)100, not stored (period 15 kept), not scaled (texts kept); 1 and 2 are
// named B and C; 3 is a bit on 0X.
VariableTable sampleTable()
{
    VariableTable table;
    for (int i = 0; i < 4; ++i) {
        // The defaults leave storage and scaling off, so the period and the input maximum set
        // below are kept but not shown. The tests that turn a switch on look for exactly these
        // texts, 15 and 20.
        VariableRecord r = VariableRules::newDialogDefaults();
        r.setRegType(3);
        r.setDataType(1);
        r.setAddress(quint16(100 + i));
        ProjectSamples::setText(r, T::VarName, QString(QChar(u'A' + i)));
        ProjectSamples::setText(r, T::BindName, QStringLiteral("b%1").arg(i));
        ProjectSamples::setText(r, T::PeriodText, QStringLiteral("15"));
        ProjectSamples::setText(r, T::InMaxText, QStringLiteral("20"));
        table.slotForNew() = r;
        table.commitNew();
    }
    // Changed after the loop, so variable 3 keeps its name D, its bind name b3 and address 103,
    // and differs from the others only in register and data type.
    VariableRecord& bit = table.slot(3);
    bit.setRegType(0);
    bit.setDataType(0);
    return table;
}

} // namespace

// Tests changing one column of a variable table, for one row or for several. VariableCells works
// on a constant table and returns changed copies of the records, so what a refusal leaves behind
// can be compared with the row itself. change() runs through a list of accepted and refused texts.
// The other tests look at bytes that must survive, at which fields may be edited, and at changes
// of several rows, which are judged together. Apart from untouchedBitsStay(), each starts from a
// new sampleTable().
class TestVariableCells : public QObject
{
    Q_OBJECT

private slots:
    void change_data();
    void change();
    void untouchedBitsStay();
    void editableFieldsFollowTheRecord();
    void severalRowsMayTradeNames();
    void severalRowsAllOrNothing();
};

void TestVariableCells::change_data()
{
    QTest::addColumn<int>("row");
    // The column travels as an int and is cast back to PointColumn in change(), which spares
    // registering the enum as a type for test data.
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refusal"); // a part of the reason; empty: accepted
    QTest::addColumn<QString>("field");   // what to check when accepted
    QTest::addColumn<int>("value");

    const int address = int(PointColumn::Address);
    QTest::newRow("address") << 0 << address << "4X(D)200" << "" << "address" << 200;
    QTest::newRow("address without brackets") << 0 << address << "4x 300" << "" << "address" << 300;
    // The reason has to quote the number that was refused; in the next test row it has to show an
    // example of the right spelling.
    QTest::newRow("address too large") << 0 << address << "4X(D)70000" << "70000" << "" << 0;
    QTest::newRow("address without register type") << 0 << address << "100" << "4X(D)100" << "" << 0;
    // Moving a 16-bit variable to 0X makes it a bit, type 0. The next test row goes the other way:
    // the bit in row 3 becomes signed 16-bit, type 1.
    QTest::newRow("to a bit register: the type follows") << 0 << address << "0X(M)5" << "" << "dataType" << 0;
    QTest::newRow("to a word register: the type follows") << 3 << address << "3X(D)5" << "" << "dataType" << 1;
    QTest::newRow("float preselects four decimals")
        << 0 << int(PointColumn::DataType) << QStringLiteral("10进制浮点数") << "" << "decimals" << 4;
    // The counterpart to the test row above: only floating point brings its own decimals, while
    // int32 leaves the 0 that was there.
    QTest::newRow("32-bit keeps the decimals") << 0 << int(PointColumn::DataType) << "int32" << "" << "decimals" << 0;
    QTest::newRow("bit type on a word register")
        << 0 << int(PointColumn::DataType) << QStringLiteral("位变量") << QStringLiteral("不能是位变量") << "" << 0;
    // Row 3 is on 0X, where the type follows from the register. The field is refused as not there,
    // whatever the text is.
    QTest::newRow("a bit variable has no data type")
        << 3 << int(PointColumn::DataType) << "int32" << QStringLiteral("没有此项") << "" << 0;
    QTest::newRow("a bit variable has no decimals")
        << 3 << int(PointColumn::Decimals) << "2" << QStringLiteral("没有此项") << "" << 0;
    QTest::newRow("decimals beyond four") << 0 << int(PointColumn::Decimals) << "5" << "0" << "" << 0;
    QTest::newRow("station") << 0 << int(PointColumn::Station) << "255" << "" << "station" << 255;
    QTest::newRow("station beyond 255") << 0 << int(PointColumn::Station) << "256" << "256" << "" << 0;
    // Storage is off in row 0, so the period cannot be edited although the record holds one.
    QTest::newRow("period only with storage")
        << 0 << int(PointColumn::Period) << "5" << QStringLiteral("没有此项") << "" << 0;
    // Turning storage on does not reset the period: the 15 kept in the record comes back into use,
    // not the default.
    QTest::newRow("storage on brings the kept period")
        << 0 << int(PointColumn::Storage) << QStringLiteral("存储") << "" << "period" << 15;
    QTest::newRow("scaling texts only with scaling")
        << 0 << int(PointColumn::InMax) << "9" << QStringLiteral("没有此项") << "" << 0;
    QTest::newRow("scaling on brings the kept texts")
        << 0 << int(PointColumn::Scaling) << QStringLiteral("启用") << "" << "inMax" << 20;
    QTest::newRow("name empty") << 0 << int(PointColumn::VarName) << "" << QStringLiteral("变量名称") << "" << 0;
    // Six characters at two bytes each make 12, over the limit of 10, which the reason must
    // mention.
    QTest::newRow("name over its bytes")
        << 0 << int(PointColumn::VarName) << QStringLiteral("温度传感器一") << "10" << "" << 0;
    // Row 2 already has the name C, and the reason counts rows from 1.
    QTest::newRow("name of another row") << 0 << int(PointColumn::VarName) << "C" << QStringLiteral("第3行") << "" << 0;
    // A row is not compared with itself, so entering the same name again is accepted. The field is
    // empty because acceptance is the whole test.
    QTest::newRow("its own name again") << 1 << int(PointColumn::VarName) << "B" << "" << "" << 0;
    QTest::newRow("bind name with a dash")
        << 0 << int(PointColumn::BindName) << "t-1" << QStringLiteral("英文字母和数字") << "" << 0;
    QTest::newRow("bind name of another row")
        << 0 << int(PointColumn::BindName) << "b2" << QStringLiteral("第3行") << "" << 0;
    QTest::newRow("a switch word unknown")
        << 0 << int(PointColumn::Access) << QStringLiteral("可写") << QStringLiteral("只读") << "" << 0;
}

void TestVariableCells::change()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, refusal);
    QFETCH(QString, field);
    QFETCH(int, value);
    const VariableTable table = sampleTable();
    const VariableCells::Change change = VariableCells::change(table, row, PointColumn(column), text);
    if (!refusal.isEmpty()) {
        QVERIFY2(change.reason.contains(refusal), qPrintable(change.reason));
        // The editor names the field by standing in it: the reason does not repeat where it is.
        QVERIFY2(!change.reason.startsWith(QStringLiteral("第")), qPrintable(change.reason));
        // After a refusal the returned record equals the row byte for byte, with no half-made
        // change in it.
        QCOMPARE(std::memcmp(&change.record, &table.slot(row), sizeof change.record), 0);
        return;
    }
    QVERIFY2(change.accepted(), qPrintable(change.reason));
    const VariableRecord& r = change.record;
    // Period and input maximum give -1 while their switch is off, so the expected 15 and 20 also
    // prove that the change turned the switch on.
    const QHash<QString, int> got{{"address", r.address()},
                                  {"dataType", r.dataType()},
                                  {"decimals", r.decimals()},
                                  {"station", r.station()},
                                  {"period", r.stored ? r.text(T::PeriodText).toInt() : -1},
                                  {"inMax", r.scaled ? r.text(T::InMaxText).toInt() : -1}};
    if (!field.isEmpty())
        QCOMPARE(got.value(field), value);
}

void TestVariableCells::untouchedBitsStay()
{
    // A record as a file may hold it: reserved bits set, texts with bytes behind their end.
    VariableTable table;
    table.slotForNew() = ProjectSamples::record(3);
    table.commitNew();
    // A reference into the table, so what is set below is what change() will read.
    VariableRecord& r = table.slot(0);
    // Make the record one the rules accept, keeping its reserved bits.
    const int kindReserved = r.kindReserved();
    const int formatReserved = r.formatReserved();
    r.setRegType(3);
    r.setDataType(1);
    r.setStation(1);
    r.setDecimals(1);
    r.writable = 2; // a switch byte only a file holds
    // The texts "v" plus a number differ from field to field and hold just letters and digits,
    // which the rule for bind names requires.
    for (T field : {T::BindName, T::VarName, T::UnitText, T::PeriodText, T::InMaxText, T::InMinText, T::OutMaxText,
                    T::OutMinText})
        ProjectSamples::setText(r, field, QStringLiteral("v%1").arg(int(field)));
    r.unitText[15] = 'x'; // behind the NUL
    const VariableCells::Change change = VariableCells::change(table, 0, PointColumn::Station, QStringLiteral("9"));
    QVERIFY2(change.accepted(), qPrintable(change.reason));
    // Copied after the setup is finished and changed in the station alone, so the byte comparison
    // catches a switch byte 2 turned into 1, or an 'x' cleared from behind the text.
    VariableRecord expected = r;
    expected.setStation(9);
    QCOMPARE(change.record.kindReserved(), kindReserved);
    QCOMPARE(change.record.formatReserved(), formatReserved);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&change.record), VariableRecord::Size),
             QByteArray(reinterpret_cast<const char*>(&expected), VariableRecord::Size));
}

void TestVariableCells::editableFieldsFollowTheRecord()
{
    const VariableTable table = sampleTable();
    const VariableRecord& word = table.slot(0);
    const VariableRecord& bit = table.slot(3);
    QVERIFY(VariableCells::isEditable(word, PointColumn::DataType));
    QVERIFY(VariableCells::isEditable(word, PointColumn::Decimals));
    // Each refused field lacks what it depends on: word order needs a 32-bit type, the period
    // needs storage, and the output type needs scaling.
    QVERIFY(!VariableCells::isEditable(word, PointColumn::WordOrder));
    QVERIFY(!VariableCells::isEditable(word, PointColumn::Period));
    QVERIFY(!VariableCells::isEditable(word, PointColumn::OutType));
    QVERIFY(!VariableCells::isEditable(bit, PointColumn::DataType));
    QVERIFY(!VariableCells::isEditable(bit, PointColumn::Decimals));
    QVERIFY(VariableCells::isEditable(bit, PointColumn::VarName));
    // The editor starts from the point table's spelling; the period without its unit.
    QCOMPARE(VariableCells::editText(word, PointColumn::Address), QStringLiteral("4X(D)100"));
    // The text is given even though this field cannot be edited while storage is off.
    QCOMPARE(VariableCells::editText(word, PointColumn::Period), QStringLiteral("15"));
}

void TestVariableCells::severalRowsMayTradeNames()
{
    const VariableTable table = sampleTable();
    // Names are compared as they will be after the whole change. Taken one at a time, row 1 could
    // not become C while row 2 still has that name.
    const VariableCells::Changes changes =
        VariableCells::changeAll(table, {1, 2}, PointColumn::VarName, {QStringLiteral("C"), QStringLiteral("B")});
    QVERIFY2(changes.accepted(), qPrintable(changes.problems.join('\n')));
    // `rows` and `records` run side by side: the record at 0 belongs to row 1 of the table.
    QCOMPARE(changes.rows, QList<int>({1, 2}));
    QCOMPARE(changes.records.at(0).text(T::VarName), QStringLiteral("C"));
    QCOMPARE(changes.records.at(1).text(T::VarName), QStringLiteral("B"));
}

void TestVariableCells::severalRowsAllOrNothing()
{
    const VariableTable table = sampleTable();
    // The same name on two rows, and a bad station: each named by the list's row and column.
    VariableCells::Changes changes =
        VariableCells::changeAll(table, {0, 1}, PointColumn::VarName, {QStringLiteral("X"), QStringLiteral("X")});
    QVERIFY(!changes.accepted());
    // One refused row leaves no records at all, so a caller cannot apply part of a change.
    QVERIFY(changes.records.isEmpty());
    // Unlike the reason for a single cell, each problem here says where it is. Rows count from 1
    // without a header, so table row 0 is row 1, whereas in an imported sheet the first variable
    // is row 2.
    QVERIFY2(changes.problems.first().startsWith(QStringLiteral("第1行 第6列（变量名称）")),
             qPrintable(changes.problems.first()));
    changes = VariableCells::changeAll(table, {0, 1, 2}, PointColumn::Station, {"1", "300", "2"});
    // Only 300 is out of range; 1 and 2 are good and add no messages.
    QCOMPARE(changes.problems.size(), 1);
    QVERIFY2(changes.problems.first().startsWith(QStringLiteral("第2行 第1列（站地址）")),
             qPrintable(changes.problems.first()));
}

DTUCONF_TEST_GUILESS_MAIN(TestVariableCells)
#include "tst_VariableCells.moc"
