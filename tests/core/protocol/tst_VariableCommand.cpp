// SPDX-License-Identifier: MIT
#include "DownloadFixtures.h"
#include "TestMain.h"

#include "protocol/VariableCommand.h"

#include <QtTest>

using namespace DownloadFixtures;

// Checks the command text built from a single variable record. The register type picks the command
// name and the function number, and bit types end after the bind name while register types add
// word order and decimals. Further rows make sure that reserved bits, flags, unsent texts and
// bytes past the end of a name stay out of the command.
class TestVariableCommand : public QObject
{
    Q_OBJECT

private slots:
    void command_data()
    {
        QTest::addColumn<VariableRecord>("record");
        QTest::addColumn<QByteArray>("expected");

        // Register type 3 becomes SET4X with function 3. Data type 5 is sent as 4, one less than
        // held, followed by name, word order 1 and decimals 2.
        QTest::newRow("4X float, low word first")
            << record(3, 5, 1, 100, "T1", 1, 2) << QByteArray("AT+SET4X@1,3,100,1,4,T1,1,2\r\n");
        QTest::newRow("0X coil") << record(0, 0, 3, 7, "Run") << QByteArray("AT+SET0X@3,1,7,1,0,Run\r\n");
        QTest::newRow("1X discrete input") << record(1, 0, 12, 40, "DI3") << QByteArray("AT+SET1X@12,2,40,1,0,DI3\r\n");
        // Type numbers and command names do not run in step: type 2 is 3X, sent with function 4.
        QTest::newRow("3X signed 16-bit") << record(2, 1, 2, 10, "P") << QByteArray("AT+SET3X@2,4,10,1,0,P,0,0\r\n");
        QTest::newRow("16-bit sends word order and decimals as held")
            << record(2, 2, 2, 10, "P", 1, 3) << QByteArray("AT+SET3X@2,4,10,1,1,P,1,3\r\n");
        QTest::newRow("4X unsigned 32-bit")
            << record(3, 4, 9, 20, "E", 0, 1) << QByteArray("AT+SET4X@9,3,20,1,3,E,0,1\r\n");
        QTest::newRow("station 0, address 65535")
            << record(3, 3, 0, 65535, "X") << QByteArray("AT+SET4X@0,3,65535,1,2,X,0,0\r\n");
        QTest::newRow("station 255") << record(1, 0, 255, 0, "B") << QByteArray("AT+SET1X@255,2,0,1,0,B\r\n");
        // The comma before the name stays, so the number of fields does not depend on the name
        // being filled in.
        QTest::newRow("empty bind name, bit") << record(0, 0, 1, 5, "") << QByteArray("AT+SET0X@1,1,5,1,0,\r\n");
        QTest::newRow("empty bind name, register")
            << record(3, 1, 1, 5, "", 1, 0) << QByteArray("AT+SET4X@1,3,5,1,0,,1,0\r\n");
        // One less than 0 is sent as a signed -1; unsigned arithmetic would turn it into a huge
        // number.
        QTest::newRow("register with data type 0 sends -1")
            << record(3, 0, 1, 5, "Z") << QByteArray("AT+SET4X@1,3,5,1,-1,Z,0,0\r\n");
        QTest::newRow("Chinese bind name as code page 936 bytes")
            << record(3, 1, 1, 1, "\xCE\xC2\xB6\xC8") << QByteArray("AT+SET4X@1,3,1,1,0,\xCE\xC2\xB6\xC8,0,0\r\n");
        // All 19 characters must arrive, with none cut from the end.
        QTest::newRow("bind name filling its field")
            << record(0, 0, 1, 1, "ABCDEFGHIJKLMNOPQRS") << QByteArray("AT+SET0X@1,1,1,1,0,ABCDEFGHIJKLMNOPQRS\r\n");

        // Bit types send data type 0 whatever the record holds, so the 5 must not appear as 4, and
        // no word order or decimals follow.
        VariableRecord stray = record(0, 5, 3, 7, "Run", 1, 4);
        stray.setKindReserved(3);
        stray.setFormatReserved(7);
        QTest::newRow("bit record with stray data type, order, decimals and reserved bits")
            << stray << QByteArray("AT+SET0X@3,1,7,1,0,Run\r\n");

        // Station 200 and decimals 4 have to come out unchanged with the neighbouring reserved
        // bits set.
        VariableRecord reserved = record(3, 5, 200, 1, "R", 1, 4);
        reserved.setKindReserved(3);
        reserved.setFormatReserved(7);
        QTest::newRow("reserved bits stay out of station and decimals")
            << reserved << QByteArray("AT+SET4X@200,3,1,1,4,R,1,4\r\n");

        // The shorter name replaces a longer one, and nothing of the old text, its comma included,
        // may be sent.
        VariableRecord behindNul = record(3, 1, 1, 1, "LONGNAME,X");
        QVERIFY(behindNul.setTextBytes(VariableRecord::Text::BindName, "L"));
        QTest::newRow("only up to the NUL") << behindNul << QByteArray("AT+SET4X@1,3,1,1,0,L,0,0\r\n");

        VariableRecord unsent = record(3, 1, 1, 1, "N");
        unsent.writable = unsent.secure = unsent.stored = unsent.scaled = unsent.outFloat = 1;
        QVERIFY(unsent.setTextBytes(VariableRecord::Text::UnitText, "m,s"));
        QVERIFY(unsent.setTextBytes(VariableRecord::Text::PeriodText, "5"));
        QTest::newRow("flags and other texts are not sent") << unsent << QByteArray("AT+SET4X@1,3,1,1,0,N,0,0\r\n");

        // Types 4 to 7 give an empty array, which stands for "no command".
        for (int r = 4; r < 8; ++r)
            QTest::addRow("regType %d has no command", r) << record(r, 1, 1, 1, "Q") << QByteArray();
    }

    void command()
    {
        QFETCH(VariableRecord, record);
        QFETCH(QByteArray, expected);
        QCOMPARE(buildVariableCommand(record), expected);
        // Ties the two functions together: a type is known exactly when a command can be built for
        // it, so a new type has to be added to both.
        QCOMPARE(isKnownRegType(record.regType()), !expected.isEmpty());
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestVariableCommand)
#include "tst_VariableCommand.moc"
