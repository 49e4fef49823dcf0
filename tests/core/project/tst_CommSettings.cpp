// SPDX-License-Identifier: MIT
#include "TestMain.h"
#include "project/CommSettings.h"
#include "project/Cp936.h"
#include "project/Cp936Codec.h"
#include "project/SerialCode.h"

#include <QTest>

// Checks the byte-level form of the communication settings: the serial parameters packed into one
// 16-bit code, the fixed layout of the four protocol records, texts written into fields of limited
// width, and the CP936 text conversion. Codes are made and taken apart again in the same test. The
// field test depends on the conversion, since widths count encoded bytes and not characters.
class TestCommSettings : public QObject
{
    Q_OBJECT

private slots:
    void serialCode_data()
    {
        QTest::addColumn<int>("stop");
        QTest::addColumn<int>("parity");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("baudIndex");
        QTest::addColumn<quint16>("code");
        // The stop index sits at bit 0, parity from bit 2, data bits from bit 4 and the baud code
        // from bit 10: 2 << 10 plus 1 << 4 is 0x0810.
        QTest::newRow("page defaults") << 0 << 0 << 1 << 0 << quint16(0x0810);
        QTest::newRow("19200 7 EVEN 2") << 1 << 1 << 0 << 1 << quint16((4 << 10) | 0x05);
        // Parity 2 gives 8 and the data bits give 0x10, together 0x18. The baud codes skip numbers
        // (2, 4, 5, 7, 9), so an index cannot be computed from its code by an offset.
        QTest::newRow("38400") << 0 << 2 << 1 << 2 << quint16((5 << 10) | 0x18);
        QTest::newRow("57600") << 0 << 0 << 1 << 3 << quint16((7 << 10) | 0x10);
        QTest::newRow("115200") << 0 << 0 << 1 << 4 << quint16((9 << 10) | 0x10);
        // Index -1 leaves the baud code at 0, and 0 must lead back to -1, not to the first item.
        QTest::newRow("no baud item") << 0 << 0 << 1 << -1 << quint16(0x0010);
    }

    void serialCode()
    {
        QFETCH(int, stop);
        QFETCH(int, parity);
        QFETCH(int, bits);
        QFETCH(int, baudIndex);
        QFETCH(quint16, code);
        QCOMPARE(SerialCode::make(stop, parity, bits, baudIndex), code);
        QCOMPARE(SerialCode::stopIndex(code), stop);
        QCOMPARE(SerialCode::parityIndex(code), parity);
        QCOMPARE(SerialCode::bitsIndex(code), bits);
        // The baud rate comes back in two steps: the code out of the word, then the item that has
        // this code.
        QCOMPARE(SerialCode::baudIndexForCode(SerialCode::baudCode(code)), baudIndex);
    }

