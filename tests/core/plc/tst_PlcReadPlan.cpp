// SPDX-License-Identifier: MIT
#include "TestMain.h"
#include "plc/PlcHints.h"
#include "plc/PlcLine.h"
#include "plc/PlcReadPlan.h"

#include "DownloadFixtures.h"

#include <QTest>

// Needed to pass whole tables as a data column of blocks_data; it stands at global scope because
// it specialises a Qt template.
Q_DECLARE_METATYPE(VariableTable)

namespace {

struct Var
{
    // Station comes first here, while DownloadFixtures::record takes it third; tableOf puts the
    // values in that order.
    int station, regType, dataType, address;
};

// Slots are given out in list order, so the slot numbers in the expected plans are positions in
// the braces, counted from 0.
VariableTable tableOf(std::initializer_list<Var> vars)
{
    VariableTable table;
    for (const Var& v : vars) {
        table.slotForNew() = DownloadFixtures::record(v.regType, v.dataType, v.station, v.address, "B");
        table.commitNew();
    }
    return table;
}

// "station/function/address+count:slots" for each read, to compare plans at a glance.
QStringList described(const QList<PlcRead>& reads)
{
    // "1/3/100+4:0,1,2" reads as station 1, function 3, four registers from address 100, serving
    // slots 0, 1 and 2.
    QStringList texts;
    for (const PlcRead& r : reads) {
        QStringList served;
        for (int s : r.variables)
            served << QString::number(s);
        texts << QStringLiteral("%1/%2/%3+%4:%5")
                     .arg(r.request.station)
                     .arg(r.request.function)
                     .arg(r.request.address)
                     .arg(r.request.count)
                     .arg(served.join(QLatin1Char(',')));
    }
    return texts;
}

} // namespace

// Checks how a variable table becomes Modbus reads, singly and joined into blocks, and what is
// advised once the replies are in: a longer reply wait, the other word order, a silent station.
// Line setting texts are covered too. Plans are compared as short strings through described, while
// the hint tests build their readings by hand, so no device is needed.
class TestPlcReadPlan : public QObject
{
    Q_OBJECT
private slots:
    void oneByOneInSlotOrder()
    {
        // Neither sorted nor joined: station 2 stays in front. The float takes two registers by
        // function 3, the coil one bit by function 1, the input register one by function 4.
        const VariableTable table = tableOf({{2, 3, 5, 10}, {1, 0, 0, 7}, {1, 2, 1, 3}});
        QCOMPARE(described(PlcReadPlan::oneByOne(table)), (QStringList{"2/3/10+2:0", "1/1/7+1:1", "1/4/3+1:2"}));
    }

    void blocks_data()
    {
        QTest::addColumn<VariableTable>("table");
        QTest::addColumn<QStringList>("reads");
        // Widths 1, 2 and 1 cover 100, 101 to 102 and 103, which makes one read of four registers.
        QTest::newRow("contiguous run of mixed widths")
            << tableOf({{1, 3, 1, 100}, {1, 3, 5, 101}, {1, 3, 2, 103}}) << QStringList{"1/3/100+4:0,1,2"};
        // Register 101 belongs to no variable, and even a single unused address is not bridged.
        QTest::newRow("a gap splits") << tableOf({{1, 3, 1, 100}, {1, 3, 1, 102}})
                                      << QStringList{"1/3/100+1:0", "1/3/102+1:1"};
        // The float covers 100 and 101, and the second variable lies inside it, so the count stays
        // 2 and both slots are served by the same read.
        QTest::newRow("overlap joins") << tableOf({{1, 3, 5, 100}, {1, 3, 1, 101}}) << QStringList{"1/3/100+2:0,1"};
        // The order follows the function code and not the register type: type 3 is read by
        // function 3 and comes before type 2, which is read by function 4.
        QTest::newRow("stations and functions apart, sorted")
            << tableOf({{2, 3, 1, 0}, {1, 2, 1, 1}, {1, 3, 1, 0}, {1, 3, 1, 1}})
            << QStringList{"1/3/0+2:2,3", "1/4/1+1:1", "2/3/0+1:0"};
        VariableTable registers;
        // Addresses 0, 2, 4 up to 124 without a gap, so nothing but the size limit can split the
        // run.
        for (int i = 0; i < 63; ++i) {
            registers.slotForNew() = DownloadFixtures::record(3, 3, 1, 2 * i, "B");
            registers.commitNew();
        }
        // 63 two-register values: 125 registers hold 62 of them, the 63rd starts the next block.
        QStringList first;
        for (int i = 0; i < 62; ++i)
            first << QString::number(i);
        // 62 values fill 124 registers. A 63rd would make 126, and a value is not cut in half to
        // use up the 125th, so slot 62 starts anew at address 124.
        QTest::newRow("125 registers at most")
            << registers << QStringList{"1/3/0+124:" + first.join(','), "1/3/124+2:62"};
        // Coil 1 and discrete input 1 share an address but not a function, so they are not merged.
        QTest::newRow("coils contiguous")
            << tableOf({{1, 0, 0, 0}, {1, 0, 0, 1}, {1, 1, 0, 1}}) << QStringList{"1/1/0+2:0,1", "1/2/1+1:2"};
    }

