// SPDX-License-Identifier: MIT
// The editor dialogs' controls, their rules, the bind name's key filter and the byte limits of the entries.
#include "EditorTestSupport.h"
#include "TestMain.h"

#include "editing/ByteLimitValidator.h"
#include "editing/ModifyVariableDialog.h"
#include "editing/NewVariableDialog.h"
#include "project/VariableTable.h"
#include "ui/common/Prompt.h"

#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace EditorTest;

// Drives the new-variable and modify-variable dialogs through their named child widgets and checks
// start values, the rules linking the combo boxes, the bind name's key filter, the CP936 byte
// limits and what showing a form does to its entries. Qt Test runs the private slots as tests and
// feeds a function from the slot of the same name ending in _data, row by row. init() and
// cleanup() surround each row, so a test finds two fresh, hidden dialogs and an empty table. Most
// rule tests call choose() to stand for the user, while setCurrentIndex() stands for the program,
// and the dialogs must tell the two apart.
class TestVariableEditorRules : public QObject
{
    Q_OBJECT

private slots:
    // Runs once and before the first init(), so test mode is already on when the first dialogs are
    // built.
    void initTestCase() { Prompt::setTestMode(true); }
    void init();
    void cleanup();

    void controlsStartWithTheirDefaults();
    void modifyDialogDefaults();
    void tabOrderFollowsTheForm();
    // The pairing with typeRules() is by name alone: rename one without the other and the test
    // loses its rows.
    void typeRules_data();
    void typeRules();
    void ruleSetChoiceRunsNoRule();
    void storeAndScaling_data();
    void storeAndScaling();
    void keyFilter_data();
    void keyFilter();
    void bindNameKeyFilter();
    void entryEdits_data();
    void entryEdits();
    void loadedOverLimitTextCanBeShortened();
    void newFormShowKeepsEntries();
    void modifyFormShowLoadsRecord();

private:
    // Only modifyFormShowLoadsRecord() fills it. That test counts on indices 0 and 1, so it needs
    // the empty table that init() assigns.
    VariableTable m_table;
    std::unique_ptr<NewVariableDialog> m_newDialog;
    std::unique_ptr<ModifyVariableDialog> m_modifyDialog;
};

// Runs before each data row as well as before each plain test. The table is replaced while no
// dialog exists, because cleanup() has already destroyed both.
void TestVariableEditorRules::init()
{
    m_table = VariableTable();
    m_newDialog = std::make_unique<NewVariableDialog>();
    m_modifyDialog = std::make_unique<ModifyVariableDialog>();
}

// Qt Test calls this after a failed row too, so state left by a failure does not reach the next
// row.
void TestVariableEditorRules::cleanup()
{
    m_newDialog.reset();
    m_modifyDialog.reset();
    Prompt::takeMessages();
}

