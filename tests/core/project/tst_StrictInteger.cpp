// SPDX-License-Identifier: MIT
// The integer conversion of the editor dialogs' number entries.
#include "TestMain.h"
#include "project/StrictInteger.h"

#include <QtTest>

// Runs strToIntStrict over texts it must accept and texts it must refuse, and checks the wording
// of notAnIntegerText. Qt Test calls a _data slot first and then the slot of the same name once
// per row. Both conversion tests fill the result with 42 beforehand, so a row shows whether the
// function wrote to it.
class TestStrictInteger : public QObject
{
    Q_OBJECT

private slots:
    void accepted_data();
    void accepted();
    void refused_data();
    void refused();
    void errorText();
};

void TestStrictInteger::accepted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint32>("value");
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("plain") << "65535" << 65535;
    QTest::newRow("minus one") << "-1" << -1;
    QTest::newRow("plus sign") << "+7" << 7;
    QTest::newRow("leading zeros") << "0000123" << 123;
    QTest::newRow("blanks around") << "  12\t " << 12;
    QTest::newRow("blank after sign") << " -5 " << -5;
    QTest::newRow("int max") << "2147483647" << 2147483647;
    // Written as a subtraction because C++ has no negative literals: 2147483648 would be read
    // first, and it does not fit a 32-bit int.
    QTest::newRow("int min") << "-2147483648" << qint32(-2147483647 - 1);
    // 41 characters, yet the value is 9: the length of the text must not be taken for an overflow.
    QTest::newRow("long zeros then digit") << QString(40, QLatin1Char('0')) + "9" << 9;
}

void TestStrictInteger::accepted()
{
    QFETCH(QString, text);
    qint32 value = 42;
    QVERIFY(strToIntStrict(text, &value));
    QTEST(value, "value");
}

void TestStrictInteger::refused_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("sign only") << "-";
    QTest::newRow("two signs") << "+-1";
    QTest::newRow("space after sign") << "- 1";
    QTest::newRow("letter inside") << "12a";
    QTest::newRow("inner blank") << "1 2";
    QTest::newRow("decimal point") << "1.0";
    QTest::newRow("hexadecimal") << "0x10";
    QTest::newRow("dollar hex") << "$10";
    QTest::newRow("exponent") << "1e3";
    QTest::newRow("grouping") << "1,000";
    // Unicode counts these as digits too, so a test with QChar::isDigit would let them through.
    QTest::newRow("full-width digits") << QString::fromUtf8("１２");
    QTest::newRow("arabic-indic digit") << QString(QChar(0x0661));
    QTest::newRow("int max + 1") << "2147483648";
    QTest::newRow("int min - 1") << "-2147483649";
    // This is 2 to the power of 32; cut to 32 bits it would pass as 0.
    QTest::newRow("33 bits") << "4294967296";
    QTest::newRow("very long") << QString(400, QLatin1Char('9'));
    // The octal escape ends after three digits, so the 2 is a character of its own. The explicit
    // length 3 carries the text past the NUL.
    QTest::newRow("NUL inside") << QString::fromLatin1("1\0002", 3);
    QTest::newRow("newline") << "1\n";
}

void TestStrictInteger::refused()
{
    QFETCH(QString, text);
    qint32 value = 42;
    QVERIFY(!strToIntStrict(text, &value));
    // A refusal must leave the caller's value as it was.
    QCOMPARE(value, 42);
}

void TestStrictInteger::errorText()
{
    QCOMPARE(notAnIntegerText(QStringLiteral("12a")), QStringLiteral("'12a' is not a valid integer value."));
    QCOMPARE(notAnIntegerText(QString()), QStringLiteral("'' is not a valid integer value."));
}

DTUCONF_TEST_GUILESS_MAIN(TestStrictInteger)
#include "tst_StrictInteger.moc"