    void blocks()
    {
        QFETCH(VariableTable, table);
        QTEST(described(PlcReadPlan::blocks(table)), "reads");
    }

    void bitLimit()
    {
        // 128 coils in a row fit one read; coils 16 apart are no run; a block never passes 2,000 bits.
        VariableTable table;
        // The run goes from 1900 to 2027 and so crosses 2,000: the limit concerns the length of a
        // block, not the address it reaches.
        for (int i = 0; i < VariableTable::Capacity; ++i) {
            table.slotForNew() = DownloadFixtures::record(0, 0, 1, 1900 + i, "B");
            table.commitNew();
        }
        const QList<PlcRead> reads = PlcReadPlan::blocks(table);
        QCOMPARE(reads.size(), 1);
        QCOMPARE(int(reads.first().request.count), 128);
        VariableTable wide;
        for (int i = 0; i < VariableTable::Capacity; ++i) {
            wide.slotForNew() = DownloadFixtures::record(0, 0, 1, i * 16, "B");
            wide.commitNew();
        }
        // Gaps of 15 unused coils give one read per variable, even though the table is full.
        QCOMPARE(PlcReadPlan::blocks(wide).size(), VariableTable::Capacity);
        VariableTable far;
        // Coils 0 and 1999 span exactly 2,000 bits, which one request could carry, yet the gap
        // keeps them apart.
        for (int i = 0; i < 2; ++i) {
            far.slotForNew() = DownloadFixtures::record(0, 0, 1, i * 1999, "B");
            far.commitNew();
        }
        QCOMPARE(PlcReadPlan::blocks(far).size(), 2);
    }

    void suggestedReplyWait_data()
    {
        QTest::addColumn<int>("replyMs");
        QTest::addColumn<int>("suggested");
        QTest::newRow("180 ms") << 180 << 200;
        // 182 is below 200 and still moves on to 300, so the suggestion keeps some room above the
        // measured time instead of just rounding up to the next hundred.
        QTest::newRow("182 ms needs the next step") << 182 << 300;
        QTest::newRow("10 ms") << 10 << 100;
        // The suggestion is capped at 2000, even when the reply took longer than that.
        QTest::newRow("beyond the box") << 2500 << 2000;
    }

    void suggestedReplyWait()
    {
        QFETCH(int, replyMs);
        QTEST(PlcHints::suggestedReplyWait(replyMs), "suggested");
    }

    void wordOrderHintOnlyWhenTheOtherOrderIsPlausible_data()
    {
        QTest::addColumn<QList<quint16>>("raw");
        QTest::addColumn<bool>("hinted");
        // 23.5 is 41BC 0000: read low word first by mistake it is 0000 41BC, a denormal near 2.4e-41.
        QTest::newRow("swapped 23.5") << QList<quint16>{0x0000, 0x41BC} << true;
        QTest::newRow("plausible as read") << QList<quint16>{0x41BC, 0x0000} << false;
        // All zero bits read the same in either order, so there is nothing to suggest.
        QTest::newRow("zero") << QList<quint16>{0, 0} << false;
        // 7FC0 7FC0 is NaN whichever word comes first, so swapping would not help.
        QTest::newRow("neither order plausible") << QList<quint16>{0x7FC0, 0x7FC0} << false;
    }

