// SPDX-License-Identifier: MIT
#include "HexFrames.h"
#include "TestMain.h"
#include "modbus/ModbusCrc.h"
#include "modbus/ModbusReply.h"
#include "modbus/ModbusRequest.h"
#include "modbus/RtuTiming.h"

#include <QTest>

// Checks the Modbus RTU frame code purely in memory, with no port: requests are built into bytes
// and parsed back, replies are judged against the request they answer, and line settings are
// turned into character times and silences. Functions ending in _data fill a table, and the
// function of the same name runs once for each row. Expected frames carry their CRC written out,
// or get it from ModbusCrc::appended where the row is about what lies behind a good CRC. The
// metatype declarations let requests, reply kinds and value lists travel as table columns.
Q_DECLARE_METATYPE(ModbusRequest)
Q_DECLARE_METATYPE(ModbusReply::Kind)
Q_DECLARE_METATYPE(QList<quint16>)

// The requests and replies of the public Modbus application protocol's examples, for slave 17 (0x11) as the
// serial-line guide frames them; the CRCs were computed independently (a separate bitwise implementation in
// Python) and agree with the guide's 76 87 for the read of holding registers.
class TestModbusFrames : public QObject
{
    Q_OBJECT
private slots:
    // The row names count registers and coils from 1, the frames from 0: register 108 goes out as
    // 0x6B, which is 107, and coils 20-56 are start 0x13 (19) and count 0x25 (37).
    void requestFrames_data()
    {
        QTest::addColumn<ModbusRequest>("request");
        QTest::addColumn<QByteArray>("frame");
        QTest::newRow("read holding registers 108-110")
            << ModbusRequest::read(17, 3, 0x6B, 3) << hexFrame("11 03 00 6B 00 03 76 87");
        QTest::newRow("read coils 20-56")
            << ModbusRequest::read(17, 1, 0x13, 0x25) << hexFrame("11 01 00 13 00 25 0E 84");
        QTest::newRow("read discrete inputs 197-218")
            << ModbusRequest::read(17, 2, 0xC4, 0x16) << hexFrame("11 02 00 C4 00 16 BA A9");
        QTest::newRow("read input register 9")
            << ModbusRequest::read(17, 4, 8, 1) << hexFrame("11 04 00 08 00 01 B2 98");
        // A coil is switched on with the value FF 00, not with 1.
        QTest::newRow("write coil 173 on")
            << ModbusRequest::writeCoil(17, 0xAC, true) << hexFrame("11 05 00 AC FF 00 4E 8B");
        QTest::newRow("write register 2")
            << ModbusRequest::writeRegister(17, 1, 3) << hexFrame("11 06 00 01 00 03 9A 9B");
        // The 04 after the register count is the byte count, two bytes for each of the two
        // registers, and each register goes high byte first.
        QTest::newRow("write registers 2-3") << ModbusRequest::writeRegisters(17, 1, {0x000A, 0x0102})
                                             << hexFrame("11 10 00 01 00 02 04 00 0A 01 02 C6 F0");
        QTest::newRow("read of the guide's first example")
            << ModbusRequest::read(1, 3, 0, 10) << hexFrame("01 03 00 00 00 0A C5 CD");
    }

    void requestFrames()
    {
        QFETCH(ModbusRequest, request);
        QFETCH(QByteArray, frame);
        // Compared as spaced hex so that a failure prints bytes that can be read against the
        // table.
        QCOMPARE(request.frame().toHex(' '), frame.toHex(' '));
        // This tests the table's own bytes: a mistyped row fails here too.
        QVERIFY(ModbusCrc::matches(frame));
        // What a slave reads back from the frame is the request.
        ModbusRequest parsed;
        QCOMPARE(ModbusRequest::parse(frame, &parsed), ModbusRequest::Parse::Ok);
        QCOMPARE(parsed, request);
    }