// Returns the items in list order with their blanks untouched, so a comparison covers the wording,
// the order and the count at once.
static QStringList itemsOf(QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

void TestVariableEditorRules::controlsStartWithTheirDefaults()
{
    QWidget* d = m_newDialog.get();
    QCOMPARE(d->objectName(), QStringLiteral("FormNew"));
    QCOMPARE(d->windowTitle(), QStringLiteral("新建变量"));
    QCOMPARE(edit(d, "EditPlcAddr")->text(), QStringLiteral("1"));
    // The trailing blanks are part of the expected items, since the comparison is exact. The order
    // matters as well: the tests choose by index, so 3 means the 4X entry here and 5 means the
    // floating-point entry in the data type list.
    QCOMPARE(itemsOf(combo(d, "ComboBoxRegType")), QStringList({"0X (M)", "1X (M)  ", "3X (D)  ", "4X (D) "}));
    QCOMPARE(itemsOf(combo(d, "ComboBoxDataType")), QStringList({"位变量", "有符号16位整数", "无符号16位整数",
                                                                 "有符号32位整数", "无符号32位整数", "10进制浮点数"}));
    QCOMPARE(itemsOf(combo(d, "ComboBoxDecimal")), QStringList({"无小数", "1位小数", "2位小数", "3位小数", "4位小数"}));
    QCOMPARE(itemsOf(combo(d, "ComboBoxAli32Bit")), QStringList({"ABCD/4321/前高后低", "CDAB/2143/前低后高"}));
    QCOMPARE(itemsOf(combo(d, "ComboBoxWrite")), QStringList({"只读", "读写"}));
    QCOMPARE(itemsOf(combo(d, "ComboBoxStore")), QStringList({"不存储", "存储"}));
    QCOMPARE(itemsOf(combo(d, "ComboBoxSafe")), QStringList({"不启用", "启用"}));
    QCOMPARE(itemsOf(combo(d, "ComboBoxMagnify")), QStringList({"不启用", "启用"}));
    QCOMPARE(itemsOf(combo(d, "ComboBoxVtype2")), QStringList({"整数", "浮点数"}));
    // All nine lists start at index 0; the loop passes the name to QVERIFY2 so that a failure
    // tells which list is off.
    for (const char* name : {"ComboBoxRegType", "ComboBoxDataType", "ComboBoxDecimal", "ComboBoxAli32Bit",
                             "ComboBoxWrite", "ComboBoxStore", "ComboBoxSafe", "ComboBoxMagnify", "ComboBoxVtype2"})
        QVERIFY2(combo(d, name)->currentIndex() == 0, name);

    const std::pair<const char*, const char*> texts[] = {
        {"EditAddr", "0"},  {"EditPartName", "D"}, {"EditVarName", "D"}, {"EditUnit", ""},   {"EditPeriod", "5"},
        {"EditInMin", "0"}, {"EditInMax", "0"},    {"EditOutMin", "0"},  {"EditOutMax", "0"}};
    for (const auto& [name, text] : texts)
        QVERIFY2(edit(d, name)->text() == QString::fromUtf8(text), name);

    // These states follow from the index 0 choices: a 0X register is a bit, so there is no data
    // type to pick, and without storing there is no period to enter.
    QVERIFY(!combo(d, "ComboBoxDataType")->isEnabled());
    QVERIFY(!edit(d, "EditPeriod")->isEnabled());
    // isHidden() reports the widget's own hidden flag, so it works although the dialog has not
    // been shown. isVisible() would be false for every child at this point and prove nothing.
    QVERIFY(child<QGroupBox>(d, "GroupBoxmagnify")->isHidden());
    QVERIFY(child<QGroupBox>(d, "GroupBoxmagnify")->title().isEmpty());
    for (const char* name : {"LabelDecimal", "ComboBoxDecimal", "LabelAli32Bit", "ComboBoxAli32Bit"})
        QVERIFY2(child<QWidget>(d, name)->isHidden(), name);
    QCOMPARE(child<QLabel>(d, "LabelDecimal")->text(), QStringLiteral("数据格式"));
    QCOMPARE(child<QLabel>(d, "LabelAli32Bit")->text(), QStringLiteral("32位寄存器高低字节顺序"));
    QCOMPARE(child<QPushButton>(d, "ButtonOk")->text(), QStringLiteral("确定"));
    QCOMPARE(child<QPushButton>(d, "ButtonCancel")->text(), QStringLiteral("取消"));
}

// Checks only what differs from the new dialog before any record is set or shown: the address
// starts at 0 instead of 1, and the data type list is enabled.
void TestVariableEditorRules::modifyDialogDefaults()
{
    QWidget* d = m_modifyDialog.get();
    QCOMPARE(d->objectName(), QStringLiteral("FormModify"));
    QCOMPARE(d->windowTitle(), QStringLiteral("修改变量"));
    QCOMPARE(edit(d, "EditPlcAddr")->text(), QStringLiteral("0"));
    QVERIFY(combo(d, "ComboBoxDataType")->isEnabled());
}

// Walks Qt's focus chain, a ring through the widgets of the window, and collects names until it is
// back at the start. Disabled and hidden widgets stay in that ring, so ComboBoxDataType and
// ComboBoxDecimal are expected although a user could not tab to them yet.
void TestVariableEditorRules::tabOrderFollowsTheForm()
{
    QWidget* d = m_newDialog.get();
    QStringList order;
    QWidget* w = edit(d, "EditPlcAddr");
    // The empty-list test lets the first step run, when there is no first name to compare with.
    // The guard ends the walk after 200 widgets if the ring never returns to the first name.
    for (int guard = 0; guard < 200 && (order.isEmpty() || w->objectName() != order.first()); ++guard) {
        // Labels and containers that take no tab focus are passed over, as are unnamed widgets. A
        // new named control that accepts Tab will turn up here and must be added to the expected
        // list.
        if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty())
            order << w->objectName();
        w = w->nextInFocusChain();
    }
    QCOMPARE(order, QStringList({"EditPlcAddr",     "ComboBoxRegType",  "ComboBoxDataType", "EditAddr",
                                 "ComboBoxDecimal", "ComboBoxAli32Bit", "EditPartName",     "EditVarName",
                                 "ComboBoxWrite",   "ComboBoxStore",    "ComboBoxSafe",     "EditUnit",
                                 "ComboBoxMagnify", "EditPeriod",       "EditInMin",        "EditInMax",
                                 "EditOutMin",      "EditOutMax",       "ComboBoxVtype2",   "ButtonOk",
                                 "ButtonCancel"}));
}