    void recordLayouts_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArrayList>("keys");
        QTest::addColumn<QList<int>>("offsets");
        // A width is the distance to the next offset, and the last field runs to the size:
        // subscribeReply takes 670 - 570 = 100 bytes.
        QTest::newRow("mqtt") << 0 << 670 << QByteArrayList{"heartbeat",    "host",     "port",
                                                            "user",         "password", "subscribeTopic",
                                                            "publishTopic", "clientId", "subscribeReply"}
                              << QList<int>{0, 10, 60, 70, 170, 270, 370, 470, 570};
        // registerEnabled is a single byte at 170, so registerPacket starts at the odd offset 171.
        QTest::newRow("tcp") << 1 << 271 << QByteArrayList{"heartbeatPacket", "heartbeat",     "host", "port",
                                                           "registerEnabled", "registerPacket"}
                             << QList<int>{0, 100, 110, 160, 170, 171};
        QTest::newRow("zty") << 2 << 260 << QByteArrayList{"host", "port", "deviceId", "deviceKey"}
                             << QList<int>{0, 50, 60, 160};
        QTest::newRow("http") << 3 << 271 << QByteArrayList{"host", "port", "head", "method", "timeout", "url"}
                              << QList<int>{0, 50, 60, 160, 161, 171};
    }

    // The fields tile the record without gaps, in page order, at the offsets of the file format.
    void recordLayouts()
    {
        QFETCH(int, protocol);
        QFETCH(int, size);
        QFETCH(QByteArrayList, keys);
        QFETCH(QList<int>, offsets);
        CommSettings settings;
        const SettingsRecord* record = settings.record(protocol);
        QVERIFY(record);
        QCOMPARE(CommSettings::recordSize(protocol), size);
        QCOMPARE(record->bytes().size(), size);
        const auto& fields = record->layout().fields;
        // Compared before the loop because a failure leaves the test, so fields[f] stays within
        // the layout.
        QCOMPARE(int(fields.size()), keys.size());
        int end = 0;
        for (int f = 0; f < keys.size(); ++f) {
            QCOMPARE(QByteArray(fields[f].key), keys.at(f));
            QCOMPARE(fields[f].offset, offsets.at(f));
            // Each field must begin where the one before it ended; a gap or an overlap fails at
            // the first field concerned.
            QCOMPARE(fields[f].offset, end);
            end = fields[f].offset + fields[f].width;
        }
        QCOMPARE(end, size);
        // Protocols run from 0 to 3; for 4 there is a null record and a size of 0.
        QVERIFY(!settings.record(4));
        QCOMPARE(CommSettings::recordSize(4), 0);
    }

    void textFieldsStayInsideTheirBytes()
    {
        SettingsRecord record(Mqtt::layout());
        // Filled with 0xEE so that a byte written outside the field shows up.
        QByteArray filled(670, '\xEE');
        record.setBytes(filled);
        QString error;
        // 49 bytes fill the host field; a 50th would spill into the port.
        const QString host = QString(47, QLatin1Char('h')) + QStringLiteral("域");
        QVERIFY2(record.setText(Mqtt::Host, host, &error), qPrintable(error));
        // 47 letters and one two-byte character make 49 bytes; the NUL takes the 50th.
        QCOMPARE(record.bytes().mid(10, 50), QByteArray(47, 'h') + "\xD3\xF2" + '\0');
        // Offset 60 is the first byte of the port and must still hold the filler.
        QCOMPARE(record.bytes().at(60), '\xEE');
        QVERIFY(!record.setText(Mqtt::Host, host + QLatin1Char('x'), &error));
        QVERIFY2(error.contains(QStringLiteral("MQTT域名")), qPrintable(error));
        QVERIFY(!record.setText(Mqtt::Port, QStringLiteral("端口号码五"), &error)); // 10 bytes in a 10-byte field
        // A refused text leaves the field as it was, not cut to fit.
        QCOMPARE(record.text(Mqtt::Host), host);
        // Shorter texts leave the bytes behind their NUL as they were.
        QVERIFY(record.setText(Mqtt::Host, QStringLiteral("a"), &error));
        // The length 4 is given because the literal contains a NUL, where the text would otherwise
        // end.
        QCOMPARE(record.bytes().mid(10, 4), QByteArray("a\0hh", 4));
    }

    void cp936()
    {
        QByteArray bytes;
        QVERIFY(Cp936::encode(QStringLiteral("温度℃ab"), &bytes));
        // The literal is split before "ab" because both letters are hex digits and would be taken
        // into the \xE6 escape.
        QCOMPARE(bytes, QByteArray("\xCE\xC2\xB6\xC8\xA1\xE6"
                                   "ab"));
        QCOMPARE(Cp936::decode(bytes), QStringLiteral("温度℃ab"));
        QCOMPARE(Cp936::byteLength(QStringLiteral("温度")), 4);
        // -1 and not 0 marks a text CP936 cannot express, since 0 is the length of an empty text.
        QCOMPARE(Cp936::byteLength(QStringLiteral("😀")), -1);
        QVERIFY(!Cp936::encode(QStringLiteral("ǅ"), &bytes));
        // Plain ASCII, control characters and NUL included, takes a shorter way: the same text as the converter.
        QByteArray ascii;
        for (int c = 0; c < 0x80; ++c)
            ascii += char(c);
        QCOMPARE(Cp936::decode(ascii), Cp936Codec::decode(ascii));
        QVERIFY(Cp936::encode(Cp936::decode(ascii), &bytes));
        QCOMPARE(bytes, ascii);
        QCOMPARE(Cp936::decode("ab\x80"), QStringLiteral("ab€")); // 0x80 is no longer ASCII
        // Nothing of one conversion carries into the next: not a lead byte cut off, not a refused text.
        QCOMPARE(Cp936::decode("\xCE\xC2\xB6"), QStringLiteral("温")); // the lead byte at the end is dropped
        // Starts with the very lead byte cut off above. Had it been kept, the pairs would shift to
        // B6 B6, C8 A1 and give other characters.
        QCOMPARE(Cp936::decode("\xB6\xC8\xA1\xE6"), QStringLiteral("度℃"));
        // The first character can be encoded and the second cannot; the next call must return four
        // bytes with nothing left over from here.
        QVERIFY(!Cp936::encode(QStringLiteral("温😀"), &bytes));
        QVERIFY(Cp936::encode(QStringLiteral("温度"), &bytes));
        QCOMPARE(bytes, QByteArray("\xCE\xC2\xB6\xC8"));
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestCommSettings)
#include "tst_CommSettings.moc"
