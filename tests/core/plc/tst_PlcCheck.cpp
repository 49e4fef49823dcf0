// SPDX-License-Identifier: MIT
#include "TestMain.h"
#include "plc/LineDetection.h"
#include "plc/PlcLine.h"
#include "plc/PlcWords.h"

#include "PlcTestBench.h"

#include <QTest>

// Runs the whole check of a project's variables, from the table through RtuMaster and a serial
// connection to a dtusim process and back, and compares readings, request counts and the Chinese
// texts made from them. A test adds its variables to a PlcTestBench before start(), which saves
// the project for the simulator, and then usually calls pass() for one complete run. Two tests
// start the check or the line detection themselves, as they need more than one finished pass. With
// no map given, a uint16 variable reads 1000 plus its slot, so a value also shows which variable
// it belongs to.
Q_DECLARE_METATYPE(DetectionResult)

// The check against dtusim's PLC, over a pseudo-terminal as over a serial port.
class TestPlcCheck : public QObject
{
    Q_OBJECT
private slots:
    // Both results travel as signal arguments and are read back out of a QSignalSpy, which needs
    // their types registered.
    void initTestCase()
    {
        qRegisterMetaType<PlcPassResult>();
        qRegisterMetaType<DetectionResult>();
    }

    void readsEveryTypeAsTheUnitWill()
    {
        PlcTestBench b;
        // The arguments are station, register type, data type, address, word order and decimals;
        // the last two default to 0.
        b.add(1, 0, 0, 5);        // slot 0 coil: 1
        b.add(1, 3, 1, 10);       // slot 1 int16: -101
        b.add(1, 2, 2, 10, 0, 1); // slot 2 uint16 with a decimal: 100.2
        b.add(1, 3, 3, 20, 1);    // slot 3 int32 low word first: -100003
        b.add(1, 3, 4, 22);       // slot 4 uint32: 3000000004
        b.add(1, 3, 5, 24, 1, 2); // slot 5 float low word first: 17.50
        QVERIFY2(b.start(), qPrintable(b.sim.errorText()));
        // Set up before the pass, so that it sees the reading of each variable from the first on.
        QSignalSpy readings(&b.check, &PlcCheck::readingReady);
        const PlcPassResult result = b.pass();
        QVERIFY(result.allOk());
        // Without blocks each variable costs one request, also those that span two registers.
        QCOMPARE(result.requests, 6);
        QCOMPARE(readings.size(), 6);
        QStringList texts;
        for (const PlcReading& r : result.readings) {
            texts << r.decoded.text;
            // 100 ms is the reply wait the bench sets; a later reply would be Slow instead of Ok.
            QVERIFY(r.replyMs >= 0 && r.replyMs < 100);
        }
        QCOMPARE(texts, (QStringList{"1", "-101", "100.2", "-100003", "3000000004", "17.50"}));
        QCOMPARE(PlcWords::summary(result), QStringLiteral("6 个变量：6 正常"));
    }

    // Station 2 answers after 150 ms while the project waits 100, so the reading is good but the
    // unit itself would have given up.
    void slowReplyNamesTheWaitThatWouldTakeIt()
    {
        PlcTestBench b;
        b.add(1, 3, 2, 0);
        b.add(2, 3, 2, 0);
        QVERIFY(b.start({QStringLiteral("--delay"), QStringLiteral("2:150")}));
        const PlcPassResult result = b.pass();
        QCOMPARE(result.readings.at(0).status, PlcStatus::Ok);
        const PlcReading& slow = result.readings.at(1);
        QCOMPARE(slow.status, PlcStatus::Slow);
        // A reply the unit would miss is still read: the check waits up to a second.
        QCOMPARE(slow.decoded.text, QStringLiteral("1001"));
        QVERIFY(slow.replyMs >= 150);
        // The measured time differs from run to run, so the expected text takes it from the
        // reading; only the proposed 200 is fixed.
        QCOMPARE(PlcWords::hints(slow),
                 QStringLiteral("站2 回复用时 %1 毫秒，设备只等待 100 毫秒：请把串口回复等待时间调到 200")
                     .arg(slow.replyMs));
    }

    // A refused address makes the check try the addresses on both sides, so that a numbering
    // shifted by one is told as a hint instead of a bare exception.
    void illegalAddressWithAReadableNeighbour()
    {
        PlcTestBench b;
        b.add(1, 3, 2, 100);
        // The PLC has 101 and 102 (the numbering starts at 1 on its side): 100 is refused, 101 reads.
        QVERIFY(b.start({}, "1 4X 101 7 8\n"));
        const PlcPassResult result = b.pass();
        const PlcReading& r = result.readings.at(0);
        QCOMPARE(r.status, PlcStatus::Exception);
        QCOMPARE(r.exceptionCode, quint8(2));
        QCOMPARE(PlcWords::statusDetail(r), QStringLiteral("异常：非法数据地址"));
        QCOMPARE(PlcWords::hints(r), QStringLiteral("地址可能差1：地址 101 可以读取"));
        QCOMPARE(result.requests, 3); // the variable, then 99 and 101
    }

    void silentStations()
    {
        PlcTestBench b;
        b.add(1, 3, 2, 0);
        b.add(2, 3, 2, 0);
        QVERIFY(b.start({QStringLiteral("--silent-station"), QStringLiteral("2")}));
        PlcPassResult result = b.pass();
        QCOMPARE(result.readings.at(1).status, PlcStatus::NoAnswer);
        // The advice to check the station number rests on station 1 having answered: the line
        // itself must work.
        QCOMPARE(PlcWords::hints(result.readings.at(1)), QStringLiteral("站2 无应答，其他站有应答：请检查站号"));
        QVERIFY(!result.noStationAnswered);
        // Leaves only the silent station in the table. The simulator keeps running on the project
        // saved at start(), so just the check sees the change, and station 2's reading moves to
        // index 0.
        b.project.table.removeRecord(0);
        result = b.pass();
        QVERIFY(result.noStationAnswered);
        // With no station answering, nothing points to this one's number, so the variable gets no
        // hint and the flag on the result speaks for the whole line.
        QVERIFY(result.readings.at(0).hints.isEmpty());
    }