// Actions: "R<i>" chooses register type i, "D<i>" data type i.
void TestVariableEditorRules::typeRules_data()
{
    // The column names are looked up as strings by QFETCH and QTEST, and the types must match
    // exactly. dataType and decimals hold list indices, not values.
    QTest::addColumn<QString>("actions");
    QTest::addColumn<int>("dataType");
    QTest::addColumn<bool>("dataTypeEnabled");
    QTest::addColumn<bool>("decimalShown");
    QTest::addColumn<bool>("wordOrderShown");
    QTest::addColumn<int>("decimals");

    QTest::newRow("untouched") << "" << 0 << false << false << false << 0;
    QTest::newRow("1X is a bit") << "R1" << 0 << false << false << false << 0;
    // Leaving a bit register type moves the data type from 0 to 1, signed 16 bit, and unlocks the
    // list.
    QTest::newRow("1X then 4X") << "R1 R3" << 1 << true << true << false << 0;
    QTest::newRow("3X starts signed 16") << "R2" << 1 << true << true << false << 0;
    // Index 0 is the bit type, which a 4X register does not accept, so the choice ends at 1
    // instead of 0.
    QTest::newRow("bit refused on 4X") << "R3 D0" << 1 << true << true << false << 0;
    QTest::newRow("unsigned 16") << "R3 D2" << 2 << true << true << false << 0;
    QTest::newRow("signed 32") << "R3 D3" << 3 << true << true << true << 0;
    QTest::newRow("unsigned 32") << "R2 D4" << 4 << true << true << true << 0;
    QTest::newRow("float picks 4 decimals") << "R3 D5" << 5 << true << true << true << 4;
    // Choosing float presets the decimals to index 4, but leaving float does not undo it: the 4
    // stays while the word order disappears.
    QTest::newRow("float then 16 keeps decimals") << "R3 D5 D1" << 1 << true << true << false << 4;
    QTest::newRow("32 bit lost on 3X") << "R3 D3 R2" << 1 << true << true << false << 0;
    // Choosing the register type that is already selected still runs its rule, so data type 4
    // falls back to 1 and the word order is hidden again.
    QTest::newRow("4X again resets to 16") << "R3 D4 R3" << 1 << true << true << false << 0;
    // The decimals list is hidden for 0X yet keeps its index 4; hiding a control does not reset
    // it.
    QTest::newRow("float then 0X") << "R3 D5 R0" << 0 << false << false << false << 4;
}