    // Apart from the first row, each frame has a right CRC, so that parse() gets past that test
    // and the refusal comes from the function or the values.
    void requestsASlaveRefuses_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<ModbusRequest::Parse>("parse");
        QTest::newRow("wrong CRC") << hexFrame("11 03 00 6B 00 03 76 88") << ModbusRequest::Parse::NotAFrame;
        QTest::newRow("function 7") << ModbusCrc::appended(hexFrame("11 07")) << ModbusRequest::Parse::UnknownFunction;
        // 0x7E is 126, one above the 125 registers a single read may ask for.
        QTest::newRow("126 registers") << ModbusCrc::appended(hexFrame("11 03 00 00 00 7E"))
                                       << ModbusRequest::Parse::BadValue;
        // 07 D1 is 7 * 256 + 209 = 2001, one above the 2000 coils a single read may ask for.
        QTest::newRow("2001 coils") << ModbusCrc::appended(hexFrame("11 01 00 00 07 D1"))
                                    << ModbusRequest::Parse::BadValue;
        // Only FF 00 and 00 00 are coil values.
        QTest::newRow("coil value 0x1234")
            << ModbusCrc::appended(hexFrame("11 05 00 01 12 34")) << ModbusRequest::Parse::BadValue;
        // The count 03 agrees with the three bytes behind it but not with the two registers
        // announced, which need four.
        QTest::newRow("byte count off") << ModbusCrc::appended(hexFrame("11 10 00 01 00 02 03 00 0A 01"))
                                        << ModbusRequest::Parse::BadValue;
    }

    void requestsASlaveRefuses()
    {
        QFETCH(QByteArray, frame);
        ModbusRequest parsed;
        QTEST(ModbusRequest::parse(frame, &parsed), "parse");
    }

    void replies_data()
    {
        QTest::addColumn<ModbusRequest>("request");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<ModbusReply::Kind>("kind");
        QTest::addColumn<ReplyFault>("fault");
        QTest::addColumn<QList<quint16>>("values");
        using K = ModbusReply::Kind;
        using F = ReplyFault;
        const ModbusRequest holding = ModbusRequest::read(17, 3, 0x6B, 3);
        QTest::newRow("holding registers") << holding << hexFrame("11 03 06 02 2B 00 00 00 64 C8 BA") << K::Normal
                                           << F::None << QList<quint16>{0x022B, 0, 0x64};
        // 37 coils come in five bytes; only the 37 asked for are values, the padding bits are not.
        QList<quint16> coils;
        // The lowest bit is the first coil: 0xCD gives 1, 0, 1, 1, 0, 0, 1, 1. Four bytes make 32
        // coils, so the size limit takes five bits of the last byte.
        for (quint8 byte : {0xCD, 0x6B, 0xB2, 0x0E, 0x1B})
            for (int bit = 0; bit < 8 && coils.size() < 37; ++bit)
                coils << ((byte >> bit) & 1);
        QTest::newRow("37 coils") << ModbusRequest::read(17, 1, 0x13, 37) << hexFrame("11 01 05 CD 6B B2 0E 1B 45 E6")
                                  << K::Normal << F::None << coils;
        QTest::newRow("input register") << ModbusRequest::read(17, 4, 8, 1) << hexFrame("11 04 02 00 0A F8 F4")
                                        << K::Normal << F::None << QList<quint16>{10};
        // A write of several registers is echoed with address and count only, so even this normal
        // reply has no values.
        QTest::newRow("write echo") << ModbusRequest::writeRegisters(17, 1, {10, 258})
                                    << hexFrame("11 10 00 01 00 02 12 98") << K::Normal << F::None << QList<quint16>{};
        // 0x83 is function 3 with the top bit set, the mark of an exception; the 02 behind it is
        // the code.
        QTest::newRow("exception 2") << holding << hexFrame("11 83 02 C1 34") << K::Exception << F::None
                                     << QList<quint16>{};
        QTest::newRow("bad CRC") << holding << hexFrame("11 03 06 02 2B 00 00 00 64 C8 BB") << K::Bad << F::Crc
                                 << QList<quint16>{};
        // The CRC fits the changed station, so the station is all that is wrong.
        QTest::newRow("another station") << holding << ModbusCrc::appended(hexFrame("12 03 06 02 2B 00 00 00 64"))
                                         << K::Bad << F::WrongStation << QList<quint16>{};
        QTest::newRow("another function")
            << holding << hexFrame("11 04 02 00 0A F8 F4") << K::Bad << F::WrongFunction << QList<quint16>{};
        // Two bytes settle it: 0x2B is neither 3 nor 0x83, so waiting for more, even for a CRC,
        // could not help.
        QTest::newRow("a function no reply carries")
            << holding << hexFrame("11 2B") << K::Bad << F::WrongFunction << QList<quint16>{};
        // The byte count 4 fits the data, but three registers were asked for, which take 6.
        QTest::newRow("two registers for three") << holding << ModbusCrc::appended(hexFrame("11 03 04 02 2B 00 00"))
                                                 << K::Bad << F::ByteCount << QList<quint16>{};
        QTest::newRow("write echo of another value")
            << ModbusRequest::writeRegister(17, 1, 3) << ModbusCrc::appended(hexFrame("11 06 00 01 00 04")) << K::Bad
            << F::Echo << QList<quint16>{};
        // The count 06 promises 3 + 6 + 2 = 11 bytes; with four there is no fault yet, as the rest
        // may still come.
        QTest::newRow("half a reply") << holding << hexFrame("11 03 06 02") << K::Incomplete << F::None
                                      << QList<quint16>{};
    }

    void replies()
    {
        QFETCH(ModbusRequest, request);
        QFETCH(QByteArray, reply);
        const ModbusReply checked = ModbusReply::check(request, reply);
        QTEST(checked.kind, "kind");
        QTEST(checked.fault, "fault");
        QTEST(checked.values, "values");
        if (checked.kind == ModbusReply::Kind::Exception)
            QCOMPARE(checked.exceptionCode, quint8(2));
        // Every shorter piece of a whole reply is incomplete (or already wrong), never taken as a reply.
        for (qsizetype n = 0; n < reply.size() && checked.kind != ModbusReply::Kind::Incomplete; ++n)
            QVERIFY(ModbusReply::check(request, reply.left(n)).kind != ModbusReply::Kind::Normal);
    }

    // checkFinal() judges when no more bytes will come: a half reply that check() calls incomplete
    // becomes a Short fault, while no bytes at all stay Incomplete, so silence can be told from a
    // reply cut off.
    void quietLineEndsAHalfReply()
    {
        const ModbusRequest holding = ModbusRequest::read(17, 3, 0x6B, 3);
        QCOMPARE(ModbusReply::checkFinal(holding, hexFrame("11 03 06 02")).fault, ReplyFault::Short);
        QCOMPARE(ModbusReply::checkFinal(holding, QByteArray()).kind, ModbusReply::Kind::Incomplete);
    }

    void slaveFramesReadBack()
    {
        const ModbusRequest coils = ModbusRequest::read(17, 1, 0x13, 37);
        QList<quint16> bits;
        // True for every third bit, a pattern that does not line up with bytes of eight, so bits
        // packed in the wrong order would show.
        for (int i = 0; i < 37; ++i)
            bits << quint16((i * 7) % 3 == 0);
        QCOMPARE(ModbusReply::check(coils, ModbusReply::normalFrame(coils, bits)).values, bits);
        const ModbusRequest holding = ModbusRequest::read(17, 3, 0x6B, 3);
        // Compared with fixed bytes, since a mistake shared by the builder and the checker would
        // pass the round trip above.
        QCOMPARE(ModbusReply::normalFrame(holding, {0x022B, 0, 0x64}), hexFrame("11 03 06 02 2B 00 00 00 64 C8 BA"));
        QCOMPARE(ModbusReply::exceptionFrame(holding, 2), hexFrame("11 83 02 C1 34"));
    }

    void silences()
    {
        // 11 bits a character at 9600 baud: 1.146 ms, 3.5 characters 4.01 ms; above 19200 baud fixed at 1.75 ms.
        const RtuTiming slow = RtuTiming::forLine(LineSettings{9600, 8, Parity::Even, 1});
        // Start, eight data, parity and stop bits make 11; 11 / 9600 s is 1145.83 microseconds,
        // and 3.5 times that is 4010.4.
        QVERIFY(qAbs(slow.characterUs - 1145.83) < 0.1);
        QVERIFY(qAbs(slow.silenceUs - 4010.4) < 0.1);
        // Rounded up, since 4 ms would end before the 4.01 ms of silence are over.
        QCOMPARE(slow.silenceMs(), 5);
        // Ten bits at 115200 baud would give only about 304 microseconds for 3.5 characters; the
        // fixed value replaces that.
        QCOMPARE(RtuTiming::forLine(LineSettings{115200, 8, Parity::None, 1}).silenceUs, 1750.0);
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestModbusFrames)
#include "tst_ModbusFrames.moc"
