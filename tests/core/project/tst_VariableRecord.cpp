// SPDX-License-Identifier: MIT
#include "TestMain.h"
#include "project/LittleEndian.h"
#include "project/VariableRecord.h"

#include <QTest>

#include <cstring>

using T = VariableRecord::Text;

// Checks the packed byte layout of VariableRecord from both sides: values go in through the
// setters and are read back as raw bytes, or raw bytes go in and are read back through the
// getters. The numeric sub-fields share a 16-bit kind and an 8-bit format, so the tests watch that
// a write to one leaves its neighbours alone. The text fields have fixed widths with one byte kept
// for the NUL; setTextBytes takes raw bytes, while setText also converts from QString and reports
// an error.
class TestVariableRecord : public QObject
{
    Q_OBJECT

private slots:
    void headBytesAreLittleEndian()
    {
        VariableRecord r{};
        r.setAddress(0x1234);
        r.setStation(0xAB);
        r.setDataType(5);
        r.setRegType(3);
        r.setDecimals(4);
        r.setWordOrder(1);
        const auto* b = reinterpret_cast<const quint8*>(&r);
        QCOMPARE(b[0], quint8(0x34));
        QCOMPARE(b[1], quint8(0x12));
        // Station starts at bit 6, data type at bit 3 and register type at bit 0: 0x2AC0 | 0x28 |
        // 3 = 0x2AEB, stored as EB 2A.
        QCOMPARE(LittleEndian::read16(b + 2), quint16((0xAB << 6) | (5 << 3) | 3));
        // Decimals 4 fill the low four bits and word order 1 is bit 4, hence 0x14.
        QCOMPARE(b[4], quint8(0x14));
    }

    // The rows give kind and format before and after one setter call. Both are compared although a
    // setter touches one of them, so a write that strays into the other shows up too.
    void subFieldWritesKeepOtherBits_data()
    {
        QTest::addColumn<quint16>("kindBefore");
        QTest::addColumn<quint8>("formatBefore");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<quint16>("kindAfter");
        QTest::addColumn<quint8>("formatAfter");

        // Reserved bits set on both sides of every sub-field.
        QTest::newRow("station") << quint16(0xFFFF) << quint8(0xFF) << "station" << 0 << quint16(0xC03F)
                                 << quint8(0xFF);
        // 0x1FF has nine bits; the setter keeps the low eight, 0xFF. Without that mask the ninth
        // bit would land in the reserved bits above the station.
        QTest::newRow("station wraps to 8 bits")
            << quint16(0xC000) << quint8(0) << "station" << 0x1FF << quint16(0xC000 | (0xFF << 6)) << quint8(0);
        // Clearing bits 0 to 2 of 0xFFFF gives 0xFFF8, and 2 put in gives 0xFFFA. A setter that
        // merely ORed the value in would leave 0xFFFF.
        QTest::newRow("regType") << quint16(0xFFFF) << quint8(0) << "regType" << 2 << quint16(0xFFFA) << quint8(0);
        QTest::newRow("dataType") << quint16(0xFFFF) << quint8(0) << "dataType" << 0 << quint16(0xFFC7) << quint8(0);
        QTest::newRow("decimals") << quint16(0) << quint8(0xFF) << "decimals" << 4 << quint16(0) << quint8(0xF4);
        QTest::newRow("wordOrder") << quint16(0) << quint8(0xFF) << "wordOrder" << 0 << quint16(0) << quint8(0xEF);
        QTest::newRow("wordOrder set") << quint16(0) << quint8(0xE0) << "wordOrder" << 1 << quint16(0) << quint8(0xF0);
        // The two reserved bits of kind are its top ones: 2 << 14 is 0x8000, which joins 0x3FFF to
        // make 0xBFFF.
        QTest::newRow("kindReserved") << quint16(0x3FFF) << quint8(0) << "kindReserved" << 2 << quint16(0xBFFF)
                                      << quint8(0);
        // The three reserved bits of format start at bit 5: 3 << 5 is 0x60, and with 0x1F that
        // makes 0x7F.
        QTest::newRow("formatReserved") << quint16(0) << quint8(0x1F) << "formatReserved" << 3 << quint16(0)
                                        << quint8(0x7F);
    }

    void subFieldWritesKeepOtherBits()
    {
        QFETCH(quint16, kindBefore);
        QFETCH(quint8, formatBefore);
        QFETCH(QString, field);
        QFETCH(int, value);
        VariableRecord r{};
        r.setKind(kindBefore);
        r.format = formatBefore;
        // A name that matches no branch ends in setFormatReserved, so a new row for another field
        // needs its own branch here.
        if (field == "station")
            r.setStation(value);
        else if (field == "regType")
            r.setRegType(value);
        else if (field == "dataType")
            r.setDataType(value);
        else if (field == "decimals")
            r.setDecimals(value);
        else if (field == "wordOrder")
            r.setWordOrder(value);
        else if (field == "kindReserved")
            r.setKindReserved(value);
        else
            r.setFormatReserved(value);
        QTEST(r.kind(), "kindAfter");
        QTEST(r.format, "formatAfter");
    }