    void wordOrderHintOnlyWhenTheOtherOrderIsPlausible()
    {
        QFETCH(QList<quint16>, raw);
        // Word order 0, so the first register is taken as the high word.
        const VariableRecord record = DownloadFixtures::record(3, 5, 1, 100, "F", 0, 1);
        PlcReading reading;
        // The hints are judged from a finished reading: status, registers and decoded value are
        // filled in before the call.
        reading.status = PlcStatus::Ok;
        reading.raw = raw;
        reading.decoded = PlcValue::decode(record, raw);
        PlcHints::addReadingHints(record, 100, reading);
        QFETCH(bool, hinted);
        // The size is tested first, so first() is not reached on an empty list.
        QCOMPARE(reading.hints.size() == 1 && reading.hints.first().kind == PlcHint::Kind::OtherWordOrder, hinted);
    }

    void lineTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("read"); // empty: refused
        QTest::newRow("letters") << "19200,8,E,1"
                                 << "19200,8,E,1";
        // Spaces around the fields are dropped and the word "odd" comes back as the letter O:
        // text() gives one normal form whatever the input looked like.
        QTest::newRow("words and spaces") << " 9600 , 7 , odd , 2 "
                                          << "9600,7,O,2";
        QTest::newRow("a baud the page lacks") << "4800,8,N,1"
                                               << "4800,8,N,1";
        QTest::newRow("six data bits") << "9600,6,N,1"
                                       << "";
        QTest::newRow("parity X") << "9600,8,X,1"
                                  << "";
        QTest::newRow("three fields") << "9600,8,N"
                                      << "";
    }

    void lineTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, read);
        LineSettings line;
        QString error;
        // An empty expected text stands for refusal, so the result of parse must be true exactly
        // where a text is given; a refusal has to quote the input.
        QCOMPARE(PlcLine::parse(text, &line, &error), !read.isEmpty());
        if (!read.isEmpty())
            QCOMPARE(PlcLine::text(line), read);
        else
            QVERIFY(error.contains(text));
    }

    void stationHints()
    {
        // Slot 0 belongs to station 1, slots 1 and 2 to station 2.
        const VariableTable table = tableOf({{1, 3, 1, 0}, {2, 3, 1, 0}, {2, 3, 1, 1}});
        PlcPassResult result;
        for (int slot = 0; slot < 3; ++slot) {
            PlcReading r;
            r.slot = slot;
            // An exception is still a reply, so station 1 counts as present although it gave no
            // value.
            r.status = slot == 0 ? PlcStatus::Exception : PlcStatus::NoAnswer;
            result.readings << r;
        }
        PlcHints::addStationHints(table, result);
        QVERIFY(!result.noStationAnswered);
        QVERIFY(result.readings.at(0).hints.isEmpty());
        // value(0) returns a default hint when the list is empty, so a missing hint fails the
        // comparison instead of stopping the program.
        QCOMPARE(result.readings.at(2).hints.value(0).kind, PlcHint::Kind::StationSilent);
        QCOMPARE(result.readings.at(2).hints.value(0).station, 2);
        result.readings[0].status = PlcStatus::NoAnswer;
        // The hints of the first call have to go, or the check for an empty list below would meet
        // the old StationSilent.
        for (PlcReading& r : result.readings)
            r.hints.clear();
        PlcHints::addStationHints(table, result);
        // With no station answering, the flag speaks for the whole pass and takes the place of the
        // hint for a single station.
        QVERIFY(result.noStationAnswered);
        QVERIFY(result.readings.at(2).hints.isEmpty());
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestPlcReadPlan)
#include "tst_PlcReadPlan.moc"
