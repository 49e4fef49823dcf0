// SPDX-License-Identifier: MIT
#include "ProjectSamples.h"
#include "TestMain.h"
#include "project/VariableTable.h"

#include <QTest>

#include <cstring>
#include <memory>

namespace {

// Compares all bytes of the records, including those behind the NUL of a text, so leftovers count
// as a difference.
bool sameBytes(const VariableRecord& a, const VariableRecord& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Fills slot i with sample record i, so a slot's content tells where it came from. With a count of
// 0 the table stays empty.
std::unique_ptr<VariableTable> tableOf(int count)
{
    auto table = std::make_unique<VariableTable>();
    for (int i = 0; i < count; ++i) {
        table->slotForNew() = ProjectSamples::record(i);
        table->commitNew();
    }
    return table;
}

} // namespace

// Checks VariableTable as a fixed array of slots with a count of those in use. A record is added
// in two steps: write into slotForNew(), then commitNew() raises the count. Removing and inserting
// shift whole records, and slots behind the count keep their old bytes, which several tests rely
// on. Samples from ProjectSamples::record(seed) differ by seed, so comparing bytes shows which
// record ended up where.
class TestVariableTable : public QObject
{
    Q_OBJECT

private slots:
    void startsEmptyAndZeroFilled()
    {
        VariableTable table;
        QCOMPARE(table.variableCount(), 0);
        const VariableRecord zero{};
        // Goes through all slots, not just those below the count, since the unused ones can be
        // read as well.
        for (int i = 0; i < VariableTable::Capacity; ++i)
            QVERIFY(sameBytes(table.slot(i), zero));
    }

    void appendFillsUpTo128()
    {
        auto table = tableOf(127);
        QVERIFY(!table->isFull());
        table->slotForNew() = ProjectSamples::record(127);
        QVERIFY(table->commitNew());
        QCOMPARE(table->variableCount(), 128);
        QVERIFY(table->isFull());
        // With the table full, a further commit must return false and leave the count at 128.
        QVERIFY(!table->commitNew());
        QCOMPARE(table->variableCount(), 128);
        QVERIFY(sameBytes(table->slot(127), ProjectSamples::record(127)));
    }

    void removeMovesWholeRecords_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<int>>("slotsAfter"); // seed of the record in slots 0..count-1 after removal
        // Records 1 and 2 move down to slots 0 and 1. Slot 2 lies behind the new count of 2 and
        // still holds its copy of record 2.
        QTest::newRow("row 0 of three") << 3 << 0 << QList<int>{1, 2, 2};
        QTest::newRow("middle of three") << 3 << 1 << QList<int>{0, 2, 2};
        QTest::newRow("last of three only lowers the count") << 3 << 2 << QList<int>{0, 1, 2};
        QTest::newRow("only record") << 1 << 0 << QList<int>{0};
        // Two records occupy slots 0 and 1, so index 2 is one past the last and is refused
        // although that slot exists.
        QTest::newRow("index out of range changes nothing") << 2 << 2 << QList<int>{0, 1};
        QTest::newRow("negative index changes nothing") << 2 << -1 << QList<int>{0, 1};
    }

    void removeMovesWholeRecords()
    {
        QFETCH(int, count);
        QFETCH(int, index);
        QFETCH(QList<int>, slotsAfter);
        auto table = tableOf(count);
        table->removeRecord(index);
        const bool valid = index >= 0 && index < count;
        QCOMPARE(table->variableCount(), valid ? count - 1 : count);
        // The list covers the old count, so the slot that just fell out of use is checked too.
        for (int i = 0; i < slotsAfter.size(); ++i)
            QVERIFY2(sameBytes(table->slot(i), ProjectSamples::record(slotsAfter.at(i))),
                     qPrintable(QString::number(i)));
    }

