// SPDX-License-Identifier: MIT
// Fill down a column and copies of rows: addresses step by registers, numbered names count on.
#include "ProjectSamples.h"
#include "TestMain.h"

#include "project/VariableRules.h"
#include "table/VariableSeries.h"

#include <QTest>

namespace {

using T = VariableRecord::Text;

// count variables on 4X of dataType at address 100, named N0.., bind names b0..; every other one a bit on 0X
// when mixed.
VariableTable table(int count, int dataType, bool mixed = false)
{
    VariableTable t;
    for (int i = 0; i < count; ++i) {
        VariableRecord r = VariableRules::newDialogDefaults();
        // With mixed, the odd rows are the bits: rows 1 and 3 of four.
        const bool bit = mixed && i % 2 == 1;
        r.setRegType(bit ? 0 : 3);
        r.setDataType(bit ? 0 : dataType);
        // Every variable starts at the same address, so a spread of addresses in a result can only
        // come from the fill.
        r.setAddress(100);
        ProjectSamples::setText(r, T::VarName, QStringLiteral("N%1").arg(i));
        ProjectSamples::setText(r, T::BindName, QStringLiteral("b%1").arg(i));
        // The next slotForNew is meant for another variable, so each record is committed before
        // the loop goes on.
        t.slotForNew() = r;
        t.commitNew();
    }
    return t;
}

// Row indexes from 0, as fill takes them: rows(4) is 0, 1, 2, 3, and the first one is the row
// filled from.
QList<int> rows(int count)
{
    QList<int> all;
    for (int i = 0; i < count; ++i)
        all << i;
    return all;
}

} // namespace

// fill and copies return their outcome instead of writing it into the table: the new records when
// accepted, otherwise problems. The tests therefore read changes.records or copies.records, while
// the table keeps its old values.
class TestVariableSeries : public QObject
{
    Q_OBJECT

private slots:
    void addresses_data();
    void addresses();
    void addressesPastTheRangeRefused();
    void names_data();
    void names();
    void otherFieldsCopyDown();
    void copiesGetFreshNames();
    void copyWithoutRoomForANameRefused();
};

void TestVariableSeries::addresses_data()
{
    QTest::addColumn<int>("dataType");
    // Step 0 leaves the distance to the fill: 1 for a 16-bit value, 2 for a 32-bit one, which
    // takes two registers. Any other step is added as it stands, so 10 gives 110, 120, 130.
    QTest::addColumn<int>("step");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("16-bit") << 1 << 0 << QList<int>{100, 101, 102, 103};
    QTest::newRow("32-bit steps by 2") << 3 << 0 << QList<int>{100, 102, 104, 106};
    QTest::newRow("float steps by 2") << 5 << 0 << QList<int>{100, 102, 104, 106};
    QTest::newRow("a step given") << 1 << 10 << QList<int>{100, 110, 120, 130};
}

void TestVariableSeries::addresses()
{
    QFETCH(int, dataType);
    QFETCH(int, step);
    QFETCH(QList<int>, expected);
    const VariableTable t = table(4, dataType);
    const VariableCells::Changes changes = VariableSeries::fill(t, rows(4), PointColumn::Address, step);
    QVERIFY2(changes.accepted(), qPrintable(changes.problems.join('\n')));
    // Row 0 is the source and is not among the changes. Its address is put in front below so that
    // the expected list can show the whole column.
    QCOMPARE(changes.rows, QList<int>({1, 2, 3}));
    QList<int> got{t.slot(0).address()};
    for (const VariableRecord& r : changes.records)
        got << r.address();
    QCOMPARE(got, expected);
}

void TestVariableSeries::addressesPastTheRangeRefused()
{
    VariableTable t = table(3, 3);
    // Type 3 steps by 2: row 1 gets 65534, which still fits, and row 2 would get 65536, past the
    // last address 65535. That is why the problem names the third row.
    t.slot(0).setAddress(65532);
    const VariableCells::Changes changes = VariableSeries::fill(t, rows(3), PointColumn::Address, 0);
    QVERIFY(!changes.accepted());
    // The address found for row 1 is dropped as well: a fill is taken whole or not at all.
    QVERIFY(changes.records.isEmpty());
    QVERIFY2(changes.problems.first().startsWith(QStringLiteral("第3行")), qPrintable(changes.problems.first()));
}

void TestVariableSeries::names_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("step");
    QTest::addColumn<QStringList>("expected"); // empty: refused
    QTest::newRow("T1") << int(PointColumn::VarName) << "T1" << 0 << QStringList{"T2", "T3"};
    // The number keeps its width, so 08 counts on to 09 and not to 9.
    QTest::newRow("zero-padded") << int(PointColumn::VarName) << "T08" << 0 << QStringList{"T09", "T10"};
    QTest::newRow("by a step") << int(PointColumn::BindName) << "ai10" << 5 << QStringList{"ai15", "ai20"};
    QTest::newRow("Chinese stem") << int(PointColumn::VarName) << QStringLiteral("温度1") << 0
                                  << QStringList{QStringLiteral("温度2"), QStringLiteral("温度3")};
    // Without digits at its end the name gives nothing to count from.
    QTest::newRow("no number") << int(PointColumn::VarName) << "Temp" << 0 << QStringList();
}