    void editingKeepsReservedBits()
    {
        VariableRecord r{};
        r.setKindReserved(3);
        r.setFormatReserved(7);
        r.setStation(255);
        r.setRegType(3);
        r.setDataType(5);
        r.setDecimals(4);
        r.setWordOrder(1);
        r.setAddress(65535);
        // The second writes use smaller values than the first, 3 to 1 and 5 to 0, so old bits that
        // were not cleared would show in the checks below.
        r.setRegType(1);
        r.setDataType(0);
        QCOMPARE(r.kindReserved(), 3);
        QCOMPARE(r.formatReserved(), 7);
        QCOMPARE(r.station(), 255);
        QCOMPARE(r.regType(), 1);
        QCOMPARE(r.dataType(), 0);
        QCOMPARE(r.decimals(), 4);
        QCOMPARE(r.wordOrder(), 1);
        QCOMPARE(r.address(), quint16(65535));
    }

    // The offsets are part of the stored format. They leave gaps between the texts, three bytes
    // after varName (25 + 20 = 45, next text at 48) and two after periodText (78, next at 80).
    void textFieldsLieAtTheirOffsets_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("width");
        QTest::newRow("bindName") << int(T::BindName) << 5 << 20;
        QTest::newRow("varName") << int(T::VarName) << 25 << 20;
        QTest::newRow("unitText") << int(T::UnitText) << 48 << 20;
        QTest::newRow("periodText") << int(T::PeriodText) << 68 << 10;
        QTest::newRow("inMaxText") << int(T::InMaxText) << 80 << 12;
        QTest::newRow("inMinText") << int(T::InMinText) << 92 << 12;
        QTest::newRow("outMaxText") << int(T::OutMaxText) << 104 << 12;
        QTest::newRow("outMinText") << int(T::OutMinText) << 116 << 12;
    }

    void textFieldsLieAtTheirOffsets()
    {
        QFETCH(int, field);
        QFETCH(int, offset);
        QFETCH(int, width);
        const T f = T(field);
        QCOMPARE(VariableRecord::width(f), width);
        VariableRecord r;
        // A non-zero filler makes a stray write visible, and also proves that the closing NUL
        // comes from setTextBytes and was not there before.
        std::memset(&r, 0xEE, sizeof r);
        // The longest text that fits is width - 1 bytes; the last byte belongs to the NUL.
        const QByteArray full(width - 1, 'x');
        QVERIFY(r.setTextBytes(f, full));
        const auto* b = reinterpret_cast<const quint8*>(&r);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(b + offset), width - 1), full);
        QCOMPARE(b[offset + width - 1], quint8(0));
        QCOMPARE(b[offset - 1], quint8(0xEE)); // neighbours untouched
        // outMinText ends at byte 128; the guard keeps the test from reading behind the record
        // when a field is its last.
        if (offset + width < VariableRecord::Size)
            QCOMPARE(b[offset + width], quint8(0xEE));
        // One byte too many is refused as a whole, not cut: the field still holds the earlier
        // text.
        QVERIFY(!r.setTextBytes(f, QByteArray(width, 'y')));
        QCOMPARE(r.textBytes(f), full);
    }

    void writingATextKeepsTheBytesBehindItsNul()
    {
        VariableRecord r{};
        QVERIFY(r.setTextBytes(T::VarName, "ABCDEFGHIJ"));
        QVERIFY(r.setTextBytes(T::VarName, "xy"));
        QCOMPARE(r.textBytes(T::VarName), QByteArray("xy"));
        // The NUL replaces the C, and D to J stay behind it. The length 11 is needed because the
        // expected bytes hold NULs themselves.
        QCOMPARE(QByteArray(r.varName, 11), QByteArray("xy\0DEFGHIJ\0", 11));
    }

    void doubleByteTextAtTheFieldLimit_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        // periodText holds 9 bytes: four characters of two bytes and one ASCII byte fill it exactly.
        QTest::newRow("fills width-1") << int(T::PeriodText) << QStringLiteral("1分钟周期") << true;
        QTest::newRow("one byte over") << int(T::PeriodText) << QStringLiteral("12分钟周期") << false;
        // Five characters of two bytes make 10 bytes. Cutting at 9 would leave half a character,
        // so the text must be refused.
        QTest::newRow("last character would be cut") << int(T::PeriodText) << QStringLiteral("分钟周期间") << false;
        // Nine characters of two bytes and one of one byte: 18 + 1 = 19, the most that varName's
        // 20 bytes can hold beside the NUL.
        QTest::newRow("varName 19 bytes") << int(T::VarName) << QStringLiteral("一二三四五六七八九x") << true;
        QTest::newRow("varName 20 bytes") << int(T::VarName) << QStringLiteral("一二三四五六七八九十") << false;
        QTest::newRow("not in code page 936") << int(T::UnitText) << QStringLiteral("m³😀") << false;
        // Stored, such a text would read back as just "a", so setText refuses it instead of losing
        // the rest.
        QTest::newRow("holds a NUL") << int(T::UnitText) << QStringLiteral("a") + QChar(0) + "b" << false;
    }

    void doubleByteTextAtTheFieldLimit()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        const T f = T(field);
        VariableRecord r{};
        // The old text gives a refused call something to damage; with an empty field a wrongful
        // clearing would go unnoticed.
        QVERIFY(r.setTextBytes(f, "old"));
        const VariableRecord before = r;
        QString error;
        QCOMPARE(r.setText(f, text, &error), accepted);
        if (accepted) {
            QCOMPARE(r.text(f), text);
            QVERIFY(error.isEmpty());
        } else {
            // Compares the whole record, so a partly written text counts as a failure even where
            // text() would not show it.
            QVERIFY(std::memcmp(&r, &before, sizeof r) == 0);
            QVERIFY2(error.contains(VariableRecord::label(f)), qPrintable(error));
        }
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestVariableRecord)
#include "tst_VariableRecord.moc"
