// SPDX-License-Identifier: MIT
#include "TestMain.h"
#include "protocol/SignalReading.h"
#include "protocol/UnitIdentity.h"

#include "project/Cp936.h"

#include <QtTest>

// The unit's answers to the two queries, read.
class TestUnitAnswers : public QObject
{
    Q_OBJECT

private slots:
    // The rows follow dBm = 2 * rssi - 113, so 15 gives 30 - 113 = -83. The quality words are
    // pinned at the places where they change: 9 is still the lowest grade, 10 the next, 15 the
    // third and 20 the best.
    void signal_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("known");
        QTest::addColumn<int>("dbm");
        QTest::addColumn<QString>("dbmText");
        QTest::addColumn<QString>("quality");

        // The two ends of the scale are open, so 0 is shown with a "less or equal" sign and 31
        // with a "greater or equal" sign; the values between have none.
        QTest::newRow("0") << QByteArray("\r\n+CSQ: 0,99\r\n\r\nOK\r\n") << true << -113 << "≤ -113 dBm"
                           << "差";
        QTest::newRow("1") << QByteArray("+CSQ: 1,0\r\nOK\r\n") << true << -111 << "-111 dBm"
                           << "差";
        // No line ending and no OK follow here, so the parser must not wait for either.
        QTest::newRow("2") << QByteArray("+CSQ: 2,99") << true << -109 << "-109 dBm"
                           << "差";
        QTest::newRow("9") << QByteArray("+CSQ: 9,99") << true << -95 << "-95 dBm"
                           << "差";
        QTest::newRow("10") << QByteArray("+CSQ: 10,99") << true << -93 << "-93 dBm"
                            << "中";
        QTest::newRow("15") << QByteArray("\r\n+CSQ: 15,99\r\n") << true << -83 << "-83 dBm"
                            << "良";
        // The space after the colon is optional, and the second number may be a real error rate
        // instead of 99.
        QTest::newRow("20") << QByteArray("+CSQ:20,3") << true << -73 << "-73 dBm"
                            << "优";
        QTest::newRow("23") << QByteArray("+CSQ: 23,99") << true << -67 << "-67 dBm"
                            << "优";
        QTest::newRow("30") << QByteArray("+CSQ: 30,99") << true << -53 << "-53 dBm"
                            << "优";
        QTest::newRow("31") << QByteArray("+CSQ: 31,99") << true << -51 << "≥ -51 dBm"
                            << "优";
        // 99 is a proper answer meaning that the strength is not known. It parses as valid but not
        // known, and its dBm of 0 is a filler, so callers have to ask isKnown() before using the
        // number.
        QTest::newRow("99") << QByteArray("\r\n+CSQ: 99,99\r\n\r\nOK\r\n") << false << 0 << "未知"
                            << "无信号";
        // The echoed query also contains +CSQ, so the parser has to pass over it and read the
        // report on the next line.
        QTest::newRow("echo before") << QByteArray("AT+CSQ?\r\n+CSQ: 24,99\r\nOK\r\n") << true << -65 << "-65 dBm"
                                     << "优";
    }

    void signal()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, known);
        QFETCH(int, dbm);
        QFETCH(QString, dbmText);
        QFETCH(QString, quality);
        const SignalReading reading = SignalReading::parse(answer);
        QVERIFY(reading.isValid());
        QCOMPARE(reading.isKnown(), known);
        QCOMPARE(reading.dbm(), dbm);
        QCOMPARE(reading.dbmText(), dbmText);
        QCOMPARE(reading.qualityText(), quality);
        // The combined line must be made of the same two texts, so it cannot drift away from them.
        QCOMPARE(reading.decodedLine(), QStringLiteral("信号：%1，%2").arg(dbmText, quality));
        // The bar keeps the width asked for in every row, including the one without a signal.
        QCOMPARE(reading.textBar(10).size(), 10);
    }

    // Anything else is not a reading: the caller shows it as received.
    void notASignal_data()
    {
        // Each row breaks one thing. In the range rows the other number is good: 45 is refused
        // because rssi is 0 to 31 or 99, and 50 is refused as an error rate beside a good 20.
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("error") << QByteArray("\r\nERROR\r\n");
        QTest::newRow("no comma") << QByteArray("+CSQ: 23\r\n");
        QTest::newRow("rssi out of range") << QByteArray("+CSQ: 45,99\r\n");
        QTest::newRow("ber out of range") << QByteArray("+CSQ: 20,50\r\n");
        QTest::newRow("letters") << QByteArray("+CSQ: ab,99\r\n");
        // The numbers 23,99 would pass in a +CSQ report, so it is the name alone that must lead to
        // the refusal.
        QTest::newRow("another report") << QByteArray("+CESQ: 23,99\r\n");
    }

    void notASignal()
    {
        QFETCH(QByteArray, answer);
        QVERIFY(!SignalReading::parse(answer).isValid());
    }

    // Uses fromRssi to reach the drawing without the parser. An unknown signal, 99, draws an empty
    // bar like 0 does; scaling it as a number would overrun the full bar of 31.
    void bar()
    {
        QCOMPARE(SignalReading::fromRssi(0).textBar(10), QStringLiteral(".........."));
        QCOMPARE(SignalReading::fromRssi(31).textBar(10), QStringLiteral("##########"));
        QCOMPARE(SignalReading::fromRssi(99).textBar(4), QStringLiteral("...."));
        QCOMPARE(SignalReading::fromRssi(31).percent(), 100);
    }

    // Fields come back in the order and spelling of the answer, while imei(), iccid() and
    // firmware() find theirs under several key names.
    void identity_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("imei");
        QTest::addColumn<QString>("iccid");
        QTest::addColumn<QString>("firmware");

        QTest::newRow("wide colons on one line")
            << "\r\n+MINFO: 型号：4G DTU，固件：V2.2.0，IMEI：861234567890123\r\n\r\nOK\r\n"
            << QStringList{"型号", "固件", "IMEI"} << QStringList{"4G DTU", "V2.2.0", "861234567890123"}
            << "861234567890123"
            << ""
            << "V2.2.0";
        // Keys are matched without regard to case, yet listed as received. Only the first colon
        // splits a field, so 1.0.3:beta stays whole.
        QTest::newRow("ASCII colons on lines, another order")
            << "ICCID: 89860012345678901234\r\nimei: 860000000000001\r\nFirmware: 1.0.3:beta\r\nOK\r\n"
            << QStringList{"ICCID", "imei", "Firmware"}
            << QStringList{"89860012345678901234", "860000000000001", "1.0.3:beta"} << "860000000000001"
            << "89860012345678901234"
            << "1.0.3:beta";
        // The piece " V2" has no colon and so belongs to the value before it, giving EC200,V2 with
        // the spaces trimmed. The wide semicolon separates fields too, and CCID counts as the
        // ICCID.
        QTest::newRow("mixed colons, unknown key kept, comma inside a value")
            << "+MINFO:信号模块: EC200, V2,IMEI：1\r\n运营商：移动；CCID:8986\r\n"
            << QStringList{"信号模块", "IMEI", "运营商", "CCID"} << QStringList{"EC200,V2", "1", "移动", "8986"} << "1"
            << "8986"
            << "";
        QTest::newRow("no fields") << "\r\nOK\r\n"
                                   << QStringList{} << QStringList{} << ""
                                   << ""
                                   << "";
        // Without a colon, and with no earlier value to join, the text is dropped and not kept as
        // a field with an empty key.
        QTest::newRow("text without keys") << "hello world\r\n"
                                           << QStringList{} << QStringList{} << ""
                                           << ""
                                           << "";
    }

    void identity()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, values);
        QByteArray bytes;
        // Rows are written as readable text, but the parser takes raw bytes in code page 936. A
        // failed conversion must stop the test here, or the comparison would say nothing about the
        // parser.
        QVERIFY(Cp936::encode(answer, &bytes));
        const UnitIdentity id = UnitIdentity::parse(bytes);
        QStringList gotKeys;
        QStringList gotValues;
        for (const UnitIdentity::Field& f : id.fields()) {
            gotKeys << f.key;
            gotValues << f.value;
        }
        QCOMPARE(gotKeys, keys);
        QCOMPARE(gotValues, values);
        // QTEST fetches the expected value from the named column itself, so these three need no
        // QFETCH.
        QTEST(id.imei(), "imei");
        QTEST(id.iccid(), "iccid");
        QTEST(id.firmware(), "firmware");
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestUnitAnswers)
#include "tst_UnitAnswers.moc"
