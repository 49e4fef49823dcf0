// SPDX-License-Identifier: MIT
#include "TestMain.h"
#include "ui/common/IntegerEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTest>

#include <climits>

// Checks IntegerEdit through its static format() and parse(), through key and focus events sent to
// an edit that is never shown, and through its valueChanged signal. A test with a _data() twin
// runs once for each row there, fetching the columns by name. Tests that need an edit make their
// own, so no state passes between rows.
class TestIntegerEdit : public QObject
{
    Q_OBJECT
private slots:
    void format_data();
    void format();
    void parse_data();
    void parse();
    void typing_data();
    void typing();
    void focusLoss_data();
    void focusLoss();
    void setValueHoldsRange();
    void valueChangedOnEveryText();

private:
    // The edit is never shown and so has no real focus to lose; the event is sent to it directly.
    // sendEvent() delivers at once, so the result can be checked on return.
    static void loseFocus(IntegerEdit& edit)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&edit, &out);
    }
};

// The rows sit on both sides of 999 and 1000, where the first comma appears, and cover negatives
// with and without grouping.
void TestIntegerEdit::format_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "0";
    QTest::newRow("three digits") << qint64(999) << "999";
    QTest::newRow("thousand") << qint64(1000) << "1,000";
    QTest::newRow("millions") << qint64(1234567) << "1,234,567";
    QTest::newRow("negative small") << qint64(-5) << "(5)";
    QTest::newRow("negative grouped") << qint64(-1234) << "(1,234)";
}

void TestIntegerEdit::format()
{
    QFETCH(qint64, value);
    QFETCH(QString, text);
    QCOMPARE(IntegerEdit::format(value), text);
}

// In rows that are not readable the value 0 is only a filler, which parse() does not compare.
void TestIntegerEdit::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "150" << true << 150;
    QTest::newRow("grouped") << "1,234" << true << 1234;
    QTest::newRow("parentheses") << "(1,500)" << true << -1500;
    QTest::newRow("minus") << "-15" << true << -15;
    QTest::newRow("plus") << "+7" << true << 7;
    QTest::newRow("blanks") << " 12 " << true << 12;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("sign only") << "-" << false << 0;
    QTest::newRow("empty parentheses") << "()" << false << 0;
    QTest::newRow("sign inside") << "1-2" << false << 0;
    QTest::newRow("letters") << "12a" << false << 0;
    // Twenty digits do not fit even a 64-bit integer, so the result must stop at the int limits
    // instead of wrapping.
    QTest::newRow("too long saturates") << "99999999999999999999" << true << INT_MAX;
    QTest::newRow("too long negative") << "(99999999999999999999)" << true << INT_MIN;
}

void TestIntegerEdit::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, readable);
    QFETCH(int, value);
    const std::optional<int> parsed = IntegerEdit::parse(text);
    // A failed QCOMPARE leaves the test here, so *parsed is reached only when there is a value.
    QCOMPARE(parsed.has_value(), readable);
    if (readable)
        QCOMPARE(*parsed, value);
}

void TestIntegerEdit::typing_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::newRow("digits") << "123"
                            << "123";
    QTest::newRow("letters dropped") << "1a2b3"
                                     << "123";
    // Typing is filtered by character, not by whether the text makes a number, so "(-+5)" stays.
    QTest::newRow("signs and parentheses kept") << "(-+5)"
                                                << "(-+5)";
    QTest::newRow("comma, dot and blank dropped") << "1,2. 3"
                                                  << "123";
    QTest::newRow("chinese dropped") << "1二3"
                                     << "13";
}

void TestIntegerEdit::typing()
{
    QFETCH(QString, keys);
    QFETCH(QString, text);
    IntegerEdit edit;
    // Leaves only what the keys add, whatever text a new edit starts with.
    edit.clear();
    for (QChar c : keys) { // QTest::keyClicks takes Latin-1 only
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&edit, &press);
    }
    QCOMPARE(edit.text(), text);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.text(), text.chopped(1)); // editing keys still work
}

// valueBefore is what value() reads while the typed text still stands, shownAfter the text once
// focus is gone: 2500 in the range 100 to 2000 reads 2500 first, then shows "2,000".
void TestIntegerEdit::focusLoss_data()
{
    QTest::addColumn<bool>("ranged");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("valueBefore");
    QTest::addColumn<QString>("shownAfter");
    QTest::newRow("below range") << true << "50" << 50 << "100";
    QTest::newRow("above range") << true << "2500" << 2500 << "2,000";
    QTest::newRow("inside, grouped") << true << "1500" << 1500 << "1,500";
    // Text that gives no number reads as the minimum at once, before focus is lost; without a
    // range it reads as 0.
    QTest::newRow("empty reads minimum") << true << "" << 100 << "100";
    QTest::newRow("unreadable reads minimum") << true << "1-2" << 100 << "100";
    QTest::newRow("negative beyond range") << true << "-5" << -5 << "100";
    QTest::newRow("no range keeps big") << false << "123456" << 123456 << "123,456";
    QTest::newRow("no range keeps negative") << false << "-3" << -3 << "(3)";
    QTest::newRow("no range empty") << false << "" << 0 << "0";
}

void TestIntegerEdit::focusLoss()
{
    QFETCH(bool, ranged);
    QFETCH(QString, typed);
    QFETCH(int, valueBefore);
    QFETCH(QString, shownAfter);
    IntegerEdit edit;
    if (ranged)
        edit.setRange(100, 2000);
    edit.setText(typed);
    QCOMPARE(edit.value(), valueBefore); // typing alone never moves the value into the range
    loseFocus(edit);
    QCOMPARE(edit.text(), shownAfter);
}

// Unlike typing, setValue() applies the range immediately: 5 becomes 10 and 301 becomes 300. After
// clearRange(), 4000 goes through unchanged.
void TestIntegerEdit::setValueHoldsRange()
{
    IntegerEdit edit;
    edit.setRange(10, 300);
    edit.setValue(5);
    QCOMPARE(edit.text(), QStringLiteral("10"));
    edit.setValue(301);
    QCOMPARE(edit.text(), QStringLiteral("300"));
    edit.clearRange();
    edit.setValue(4000);
    QCOMPARE(edit.text(), QStringLiteral("4,000"));
}

void TestIntegerEdit::valueChangedOnEveryText()
{
    IntegerEdit edit;
    edit.setRange(100, 2000);
    QList<int> seen;
    connect(&edit, &IntegerEdit::valueChanged, this, [&seen](int v) { seen << v; });
    // With the old text selected, the first key replaces it; otherwise the digits would join what
    // the edit already shows.
    edit.selectAll();
    QTest::keyClicks(&edit, QStringLiteral("150"));
    // 1 and 15 lie below the minimum of 100 and are still reported as typed.
    QCOMPARE(seen, (QList<int>{1, 15, 150}));
    seen.clear();
    edit.setValue(1200);
    // One entry only: showing the new value must not raise a second signal.
    QCOMPARE(seen, QList<int>{1200});
}

// Registers the test under tst_IntegerEdit, the file's base name, which the test program expects
// as its first argument.
DTUCONF_TEST_MAIN(TestIntegerEdit)
#include "tst_IntegerEdit.moc"
