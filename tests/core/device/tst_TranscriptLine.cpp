// SPDX-License-Identifier: MIT
#include "TestMain.h"
#include "device/TranscriptLine.h"

#include <QtTest>

// A transcript line saved and read back is the same line, whatever bytes it carries.
class TestTranscriptLine : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs raw data with the exact text its saved field must hold. Saved fields are
    // separated by single spaces, so a space inside the data has to become \x20, and a backslash
    // is doubled to keep it apart from an escape.
    void roundTrip_data()
    {
        QTest::addColumn<int>("event");
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("attempt");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("field"); // the data as the saved line holds it
        // The event travels as an int column, and roundTrip() casts it back to the enum.
        const int tx = int(TranscriptLine::Event::Sent);
        const int rx = int(TranscriptLine::Event::Received);
        QTest::newRow("a command") << tx << "3/12" << 1 << QByteArray("AT+SET4X@1,3,100\r\n")
                                   << "AT+SET4X@1,3,100\\r\\n";
        QTest::newRow("spaces, a backslash, high bytes")
            << rx << "info" << 2 << QByteArray("+MINFO: a\\b \xa3\xba\x7f") << "+MINFO:\\x20a\\\\b\\x20\\xA3\\xBA\\x7F";
        // The length 3 is given because the data starts with a NUL, at which a plain C string
        // would end and leave the row empty.
        QTest::newRow("NUL and controls") << rx << "signal" << 1 << QByteArray("\0\x01\t", 3) << "\\x00\\x01\\x09";
        // A bare "-" stands for an empty field, so data that is just one dash is saved as \x2D;
        // "-77" can't be mistaken for it and stays as it is.
        QTest::newRow("a lone dash is data") << rx << "1/1" << 3 << QByteArray("-") << "\\x2D";
        QTest::newRow("a dash among data") << rx << "1/1" << 3 << QByteArray("-77") << "-77";
        QTest::newRow("a result") << int(TranscriptLine::Event::End) << "download" << 0 << QByteArray("ok,7/7")
                                  << "ok,7/7";
        // Empty step, attempt 0 and empty data are each saved as "-", so no field vanishes and the
        // positions after the split hold.
        QTest::newRow("nothing") << int(TranscriptLine::Event::Open) << "" << 0 << QByteArray() << "-";
    }

    void roundTrip()
    {
        QFETCH(int, event);
        QFETCH(QString, step);
        QFETCH(int, attempt);
        QFETCH(QByteArray, data);
        TranscriptLine line;
        // 5 ms must be saved as ".005", padded to three digits.
        line.time = QDateTime(QDate(2025, 3, 1), QTime(9, 30, 12, 5));
        line.connection = ConnectionKind::Relay;
        line.event = TranscriptLine::Event(event);
        line.step = step;
        line.attempt = attempt;
        line.data = data;
        // The double spaces and the trailing one show that parse() neither collapses nor trims the
        // words.
        line.words = QStringLiteral("中继服务器 3/12 第1次 接收  two  spaces ");
        const QString saved = line.saved();
        // Date, time, connection, step, attempt, event and data are fields 0 to 6; the words,
        // split as well, start at 7.
        const QStringList fields = saved.split(QLatin1Char(' '));
        QCOMPARE(fields.at(0) + QLatin1Char(' ') + fields.at(1), QStringLiteral("2025-03-01 09:30:12.005"));
        QCOMPARE(fields.at(2), QStringLiteral("relay"));
        QCOMPARE(fields.at(3), step.isEmpty() ? QStringLiteral("-") : step);
        QCOMPARE(fields.at(4), attempt > 0 ? QString::number(attempt) : QStringLiteral("-"));
        QTEST(fields.at(6), "field");
        // The fields are ASCII, the words follow them as they are.
        QVERIFY(QStringList(fields.mid(0, 7)).join(QLatin1Char(' ')).toLatin1() ==
                QStringList(fields.mid(0, 7)).join(QLatin1Char(' ')).toUtf8());
        QVERIFY(saved.endsWith(QLatin1Char(' ') + line.words));

        TranscriptLine back;
        QVERIFY2(TranscriptLine::parse(saved, &back), qPrintable(saved));
        QCOMPARE(back.time, line.time);
        QCOMPARE(back.connection, line.connection);
        QCOMPARE(int(back.event), event);
        QCOMPARE(back.step, step);
        QCOMPARE(back.attempt, attempt);
        QCOMPARE(back.data, data);
        QCOMPARE(back.words, line.words);
        QCOMPARE(back.shown(), QStringLiteral("2025-03-01 09:30:12.005 ") + line.words);
    }

    // Each row breaks the saved form in one way, and parse() has to return false for it.
    void otherLinesAreNotRead_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("words alone") << "2025-03-01 09:30:11.000 串口 已打开";
        QTest::newRow("an unknown event") << "2025-03-01 09:30:11.000 serial - - sparkle - words";
        QTest::newRow("an unknown connection") << "2025-03-01 09:30:11.000 modem - - open - words";
        QTest::newRow("no time") << "serial - - open - words and more";
        QTest::newRow("empty") << "";
    }

    void otherLinesAreNotRead()
    {
        QFETCH(QString, line);
        TranscriptLine parsed;
        QVERIFY(!TranscriptLine::parse(line, &parsed));
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestTranscriptLine)
#include "tst_TranscriptLine.moc"
