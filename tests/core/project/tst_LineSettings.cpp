// SPDX-License-Identifier: MIT
#include "TestMain.h"
#include "project/LineSettings.h"
#include "project/SerialCode.h"

#include <QTest>

// Checks the translation between readable line settings and the packed 16-bit serial code in both
// directions, and the reading of parity names. Going out, a setting without a code is refused;
// coming in, a field without a setting falls back to its default and is reported by name in a
// list. The two directions thus fail differently, and callers have to handle both. The declaration
// below lets LineSettings serve as a column type in the test tables.
Q_DECLARE_METATYPE(LineSettings)

class TestLineSettings : public QObject
{
    Q_OBJECT

private slots:
    // Every setting the page offers has a code, and the code reads back as the same setting.
    void everySettingHasItsCode()
    {
        int combinations = 0;
        for (int baud : LineSettings::baudRates())
            for (int bits : LineSettings::dataBitsChoices())
                for (int parity = 0; parity < 3; ++parity)
                    for (int stop : LineSettings::stopBitsChoices()) {
                        const LineSettings line{baud, bits, Parity(parity), stop};
                        quint16 code = 0;
                        QVERIFY(line.toSerialCode(&code));
                        QStringList unmatched;
                        QCOMPARE(LineSettings::fromSerialCode(code, &unmatched), line);
                        QVERIFY(unmatched.isEmpty());
                        ++combinations;
                    }
        // The count, 60 in all, keeps the loops from passing without checking anything if one of
        // the choice lists came back empty or short.
        QCOMPARE(combinations, 5 * 2 * 3 * 2);
        quint16 code = 0;
        QVERIFY(LineSettings().toSerialCode(&code));
        QCOMPARE(code, quint16(0x0810));
    }

    void settingsWithoutACode_data()
    {
        QTest::addColumn<LineSettings>("line");
        QTest::newRow("4800 baud") << LineSettings{4800, 8, Parity::None, 1};
        QTest::newRow("6 data bits") << LineSettings{9600, 6, Parity::None, 1};
        QTest::newRow("1.5 stop bits as 3") << LineSettings{9600, 8, Parity::None, 3};
        QTest::newRow("parity 3") << LineSettings{9600, 8, Parity(3), 1};
    }

    void settingsWithoutACode()
    {
        QFETCH(LineSettings, line);
        // 0x5A5A is a marker: a refused conversion must leave the caller's variable as it was, not
        // half packed.
        quint16 code = 0x5A5A;
        QVERIFY(!line.toSerialCode(&code));
        QCOMPARE(code, quint16(0x5A5A));
    }

    // Only a damaged file holds these: the box keeps its default, which is also what a download sends.
    void codesWithoutASetting_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<LineSettings>("line");
        QTest::addColumn<QStringList>("unmatched");
        // 0x0812 is the default 0x0810 with 2 in bits 0-1. Only stop bits fall back, here to 1.
        QTest::newRow("stop-bit code 2") << 0x0812 << LineSettings{9600, 8, Parity::None, 1}
                                         << QStringList{"stop-bit code 2"};
        QTest::newRow("parity code 3") << (0x0810 | 0x0C) << LineSettings{9600, 8, Parity::None, 1}
                                       << QStringList{"parity code 3"};
        // 0x0820 puts 2 into bits 4-5 in place of 1, and the result is 8 data bits again.
        QTest::newRow("data-bit code 2") << 0x0820 << LineSettings{9600, 8, Parity::None, 1}
                                         << QStringList{"data-bit code 2"};
        // Only the baud rate falls back here. The zero data-bit field is a valid code for 7 bits,
        // so the result is 7 and not the default 8.
        QTest::newRow("baud code 3, all zero otherwise")
            << (3 << 10) << LineSettings{9600, 7, Parity::None, 1} << QStringList{"baud code 3"};
        // 0x03C0 covers bits 6 to 9. They are ignored without a report, so the list stays empty.
        QTest::newRow("bits 6-9 carry nothing") << (0x0810 | 0x03C0) << LineSettings{} << QStringList();
    }

    void codesWithoutASetting()
    {
        QFETCH(int, code);
        QStringList unmatched;
        // The column is an int so that the rows can hold plain expressions; the code itself is 16
        // bits wide.
        QTEST(LineSettings::fromSerialCode(quint16(code), &unmatched), "line");
        QTEST(unmatched, "unmatched");
    }

    // A parity of -1 in a row means that the name is refused. Case and surrounding blanks do not
    // matter.
    void parityNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("parity");
        QTest::newRow("NONE") << "NONE" << 0;
        QTest::newRow("even, any case") << "even" << 1;
        QTest::newRow("Odd with blanks") << " Odd " << 2;
        QTest::newRow("奇校验") << QStringLiteral("奇校验") << 2;
        QTest::newRow("mark") << "MARK" << -1;
        // A digit in text form is no parity name, even though 1 is the number behind "even".
        QTest::newRow("index") << "1" << -1;
    }

    void parityNames()
    {
        QFETCH(QString, text);
        Parity parity = Parity::None;
        const bool known = LineSettings::parseParity(text, &parity);
        // The refused case is folded into -1 so that one column covers both the return value and
        // the parity.
        QTEST(known ? int(parity) : -1, "parity");
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestLineSettings)
#include "tst_LineSettings.moc"