// Plays the actions in order and checks only the final state. For "R3 D5" it chooses register type
// 3, then data type 5, and expects the decimals at 4 with the word order shown.
void TestVariableEditorRules::typeRules()
{
    QFETCH(QString, actions);
    QWidget* d = m_newDialog.get();
    d->show();
    // Skipping empty parts matters for the "untouched" row: splitting "" would otherwise give one
    // empty action, which would be taken as choosing data type 0.
    for (const QString& action : actions.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int index = action.mid(1).toInt();
        choose(combo(d, action.startsWith(QLatin1Char('R')) ? "ComboBoxRegType" : "ComboBoxDataType"), index);
    }
    QTEST(combo(d, "ComboBoxDataType")->currentIndex(), "dataType");
    QTEST(combo(d, "ComboBoxDataType")->isEnabled(), "dataTypeEnabled");
    QTEST(!combo(d, "ComboBoxDecimal")->isHidden(), "decimalShown");
    // The label is held to the same column as its list, so the two must appear and disappear
    // together.
    QTEST(!child<QLabel>(d, "LabelDecimal")->isHidden(), "decimalShown");
    QTEST(!combo(d, "ComboBoxAli32Bit")->isHidden(), "wordOrderShown");
    QTEST(!child<QLabel>(d, "LabelAli32Bit")->isHidden(), "wordOrderShown");
    QTEST(combo(d, "ComboBoxDecimal")->currentIndex(), "decimals");
}

void TestVariableEditorRules::ruleSetChoiceRunsNoRule()
{
    QWidget* d = m_newDialog.get();
    // Starts from a user's choice of 4X, which leaves data type 1, the list enabled and the word
    // order hidden. Any change after this would have to come from the program's own choices.
    choose(combo(d, "ComboBoxRegType"), 3);
    // A choice made by the program is not the user's: no data-type rule, no decimals preset.
    combo(d, "ComboBoxDataType")->setCurrentIndex(5);
    QCOMPARE(combo(d, "ComboBoxDecimal")->currentIndex(), 0);
    QVERIFY(combo(d, "ComboBoxAli32Bit")->isHidden());
    // Had the user chosen 0X, the data type would have gone to 0 and been disabled. Both checks
    // below show that nothing moved, which is what lets a record be loaded without its values
    // being rewritten.
    combo(d, "ComboBoxRegType")->setCurrentIndex(0);
    QCOMPARE(combo(d, "ComboBoxDataType")->currentIndex(), 5);
    QVERIFY(combo(d, "ComboBoxDataType")->isEnabled());
}

// The four combinations show that the two switches are independent: storing governs only the
// period entry, scaling only the group box.
void TestVariableEditorRules::storeAndScaling_data()
{
    QTest::addColumn<int>("store");
    QTest::addColumn<int>("magnify");
    QTest::addColumn<bool>("periodEnabled");
    QTest::addColumn<bool>("scalingShown");
    QTest::newRow("neither") << 0 << 0 << false << false;
    QTest::newRow("stored") << 1 << 0 << true << false;
    QTest::newRow("scaled") << 0 << 1 << false << true;
    QTest::newRow("both") << 1 << 1 << true << true;
}

void TestVariableEditorRules::storeAndScaling()
{
    QFETCH(int, store);
    QFETCH(int, magnify);
    QWidget* d = m_newDialog.get();
    // Switch on first so that switching off is seen too.
    choose(combo(d, "ComboBoxStore"), 1);
    choose(combo(d, "ComboBoxMagnify"), 1);
    choose(combo(d, "ComboBoxStore"), store);
    choose(combo(d, "ComboBoxMagnify"), magnify);
    QTEST(edit(d, "EditPeriod")->isEnabled(), "periodEnabled");
    QTEST(!child<QGroupBox>(d, "GroupBoxmagnify")->isHidden(), "scalingShown");
}

