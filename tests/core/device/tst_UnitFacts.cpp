// SPDX-License-Identifier: MIT
#include "TestMain.h"
#include "device/UnitFacts.h"

#include <QtTest>

namespace {

// The lines with their words (everything after the fixed fields) replaced: what another language would write.
QStringList otherWords(const QStringList& lines)
{
    // Fields 0 to 6 (date, time, link, place, attempt, event, detail) are kept, and what follows
    // becomes four other words. A line of seven parts or fewer has no words to replace and passes
    // unchanged, as do the lines of the "nothing of the unit" row.
    QStringList out;
    for (const QString& line : lines) {
        // The split counts every single space, so the fixed fields must hold none themselves: a
        // received space is written \x20, as in +CSQ:\x209,99, and the answer stays one part.
        const QStringList parts = line.split(QLatin1Char(' '));
        out << (parts.size() > 7 ? QStringList(parts.mid(0, 7) + QStringList{"mots", "d'une", "autre", "langue"})
                                       .join(QLatin1Char(' '))
                                 : line);
    }
    return out;
}

} // namespace

// What a saved transcript holds of the unit, read from its fixed fields alone.
class TestUnitFacts : public QObject
{
    Q_OBJECT

private slots:
    void transcript_data()
    {
        // Each row streams its values in this column order, and transcript() looks them up by the
        // column names.
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<bool>("downloadKnown");
        QTest::addColumn<bool>("succeeded");
        QTest::addColumn<int>("confirmed");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("port");     // the download's connection: the serial port by its name
        QTest::addColumn<QString>("remoteId"); // or the relay with the unit's remote ID

        // /dev/ttyS9 is opened and closed first, so the expected port shows that the connection
        // open at the download counts. The info answer holds the rx bytes only, not the tx line
        // before them, and \xA3\xBA is read together as the one character ：. The last line ends in
        // \r, as a line of a CRLF file does when it is split at \n.
        QTest::newRow("download then queries")
            << QStringList{
                   "2025-03-01 09:30:10.000 serial - - open /dev/ttyS9 串口 已打开",
                   "2025-03-01 09:30:10.500 serial - - close - 串口 已关闭",
                   "2025-03-01 09:30:11.000 serial - - open /dev/ttyUSB0 串口 已打开",
                   "2025-03-01 09:30:11.500 serial download - start - 串口 开始 下载配置：2 条命令，经典节奏",
                   "2025-03-01 09:30:12.000 serial 1/2 1 tx AT+CLRVAR?\\r\\n 串口 1/2 第1次 发送 AT+CLRVAR?\\r\\n",
                   "2025-03-01 09:30:12.100 serial 1/2 1 rx \\r\\nO 串口 1/2 第1次 接收 \\r\\nO",
                   "2025-03-01 09:30:12.150 serial 1/2 1 rx K\\r\\n 串口 1/2 第1次 接收 K\\r\\n",
                   "2025-03-01 09:30:12.200 serial 2/2 1 tx AT+HEARTIME@8\\r\\n 串口 2/2 第1次 发送 AT+HEARTIME@8\\r\\n",
                   "2025-03-01 09:30:12.300 serial 2/2 1 rx \\r\\nOK\\r\\n 串口 2/2 第1次 接收 \\r\\nOK\\r\\n",
                   "2025-03-01 09:30:12.301 serial download - end ok,2/2 串口 结果 下载成功！",
                   "2025-03-01 09:30:12.900 serial info - start - 串口 开始 查询设备信息",
                   "2025-03-01 09:30:13.000 serial info 1 tx AT+MINFO\\r\\n 串口 查询设备信息 第1次 发送 AT+MINFO\\r\\n",
                   "2025-03-01 09:30:13.500 serial info 1 rx \\r\\n+MINFO:\\x20IMEI\\xA3\\xBA1\\r\\nOK\\r\\n 串口 查询设备信息 "
                   "第1次 接收 \\r\\n+MINFO: IMEI：1\\r\\nOK\\r\\n",
                   "2025-03-01 09:30:14.000 serial info - end ok 串口 结果 应答 20 字节",
                   "2025-03-01 09:30:14.500 serial signal - start - 串口 开始 查询信号强度",
                   "2025-03-01 09:30:15.000 serial signal 1 rx +CSQ:\\x209,99\\r\\n 串口 查询信号强度 第1次 接收 "
                   "+CSQ: 9,99\\r\\n",
                   "2025-03-01 09:30:16.000 serial signal - end ok 串口 结果 应答 12 字节\r",
               }
            << "\r\n+MINFO: IMEI：1\r\nOK\r\n" << "+CSQ: 9,99\r\n" << true << true << 2 << 2 << "下载成功！"
            << "/dev/ttyUSB0" << "";
        // The failed command is known by its place; what it last received is its latest attempt's.
        QTest::newRow("a failed download after a good one, the relay")
            << QStringList{
                   "2025-03-01 09:30:09.000 relay - - connect 12345678 relay server connected",
                   "2025-03-01 09:30:10.000 relay download - start - relay server start Download configuration",
                   "2025-03-01 09:30:11.000 relay download - end ok,3/3 relay server result Download succeeded!",
                   "2025-03-01 09:30:11.500 relay download - start - relay server start Download configuration",
                   "2025-03-01 09:30:12.000 relay 1/3 1 tx AT+CLRVAR?\\r\\n relay server 1/3 attempt 1 sent ...",
                   "2025-03-01 09:30:12.300 relay 1/3 1 rx \\r\\nOK\\r\\n relay server 1/3 attempt 1 received ...",
                   "2025-03-01 09:30:12.301 relay 2/3 2 rx \\r\\n+X\\r\\n relay server 2/3 attempt 2 received ...",
                   "2025-03-01 09:30:12.302 relay 2/3 3 rx \\r\\nERROR\\r\\n relay server 2/3 attempt 3 received ...",
                   "2025-03-01 09:30:12.400 relay download - end error-answer,1/3 relay server result Download failed",
                   "2025-03-01 09:31:00.000 relay signal 1 rx \\r\\n+CSQ:\\x2020,99\\r\\n relay server Signal ...",
                   "2025-03-01 09:31:02.000 relay signal - end ok relay server result answer of 14 bytes",
               }
            << "" << "\r\n+CSQ: 20,99\r\n" << true << false << 1 << 3
            << "下载失败！第2条命令没有得到设备确认，设备最后应答：“\\r\\nERROR\\r\\n”" << "" << "12345678";
        // Received bytes become an answer only when the query ends with ok. Here \r\n+MIN has
        // arrived before link-lost, and the expected info answer is still empty.
        QTest::newRow("a query that lost its connection leaves nothing")
            << QStringList{"2025-03-01 09:31:00.000 serial info 1 rx \\r\\n+MIN serial ...",
                           "2025-03-01 09:31:02.000 serial info - end link-lost serial ..."}
            << ""
            << "" << false << false << 0 << 0 << ""
            << ""
            << "";
        // Lines of words alone (as transcripts were once saved) are not read.
        QTest::newRow("nothing of the unit")
            << QStringList{"not a transcript", "", "2025-03-01 09:30:11.000 串口 已打开",
                           "2025-03-01 09:30:12.301 串口 结果 下载成功！"}
            << ""
            << "" << false << false << 0 << 0 << ""
            << ""
            << "";
    }

