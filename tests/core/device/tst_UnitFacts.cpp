// SPDX-License-Identifier: MIT
#include "TestMain.h"
#include "device/UnitFacts.h"

#include <QtTest>

// What a transcript tells of the unit, in either interface language.
class TestUnitFacts : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives transcript lines and the facts expected from them. The lines show control
    // bytes as visible escapes, so "\\r\\n" here is four characters of text, while the info and
    // signal columns hold the real CR and LF bytes.
    void transcript_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<bool>("downloadKnown");
        QTest::addColumn<bool>("succeeded");
        QTest::addColumn<int>("confirmed");
        QTest::addColumn<int>("total");

        // The first command's answer comes as two receptions, "\r\nO" and "K\r\n", and still
        // counts once, so 1/2 and 2/2 give 2 confirmed of 2. The last line ends in a stray CR,
        // which must not spoil the signal answer.
        QTest::newRow("chinese, download then queries")
            << QStringList{
                   "2025-03-01 09:30:11.000 串口 已打开",
                   "2025-03-01 09:30:12.000 串口 1/2 第1次 发送 AT+CLRVAR?\\r\\n",
                   "2025-03-01 09:30:12.100 串口 1/2 第1次 接收 \\r\\nO",
                   "2025-03-01 09:30:12.150 串口 1/2 第1次 接收 K\\r\\n",
                   "2025-03-01 09:30:12.200 串口 2/2 第1次 发送 AT+HEARTIME@8\\r\\n",
                   "2025-03-01 09:30:12.300 串口 2/2 第1次 接收 \\r\\nOK\\r\\n",
                   "2025-03-01 09:30:12.301 串口 结果 下载成功！",
                   "2025-03-01 09:30:13.000 串口 查询设备信息 第1次 发送 AT+MINFO\\r\\n",
                   "2025-03-01 09:30:13.500 串口 查询设备信息 第1次 接收 \\r\\n+MINFO: IMEI：1\\r\\nOK\\r\\n",
                   "2025-03-01 09:30:14.000 串口 结果 应答 20 字节",
                   "2025-03-01 09:30:15.000 串口 查询信号强度 第1次 接收 +CSQ: 9,99\\r\\n",
                   "2025-03-01 09:30:16.000 串口 结果 应答 12 字节\r",
               }
            << "\r\n+MINFO: IMEI：1\r\nOK\r\n" << "+CSQ: 9,99\r\n" << true << true << 2 << 2;
        // The total comes from the "/3" although no line of command 3 exists. Command 1 has OK and
        // command 2 has ERROR, so 1 of 3 is confirmed, and the result line makes the download
        // known but not successful.
        QTest::newRow("english, a failed download after a good one")
            << QStringList{
                   "2025-03-01 09:30:12.000 relay server 1/3 attempt 1 sent AT+CLRVAR?\\r\\n",
                   "2025-03-01 09:30:12.300 relay server 1/3 attempt 1 received \\r\\nOK\\r\\n",
                   "2025-03-01 09:30:12.301 relay server 2/3 attempt 3 received \\r\\nERROR\\r\\n",
                   "2025-03-01 09:30:12.400 relay server result Download failed: ...",
                   "2025-03-01 09:31:00.000 relay server Signal strength attempt 1 received \\r\\n+CSQ: 20,99\\r\\n",
                   "2025-03-01 09:31:02.000 relay server result answer of 14 bytes",
               }
            << "" << "\r\n+CSQ: 20,99\r\n" << true << false << 1 << 3;
        // A valid line that only reports the opened port leaves the facts at their empty values,
        // as foreign text and an empty line do.
        QTest::newRow("nothing of the unit")
            << QStringList{"not a transcript", "", "2025-03-01 09:30:11.000 串口 已打开"} << ""
            << "" << false << false << 0 << 0;
    }

    void transcript()
    {
        QFETCH(QStringList, lines);
        const UnitFacts facts = UnitFacts::fromTranscript(lines);
        QTEST(facts.infoAnswer, "info");
        QTEST(facts.signalAnswer, "signal");
        QTEST(facts.downloadKnown, "downloadKnown");
        QTEST(facts.downloadSucceeded, "succeeded");
        QTEST(facts.confirmed, "confirmed");
        QTEST(facts.total, "total");
    }

    // Checks the way back from escapes to bytes: a doubled backslash becomes one, \x01 becomes the
    // byte 1, and \r\n becomes a line end.
    void escapes()
    {
        const UnitFacts facts =
            UnitFacts::fromTranscript({"2025-03-01 09:30:13.500 串口 查询设备信息 第1次 接收 a\\\\b\\x01\\r\\n",
                                       "2025-03-01 09:30:14.000 串口 结果 应答 7 字节"});
        QCOMPARE(facts.infoAnswer, QStringLiteral("a\\b\x01\r\n"));
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestUnitFacts)
#include "tst_UnitFacts.moc"