void TestVariableEditorRules::keyFilter_data()
{
    QTest::addColumn<bool>("modify");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // Both dialogs get the same cases; the prefix keeps the row names apart, so a failure tells
    // which dialog it came from.
    for (bool modify : {false, true}) {
        const char* prefix = modify ? "modify: " : "new: ";
        QTest::addRow("%sletters and digits", prefix) << modify << "aZ09xY"
                                                      << "aZ09xY";
        QTest::addRow("%sunderscore hyphen space", prefix) << modify << "a_b-c d"
                                                           << "abcd";
        QTest::addRow("%sChinese", prefix) << modify << "温a度"
                                           << "a";
        QTest::addRow("%spunctuation", prefix) << modify << "!@#.,/\\"
                                               << "";
        // U+FF11 counts as a digit in Unicode, so a filter built on QChar::isDigit() would let it
        // in. Only the ASCII 2 may remain.
        QTest::addRow("%sfull-width digit", prefix) << modify << QString::fromUtf8("１2") << "2";
        // The emoji is two UTF-16 units, hence two keys for the filter. Both halves must be
        // dropped, leaving "ab".
        QTest::addRow("%semoji key by key", prefix) << modify << QStringLiteral("a\U0001F600b") << "ab";
    }
}

void TestVariableEditorRules::keyFilter()
{
    QFETCH(bool, modify);
    QFETCH(QString, typed);
    // The cast gives both branches a common type, as the two dialog pointers do not convert to
    // each other.
    QWidget* d = modify ? static_cast<QWidget*>(m_modifyDialog.get()) : m_newDialog.get();
    QLineEdit* e = edit(d, "EditPartName");
    // The entry starts with "D", which would otherwise precede the typed text.
    e->clear();
    typeText(e, typed);
    QTEST(e->text(), "expected");
    // Backspace arrives as a key with character 8 and has to pass the same filter. Rows that end
    // empty skip this step, since chopped(1) needs at least one character.
    if (!e->text().isEmpty()) {
        const QString before = e->text();
        QTest::keyClick(e, Qt::Key_Backspace);
        QCOMPARE(e->text(), before.chopped(1));
    }
}

// Calls the filter directly, without a widget. It works in place: a refused key becomes the null
// character and an accepted one is left as it was, with backspace, character 8, among the
// accepted.
void TestVariableEditorRules::bindNameKeyFilter()
{
    const std::pair<QChar, bool> keys[] = {
        {QLatin1Char('a'), true},  {QLatin1Char('Q'), true},  {QLatin1Char('7'), true}, {QChar(8), true},
        {QLatin1Char('_'), false}, {QLatin1Char(' '), false}, {QChar(0x6E29), false},   {QChar(0xFF11), false}};
    for (const auto& [key, kept] : keys) {
        // A copy is needed because the filter changes its argument, and the original is compared
        // with it afterwards.
        QChar a = key;
        VariableEditorDialog::filterBindNameKey(a);
        QCOMPARE(a.isNull(), !kept);
        if (kept)
            QCOMPARE(a, key);
    }
}

