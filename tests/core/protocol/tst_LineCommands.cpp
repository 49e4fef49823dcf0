// SPDX-License-Identifier: MIT
#include "DownloadFixtures.h"
#include "TestMain.h"

#include "protocol/LineCommands.h"

#include "project/SerialCode.h"

#include <QtTest>

// Checks the text of the serial line command and the upload period command, which are both built
// from one LineCommandValues. The first pair of functions hands the builders values set directly.
// The second pair starts from a stored settings block and goes through
// LineCommandValues::fromSettings, which unpacks the serial code and brings values into the range
// the page can show before the builders see them.
class TestLineCommands : public QObject
{
    Q_OBJECT

private slots:
    void fromPage_data()
    {
        QTest::addColumn<LineCommandValues>("page");
        QTest::addColumn<QByteArray>("serialLine");
        QTest::addColumn<QByteArray>("uploadPeriod");

        // Untouched values give the fields in order: baud rate, data bits, parity, stop bits,
        // reply wait, 1024, 0 and command interval.
        QTest::newRow("defaults") << LineCommandValues{} << QByteArray("AT+UARTCFG@9600,8,0,1,100,1024,0,200\r\n")
                                  << QByteArray("AT+HEARTIME@8\r\n");
        // Numbers of four digits must go out as 3000 and not 3,000, since a grouping comma would
        // read as one more field.
        LineCommandValues slow;
        slow.replyWait = 1500;
        slow.commandInterval = 3000;
        slow.uploadPeriod = 3000;
        QTest::newRow("thousands without grouping")
            << slow << QByteArray("AT+UARTCFG@9600,8,0,1,1500,1024,0,3000\r\n") << QByteArray("AT+HEARTIME@3000\r\n");
        LineCommandValues odd;
        // Parity is sent as an index, not a letter or word: odd is 2, and the default row shows 0.
        odd.line = {115200, 7, Parity::Odd, 2};
        QTest::newRow("parity as its place in the table")
            << odd << QByteArray("AT+UARTCFG@115200,7,2,2,100,1024,0,200\r\n") << QByteArray("AT+HEARTIME@8\r\n");
    }

    void fromPage()
    {
        QFETCH(LineCommandValues, page);
        QFETCH(QByteArray, serialLine);
        QFETCH(QByteArray, uploadPeriod);
        QCOMPARE(buildSerialLineCommand(page), serialLine);
        QCOMPARE(buildUploadPeriodCommand(page), uploadPeriod);
    }

    // The page as Open leaves it: what the commands then carry for a stored settings block.
    void fromSettings_data()
    {
        QTest::addColumn<int>("serialCode");
        QTest::addColumn<int>("replyWait");
        QTest::addColumn<int>("commandInterval");
        QTest::addColumn<int>("uploadPeriod");
        QTest::addColumn<QByteArray>("serialLine");
        QTest::addColumn<QByteArray>("heartime");

        // 0x0810 has bits 11 and 4 set. Bit 4 selects 8 data bits; the row with code 0 gets 7.
        QTest::newRow("defaults") << 0x0810 << 100 << 200 << 8 << QByteArray("9600,8,0,1,100,1024,0,200")
                                  << QByteArray("8");
        // The defaults 100 and 200 could hide an interval computed as twice the wait. With 150 and
        // 500 the stored interval must survive.
        QTest::newRow("stored interval is not twice the wait")
            << int(SerialCode::make(1, 2, 1, 4)) << 150 << 500 << 1234 << QByteArray("115200,8,2,2,150,1024,0,500")
            << QByteArray("1234");
        // Goes through the five baud indexes, 0 for 9600 up to 4 for 115200, with 7 data bits and
        // parity 1, so that the other fields differ from the defaults too.
        for (int baud = 0; baud < 5; ++baud) {
            const QByteArray text = QByteArrayList{"9600", "19200", "38400", "57600", "115200"}.at(baud);
            QTest::addRow("baud %s", text.constData()) << int(SerialCode::make(0, 1, 0, baud)) << 100 << 200 << 8
                                                       << text + ",7,1,1,100,1024,0,200" << QByteArray("8");
        }
        // Zero waits are passed on as 0, but the upload period is raised to 8, the lowest value
        // its box can hold.
        QTest::newRow("all zero: the upload period box holds 8")
            << 0 << 0 << 0 << 0 << QByteArray("9600,7,0,1,0,1024,0,0") << QByteArray("8");
        // The box ends at 3000, so the largest 16-bit value is cut to that and not wrapped.
        QTest::newRow("upload period above the box's range")
            << 0x0810 << 100 << 200 << 65535 << QByteArray("9600,8,0,1,100,1024,0,200") << QByteArray("3000");
        QTest::newRow("upload period 7 shows 8")
            << 0x0810 << 100 << 200 << 7 << QByteArray("9600,8,0,1,100,1024,0,200") << QByteArray("8");
        // Only a damaged file holds these: baudCode 3 and the indexes 3 have no item, the defaults stay.
        QTest::newRow("codes without an item keep the defaults")
            << ((3 << 10) | (3 << 4) | (3 << 2) | 3) << 100 << 200 << 8 << QByteArray("9600,8,0,1,100,1024,0,200")
            << QByteArray("8");
        // 0x0810 with 0x03C0 makes 0x0BD0; the extra bits must not leak into the baud code above
        // them or the indexes below.
        QTest::newRow("bits 6-9 ignored")
            << (0x0810 | 0x03C0) << 100 << 200 << 8 << QByteArray("9600,8,0,1,100,1024,0,200") << QByteArray("8");
    }

    void fromSettings()
    {
        QFETCH(int, serialCode);
        QFETCH(int, replyWait);
        QFETCH(int, commandInterval);
        QFETCH(int, uploadPeriod);
        QFETCH(QByteArray, serialLine);
        QFETCH(QByteArray, heartime);
        CommSettings s;
        // The columns are int for easy writing of rows; the values fit 16 bits, 65535 being the
        // largest, so the casts lose nothing.
        s.serialCode = quint16(serialCode);
        s.replyWait = quint16(replyWait);
        s.commandInterval = quint16(commandInterval);
        s.uploadPeriod = quint16(uploadPeriod);
        const LineCommandValues page = LineCommandValues::fromSettings(s);
        // Rows hold just the arguments, and the fixed command name and line ending are added here.
        QCOMPARE(buildSerialLineCommand(page), "AT+UARTCFG@" + serialLine + "\r\n");
        QCOMPARE(buildUploadPeriodCommand(page), "AT+HEARTIME@" + heartime + "\r\n");
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestLineCommands)
#include "tst_LineCommands.moc"