    // The facts come from the fields: the same lines with other words give the same facts.
    void transcript()
    {
        QFETCH(QStringList, lines);
        // The first pass reads the lines as saved, the second with their words replaced, and both
        // are held to the same row. A failed check returns from the function, so a failure in the
        // first pass leaves the second unrun.
        for (const QStringList& transcript : {lines, otherWords(lines)}) {
            const UnitFacts facts = UnitFacts::fromTranscript(transcript);
            QTEST(facts.infoAnswer, "info");
            QTEST(facts.signalAnswer, "signal");
            // Known means that a download's end was read, whatever its outcome: the relay row
            // expects true here and false for success.
            QTEST(facts.downloadKnown, "downloadKnown");
            QTEST(facts.downloadSucceeded, "succeeded");
            // The counts come from the detail of the last download's end line. In the relay row
            // ok,3/3 is replaced by the later error-answer,1/3, giving 1 confirmed of 3, and so
            // the second command as the one that failed.
            QTEST(facts.confirmed, "confirmed");
            QTEST(facts.total, "total");
            // The text is composed from the outcome, the counts and the last received bytes, not
            // copied from the line: the relay row's words are English, yet the Chinese sentence is
            // expected, with the answer quoted in its escaped form.
            QTEST(facts.downloadResult, "result");
            // In these rows the connection is known exactly when a download is; queries alone do
            // not give one.
            QCOMPARE(facts.connectionKnown, facts.downloadKnown);
            // At most one of the two names is filled: the relay row expects an empty port, the
            // serial row an empty remote ID.
            QTEST(facts.portName, "port");
            QTEST(facts.remoteId, "remoteId");
        }
    }

    // Decoding has to go left to right, one escape at a time. After the C++ literal is read, the
    // field holds a\\b\x01\r\n: the doubled backslash becomes one backslash and must not join the
    // b after it, and \x takes exactly two hex digits.
    void escapes()
    {
        const UnitFacts facts =
            UnitFacts::fromTranscript({"2025-03-01 09:30:13.500 serial info 1 rx a\\\\b\\x01\\r\\n 串口 查询设备信息 "
                                       "第1次 接收 a\\\\b\\x01\\r\\n",
                                       "2025-03-01 09:30:14.000 serial info - end ok 串口 结果 应答 7 字节"});
        QCOMPARE(facts.infoAnswer, QStringLiteral("a\\b\x01\r\n"));
    }

    // The time is that of the download's end line, to the millisecond. That line is enough by
    // itself, with no start line or opened port before it.
    void downloadTime()
    {
        const UnitFacts facts =
            UnitFacts::fromTranscript({"2025-03-01 09:30:12.301 serial download - end ok,0/0 串口 结果 下载成功！"});
        // A QDateTime built from a date and a time alone is in local time, so the transcript's
        // time has to be read as local time too.
        QCOMPARE(facts.downloadTime, QDateTime(QDate(2025, 3, 1), QTime(9, 30, 12, 301)));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output is included here at the end,
// after the definition it needs.
DTUCONF_TEST_GUILESS_MAIN(TestUnitFacts)
#include "tst_UnitFacts.moc"