    void insertGivesBackWhatRemoveTook_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("index");
        QTest::newRow("first of three") << 3 << 0;
        QTest::newRow("middle of three") << 3 << 1;
        QTest::newRow("last of three") << 3 << 2;
        // Inserting works here because the removal before it lowered the count from 128 to 127 and
        // freed a place.
        QTest::newRow("last of a full table") << 128 << 127;
        QTest::newRow("first of a full table") << 128 << 0;
    }

    void insertGivesBackWhatRemoveTook()
    {
        QFETCH(int, count);
        QFETCH(int, index);
        auto table = tableOf(count);
        const VariableTable before = *table;
        // A copy, not a reference: removing the record moves others over this slot, and the
        // content to put back would be lost.
        const VariableRecord taken = table->slot(index);
        table->removeRecord(index);
        QVERIFY(table->insertRecord(index, taken));
        QCOMPARE(table->variableCount(), count);
        for (int i = 0; i < count; ++i)
            QVERIFY2(sameBytes(table->slot(i), before.slot(i)), qPrintable(QString::number(i)));
    }

    void insertAtTheEndOrRefused_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("inserted");
        // An index equal to the count is valid and appends; 4 with three records would leave a
        // hole and is refused.
        QTest::newRow("after the last") << 3 << 3 << true;
        QTest::newRow("into an empty table") << 0 << 0 << true;
        QTest::newRow("beyond the count") << 3 << 4 << false;
        QTest::newRow("negative") << 3 << -1 << false;
        QTest::newRow("full table") << 128 << 0 << false;
    }

    void insertAtTheEndOrRefused()
    {
        QFETCH(int, count);
        QFETCH(int, index);
        QFETCH(bool, inserted);
        auto table = tableOf(count);
        // Seed 200 lies beyond the seeds that tableOf() uses here, at most 127, so the new record
        // is told apart by its own seed.
        const VariableRecord extra = ProjectSamples::record(200);
        QCOMPARE(table->insertRecord(index, extra), inserted);
        QCOMPARE(table->variableCount(), inserted ? count + 1 : count);
        // Holds for the accepted rows as well, since they insert behind the last record and move
        // nothing.
        for (int i = 0; i < count; ++i)
            QVERIFY(sameBytes(table->slot(i), ProjectSamples::record(i)));
        if (inserted)
            QVERIFY(sameBytes(table->slot(index), extra));
    }

    void findVarName_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("skip");
        QTest::addColumn<int>("found");
        // Slots hold "Temp", "temp", "压力", "Temp" (a duplicate a damaged file could hold), then an unused
        // slot that still holds "Flow".
        QTest::newRow("exact") << QByteArray("temp") << -1 << 1;
        QTest::newRow("case differs") << QByteArray("TEMP") << -1 << -1;
        QTest::newRow("lowest index") << QByteArray("Temp") << -1 << 0;
        QTest::newRow("own index skipped") << QByteArray("temp") << 1 << -1;
        // The skipped index leaves out just that slot; the search goes on and finds the same name
        // at 3.
        QTest::newRow("skip finds the next") << QByteArray("Temp") << 0 << 3;
        QTest::newRow("UTF-8 form of a stored name") << QStringLiteral("压力").toLocal8Bit() << -1 << -1;
        QTest::newRow("prefix is no match") << QByteArray("Tem") << -1 << -1;
        QTest::newRow("slot beyond the count not read") << QByteArray("Flow") << -1 << -1;
        // An empty name is no name, so it must not be found.
        QTest::newRow("empty name") << QByteArray() << -1 << -1;
    }

    void findVarName()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, skip);
        VariableTable table;
        const QList<QByteArray> names = {"Temp", "temp", "\xD1\xB9\xC1\xA6", "Temp", "Flow"};
        for (const QByteArray& n : names) {
            VariableRecord& r = table.slotForNew();
            QVERIFY(r.setTextBytes(VariableRecord::Text::VarName, n));
            table.commitNew();
        }
        // Index 4 is the last of five: the count drops to 4 while slot 4 keeps "Flow", the
        // leftover that the search must not reach.
        table.removeRecord(4);
        QTEST(table.findVarName(name, skip), "found");
    }

    void findVarNameComparesCodePage936Bytes()
    {
        VariableTable table;
        // Stored through the text conversion and searched as raw bytes, so this ties the byte
        // literal in the rows above to the characters.
        ProjectSamples::setText(table.slotForNew(), VariableRecord::Text::VarName, QStringLiteral("压力"));
        table.commitNew();
        QCOMPARE(table.findVarName("\xD1\xB9\xC1\xA6", -1), 0);
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestVariableTable)
#include "tst_VariableTable.moc"