// Pastes and input-method commits are held to the same limits as typing.
void TestVariableEditorRules::entryEdits_data()
{
    // Lengths count CP936 bytes, one for an ASCII character and two for a Chinese one. The rows
    // set the limits at 10 for both names, 8 for unit and period and 11 for the scaling entries.
    // An edit is taken or refused as a whole: pasting "x_y" after "D" leaves "D", whereas the key
    // filter would drop just the underscore.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<bool>("viaInputMethod");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QString>("expected");

    // A Thai letter has no CP936 code, so it is refused although the entry is empty and has room.
    const QString thai = QString(QChar(0x0E01));
    QTest::newRow("bind name paste of underscore") << "EditPartName"
                                                   << "D" << false << "x_y"
                                                   << "D";
    QTest::newRow("bind name paste of letters") << "EditPartName"
                                                << "D" << false << "xy"
                                                << "Dxy";
    QTest::newRow("bind name Chinese commit") << "EditPartName"
                                              << "D" << true << "中"
                                              << "D";
    QTest::newRow("bind name at 10") << "EditPartName"
                                     << "abcdefghi" << false << "j"
                                     << "abcdefghij";
    QTest::newRow("bind name over 10") << "EditPartName"
                                       << "abcdefghij" << false << "k"
                                       << "abcdefghij";
    QTest::newRow("var name Chinese commit") << "EditVarName"
                                             << "" << true << "温度"
                                             << "温度";
    QTest::newRow("var name at 10 bytes") << "EditVarName"
                                          << "一二三四" << false << "五"
                                          << "一二三四五";
    QTest::newRow("var name over by a letter") << "EditVarName"
                                               << "一二三四五" << false << "a"
                                               << "一二三四五";
    // Four Chinese characters and a letter make 9 bytes. Another Chinese character would make 11
    // and is refused, while the single letter in the next row brings it to exactly 10.
    QTest::newRow("var name 9 plus Chinese") << "EditVarName"
                                             << "一二三四a" << true << "五"
                                             << "一二三四a";
    QTest::newRow("var name 9 plus letter") << "EditVarName"
                                            << "一二三四a" << false << "b"
                                            << "一二三四ab";
    QTest::newRow("var name unencodable") << "EditVarName"
                                          << "" << false << thai << "";
    QTest::newRow("var name NUL") << "EditVarName"
                                  << "a" << false << QString(QChar(0)) << "a";
    QTest::newRow("unit at 8 bytes") << "EditUnit"
                                     << "一二三" << false << "四"
                                     << "一二三四";
    QTest::newRow("unit over 8") << "EditUnit"
                                 << "一二三四" << false << "a"
                                 << "一二三四";
    QTest::newRow("period at 8") << "EditPeriod"
                                 << "1234567" << false << "8"
                                 << "12345678";
    QTest::newRow("period over 8") << "EditPeriod"
                                   << "12345678" << false << "9"
                                   << "12345678";
    // Five Chinese characters take 10 bytes, so one letter reaches 11 and still fits.
    QTest::newRow("scaling at 11 bytes") << "EditInMin"
                                         << "一二三四五" << false << "a"
                                         << "一二三四五a";
    QTest::newRow("scaling over 11") << "EditOutMax"
                                     << "一二三四五" << false << "六"
                                     << "一二三四五";
    // Twelve digits are one byte too many, and the paste is not cut down to eleven: the entry
    // stays empty.
    QTest::newRow("scaling long paste") << "EditInMax"
                                        << "" << false << "123456789012"
                                        << "";
    // Neither half of a character outside the basic plane gets in, typed, pasted or committed.
    const QString emoji = QStringLiteral("\U0001F600");
    for (const char* entry : {"EditVarName", "EditUnit", "EditPeriod", "EditPartName", "EditInMin", "EditInMax",
                              "EditOutMin", "EditOutMax"}) {
        QTest::addRow("%s emoji paste", entry) << entry << "1" << false << emoji << "1";
        // The "2" would be fine alone, but it comes in the same commit as the emoji and is refused
        // with it, so the entry keeps "1" and not "12".
        QTest::addRow("%s emoji commit", entry) << entry << "1" << true << "2" + emoji << "1";
    }
}

void TestVariableEditorRules::entryEdits()
{
    QFETCH(QString, entry);
    QFETCH(QString, initial);
    QFETCH(bool, viaInputMethod);
    QFETCH(QString, added);
    QLineEdit* e = edit(m_newDialog.get(), entry.toLatin1().constData());
    // EditPeriod starts disabled because storing is off; the rows test edits in an enabled entry.
    e->setEnabled(true);
    ByteLimitValidator::setGuardedText(e, initial);
    // Puts the cursor at the end with nothing selected, so the added text is appended. With a
    // selection it would replace text, and the byte sums of the rows would no longer hold.
    e->end(false);
    if (viaInputMethod) {
        // A commit reaches the line edit as an event and not through insert(), so it is tested as
        // a path of its own. sendEvent() delivers at once, so the event can live on the stack and
        // the text is final when it is compared.
        QInputMethodEvent commit;
        commit.setCommitString(added);
        QApplication::sendEvent(e, &commit);
    } else {
        e->insert(added);
    }
    QTEST(e->text(), "expected");
    QVERIFY(Cp936::byteLength(e->text()) >= 0);
}