void TestVariableSeries::names()
{
    QFETCH(int, column);
    QFETCH(QString, first);
    QFETCH(int, step);
    QFETCH(QStringList, expected);
    VariableTable t = table(3, 1);
    // Any column other than VarName is read as BindName here, so a data row for a third column
    // needs this choice extended.
    const T field = PointColumn(column) == PointColumn::VarName ? T::VarName : T::BindName;
    // Only the source row gets the name under test. The other two keep their names from table()
    // until the fill replaces them.
    ProjectSamples::setText(t.slot(0), field, first);
    const VariableCells::Changes changes = VariableSeries::fill(t, rows(3), PointColumn(column), step);
    if (expected.isEmpty()) {
        QVERIFY(!changes.accepted());
        // The problem has to quote the starting name, so that the user sees which text could not
        // be counted on.
        QVERIFY2(changes.problems.first().contains(first), qPrintable(changes.problems.first()));
        return;
    }
    QVERIFY2(changes.accepted(), qPrintable(changes.problems.join('\n')));
    QStringList got;
    for (const VariableRecord& r : changes.records)
        got << r.text(field);
    QCOMPARE(got, expected);
}

void TestVariableSeries::otherFieldsCopyDown()
{
    VariableTable t = table(4, 1, true);
    t.slot(0).setStation(7);
    t.slot(0).setDecimals(2);
    // A station belongs to bits and registers alike, so this fill also reaches rows 1 and 3.
    VariableCells::Changes changes = VariableSeries::fill(t, rows(4), PointColumn::Station, 0);
    QVERIFY(changes.accepted());
    for (const VariableRecord& r : changes.records)
        QCOMPARE(r.station(), 7);
    // The bit variables have no decimals: they are passed over.
    changes = VariableSeries::fill(t, rows(4), PointColumn::Decimals, 0);
    QVERIFY(changes.accepted());
    // Of the target rows 1, 2 and 3 only row 2 is no bit, and rows lists just the ones that
    // change.
    QCOMPARE(changes.rows, QList<int>({2}));
    QCOMPARE(changes.records.first().decimals(), 2);
    // Starting from a row without the field is refused.
    changes = VariableSeries::fill(t, {1, 2}, PointColumn::Decimals, 0);
    QVERIFY(!changes.accepted());
}

void TestVariableSeries::copiesGetFreshNames()
{
    VariableTable t = table(3, 1);
    ProjectSamples::setText(t.slot(0), T::VarName, QStringLiteral("T1"));
    ProjectSamples::setText(t.slot(1), T::VarName, QStringLiteral("T2"));
    ProjectSamples::setText(t.slot(2), T::VarName, QStringLiteral("D"));
    // Clearing this bind name does two things: it frees b2 for the copy of row 0, and it shows
    // that an empty bind name stays empty in a copy.
    ProjectSamples::setText(t.slot(2), T::BindName, QString());
    // T1 counts on past T2, which row 1 holds, to T3. b0 passes b1 in the same way and takes b2. D
    // has no number and becomes D1.
    const VariableSeries::Copies copies = VariableSeries::copies(t, {0, 2});
    QVERIFY2(copies.accepted(), qPrintable(copies.problems.join('\n')));
    QCOMPARE(copies.records.size(), 2);
    QCOMPARE(copies.records.at(0).text(T::VarName), QStringLiteral("T3"));
    QCOMPARE(copies.records.at(0).text(T::BindName), QStringLiteral("b2"));
    QCOMPARE(copies.records.at(1).text(T::VarName), QStringLiteral("D1"));
    QCOMPARE(copies.records.at(1).text(T::BindName), QString());
    // A copy keeps its address; only the names are made fresh.
    QCOMPARE(copies.records.at(0).address(), t.slot(0).address());
}

void TestVariableSeries::copyWithoutRoomForANameRefused()
{
    VariableTable t = table(1, 1);
    // Counting on from 99 gives ABCDEFGH100, one character longer than this name. The copy is
    // expected to be refused rather than given a shortened name.
    ProjectSamples::setText(t.slot(0), T::VarName, QStringLiteral("ABCDEFGH99"));
    const VariableSeries::Copies copies = VariableSeries::copies(t, {0});
    QVERIFY(!copies.accepted());
    QVERIFY(copies.records.isEmpty());
}

DTUCONF_TEST_GUILESS_MAIN(TestVariableSeries)
#include "tst_VariableSeries.moc"