    void badRepliesAreCountedAndThePassGoesOn()
    {
        PlcTestBench b;
        b.add(1, 3, 2, 0);
        b.add(1, 3, 2, 1);
        b.add(1, 3, 2, 2);
        // Only the second of the three replies is spoiled, so there is a good one before it and
        // one after it.
        QVERIFY(b.start({QStringLiteral("--bad-crc"), QStringLiteral("1:1")}));
        const PlcPassResult result = b.pass();
        QCOMPARE(result.readings.at(1).status, PlcStatus::BadReply);
        QCOMPARE(result.readings.at(1).fault, ReplyFault::Crc);
        QCOMPARE(result.readings.at(0).status, PlcStatus::Ok);
        QCOMPARE(result.readings.at(2).status, PlcStatus::Ok);
        // The value belongs to the third slot: nothing of the bad reply was carried over into the
        // next one.
        QCOMPARE(result.readings.at(2).decoded.text, QStringLiteral("1002"));
    }

    void blocksAndTheCulpritOfABlocksException()
    {
        PlcTestBench b;
        for (int i = 0; i < 10; ++i)
            b.add(1, 3, 2, 200 + i);
        // A coil is read with another function than the registers, so it cannot join their block:
        // ten registers and one coil make two requests.
        b.add(1, 0, 0, 0);
        QVERIFY(b.start());
        PlcPassResult result = b.pass(true);
        QVERIFY(result.allOk());
        QCOMPARE(result.requests, 2);
        // The last register of the block has its own slot's value, so the variables are cut out of
        // the block at the right offsets.
        QCOMPARE(result.readings.at(9).decoded.text, QStringLiteral("1009"));
        PlcTestBench failing;
        for (int i = 0; i < 10; ++i)
            failing.add(1, 3, 2, 200 + i);
        // Station 1 refuses address 203 with code 4, which makes the whole block from 200 to 209
        // fail.
        QVERIFY(failing.start({QStringLiteral("--exception"), QStringLiteral("1:203:4")}));
        result = failing.pass(true);
        QCOMPARE(result.requests, 11); // the block, then each variable again
        QCOMPARE(result.count(PlcStatus::Exception), 1);
        // Index 3 is address 200 + 3; reading one by one pins the exception on it and leaves the
        // other nine good.
        QCOMPARE(result.readings.at(3).status, PlcStatus::Exception);
        QCOMPARE(result.readings.at(3).exceptionCode, quint8(4));
        QCOMPARE(result.count(PlcStatus::Ok), 9);
    }

    void aVanishedPortEndsThePassOnce()
    {
        PlcTestBench b;
        for (int i = 0; i < 20; ++i)
            b.add(1, 3, 2, i);
        // Twenty variables 200 ms apart take nearly four seconds, so stopping the simulator after
        // the first reading falls well inside the pass.
        b.project.settings.commandInterval = 200;
        QVERIFY(b.start());
        QSignalSpy finished(&b.check, &PlcCheck::finished);
        QSignalSpy readings(&b.check, &PlcCheck::readingReady);
        // Started directly because pass() returns only at the end, and this test has to act in
        // between.
        QVERIFY(b.check.start(b.project, false, nullptr));
        QVERIFY(readings.wait(5000));
        b.sim.stop();
        QVERIFY(finished.wait(2000));
        const PlcPassResult result = finished.first().first().value<PlcPassResult>();
        QVERIFY(!result.portLost.isEmpty());
        // Variables not reached before the loss get no reading.
        QVERIFY(result.readings.size() < 20);
        // Nothing more follows: the port is closed, nothing waits, no second end.
        QTRY_VERIFY_WITH_TIMEOUT(!b.port.isOpen(), 2000);
        QVERIFY(!b.check.running() && !b.master.busy());
        // Counted only after the port has closed, when a second end would have shown up.
        QCOMPARE(finished.size(), 1);
    }

    void detectionFindsTheOneSettingThePlcAnswersAt()
    {
        PlcTestBench b;
        b.add(1, 3, 2, 0);
        b.add(3, 3, 2, 0);
        // The simulator answers at 19200 baud while the project still says 9600, so the project's
        // own line does not give the setting away.
        QVERIFY(b.start({QStringLiteral("--line"), QStringLiteral("19200,8,E,1")}));
        LineDetection detection(b.port, b.master);
        QSignalSpy finished(&detection, &LineDetection::finished);
        QVERIFY(detection.start(b.sim.ptyPath(), LineDetection::probes(b.project.table, -1), 300, nullptr));
        QVERIFY(finished.wait(120000));
        const DetectionResult result = finished.first().first().value<DetectionResult>();
        // All the settings are tried; the search does not stop at the first that answers.
        QCOMPARE(result.tried, 30);
        // A pseudo-terminal does not carry the parity: the three parities at 19200 baud and one stop bit answer.
        QStringList found;
        for (const DetectedLine& d : result.found) {
            found << PlcLine::text(d.line);
            // A setting lists each station that answered at it, here both from the table.
            QCOMPARE(d.stations, (QList<int>{1, 3}));
        }
        QCOMPARE(found, (QStringList{"19200,8,N,1", "19200,8,E,1", "19200,8,O,1"}));
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestPlcCheck)
#include "tst_PlcCheck.moc"