void TestVariableEditorRules::loadedOverLimitTextCanBeShortened()
{
    // Another writer may store up to 19 bytes: the entry shows it and lets the user shorten it.
    QLineEdit* e = edit(m_newDialog.get(), "EditVarName");
    // Seven Chinese characters are 14 bytes, over the limit of 10 for typing, yet they are set in
    // full.
    ByteLimitValidator::setGuardedText(e, QStringLiteral("一二三四五六七"));
    e->end(false);
    // Goes from 14 to 12 bytes. The result is still over the limit but is accepted because it is
    // shorter; a plain limit check would trap the user with text that cannot be edited.
    QTest::keyClick(e, Qt::Key_Backspace);
    QCOMPARE(e->text(), QStringLiteral("一二三四五六"));
    // Would grow 12 bytes to 13, so it is refused: over the limit, the text may only shrink.
    e->insert(QStringLiteral("a"));
    QCOMPARE(e->text(), QStringLiteral("一二三四五六"));
    // Replaces two characters, 4 bytes, with one letter: 12 - 4 + 1 = 9 bytes, back within the
    // limit.
    e->setSelection(0, 2);
    e->insert(QStringLiteral("x"));
    QCOMPARE(e->text(), QStringLiteral("x三四五六"));
}

// Hiding and showing the new form must leave the entries alone, unlike the modify form, which
// loads its record on each show.
void TestVariableEditorRules::newFormShowKeepsEntries()
{
    QWidget* d = m_newDialog.get();
    d->show();
    choose(combo(d, "ComboBoxRegType"), 3);
    choose(combo(d, "ComboBoxDataType"), 5);
    choose(combo(d, "ComboBoxStore"), 1);
    edit(d, "EditVarName")->setText(QStringLiteral("温度"));
    // A reset on the second show would bring back the name "D", data type 0 and a disabled period,
    // so each check below would catch it.
    d->hide();
    d->show();
    QCOMPARE(edit(d, "EditVarName")->text(), QStringLiteral("温度"));
    QCOMPARE(combo(d, "ComboBoxDataType")->currentIndex(), 5);
    QVERIFY(combo(d, "ComboBoxDataType")->isEnabled());
    QVERIFY(!combo(d, "ComboBoxAli32Bit")->isHidden());
    QVERIFY(edit(d, "EditPeriod")->isEnabled());
}

void TestVariableEditorRules::modifyFormShowLoadsRecord()
{
    using T = VariableRecord::Text;
    // The arguments come back below as PLC address 17, register type index 1 and register address
    // 4321.
    VariableRecord r = makeRecord(QStringLiteral("压力"), 17, 1, 4321);
    r.setDataType(3); // a 32-bit type on 1X: only a file holds this; the dialog shows it as it is
    r.setDecimals(2);
    r.setWordOrder(1);
    r.writable = 1;
    r.secure = 1;
    r.stored = 0;
    r.scaled = 1;
    r.outFloat = 1;
    QString error;
    r.setText(T::BindName, QStringLiteral("P1"), &error);
    r.setText(T::UnitText, QStringLiteral("帕"), &error);
    r.setText(T::PeriodText, QStringLiteral("15"), &error);
    r.setText(T::InMinText, QStringLiteral("-1"), &error);
    r.setText(T::InMaxText, QStringLiteral("2"), &error);
    r.setText(T::OutMinText, QStringLiteral("-3.5"), &error);
    r.setText(T::OutMaxText, QStringLiteral("4"), &error);
    // A record is written into the slot first and then committed. The order of the two commits
    // fixes the indices used below: "A" is 0 and r is 1.
    m_table.slotForNew() = makeRecord(QStringLiteral("A"));
    m_table.commitNew();
    m_table.slotForNew() = r;
    m_table.commitNew();

    // The record is set before the form is shown, because showing is what fills the entries.
    m_modifyDialog->setVariable(m_table, 1);
    QWidget* d = m_modifyDialog.get();
    d->show();
    QCOMPARE(edit(d, "EditPlcAddr")->text(), QStringLiteral("17"));
    QCOMPARE(combo(d, "ComboBoxRegType")->currentIndex(), 1);
    // Choosing 1X by hand would force data type 0. Loading must keep the 3, so it may not run the
    // user's rules, though the list is still disabled as for any 1X register.
    QCOMPARE(combo(d, "ComboBoxDataType")->currentIndex(), 3);
    QVERIFY(!combo(d, "ComboBoxDataType")->isEnabled());
    QCOMPARE(edit(d, "EditAddr")->text(), QStringLiteral("4321"));
    QCOMPARE(combo(d, "ComboBoxDecimal")->currentIndex(), 2);
    QCOMPARE(combo(d, "ComboBoxAli32Bit")->currentIndex(), 1);
    // Both lists are shown because the loaded type is a 32-bit one, even though a user who picks
    // 1X sees neither.
    QVERIFY(!combo(d, "ComboBoxDecimal")->isHidden());
    QVERIFY(!combo(d, "ComboBoxAli32Bit")->isHidden());
    QCOMPARE(edit(d, "EditVarName")->text(), QStringLiteral("压力"));
    QCOMPARE(combo(d, "ComboBoxWrite")->currentIndex(), 1);
    QCOMPARE(combo(d, "ComboBoxSafe")->currentIndex(), 1);
    QCOMPARE(combo(d, "ComboBoxStore")->currentIndex(), 0);
    // Storing is off, so the period is disabled, but its text "15" is still loaded and checked
    // below.
    QVERIFY(!edit(d, "EditPeriod")->isEnabled());
    QCOMPARE(edit(d, "EditUnit")->text(), QStringLiteral("帕"));
    QCOMPARE(edit(d, "EditPeriod")->text(), QStringLiteral("15"));
    QCOMPARE(combo(d, "ComboBoxMagnify")->currentIndex(), 1);
    QVERIFY(!child<QGroupBox>(d, "GroupBoxmagnify")->isHidden());
    QCOMPARE(edit(d, "EditPartName")->text(), QStringLiteral("P1"));
    QCOMPARE(combo(d, "ComboBoxVtype2")->currentIndex(), 1);
    QCOMPARE(edit(d, "EditInMin")->text(), QStringLiteral("-1"));
    QCOMPARE(edit(d, "EditInMax")->text(), QStringLiteral("2"));
    QCOMPARE(edit(d, "EditOutMin")->text(), QStringLiteral("-3.5"));
    QCOMPARE(edit(d, "EditOutMax")->text(), QStringLiteral("4"));

    // The next show loads again, whatever was changed in between.
    d->hide();
    // These edits are made while the form is hidden and must not survive the next show, which
    // brings in record 0.
    edit(d, "EditVarName")->setText(QStringLiteral("x"));
    choose(combo(d, "ComboBoxRegType"), 3);
    m_modifyDialog->setVariable(m_table, 0);
    d->show();
    QCOMPARE(edit(d, "EditVarName")->text(), QStringLiteral("A"));
    // Register type 3 and data type 1 are what makeRecord() gives when only a name is passed.
    QCOMPARE(combo(d, "ComboBoxRegType")->currentIndex(), 3);
    QCOMPARE(combo(d, "ComboBoxDataType")->currentIndex(), 1);
    QVERIFY(combo(d, "ComboBoxDataType")->isEnabled());
    // Record 1 had scaling on and record 0 does not, so the load has to hide the group as well as
    // show it.
    QVERIFY(child<QGroupBox>(d, "GroupBoxmagnify")->isHidden());
    d->hide();
}

// The class has Q_OBJECT inside a .cpp file, so the generated moc code is included at the end,
// after the class is defined; without it the meta-object would be missing at link time.
DTUCONF_TEST_MAIN(TestVariableEditorRules)
#include "tst_VariableEditorRules.moc"
