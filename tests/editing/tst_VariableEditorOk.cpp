// SPDX-License-Identifier: MIT
// OK of the editor dialogs: its checks in their order, the encoding into the record and what it leaves alone.
#include "EditorTestSupport.h"
#include "TestMain.h"

#include "editing/ModifyVariableDialog.h"
#include "editing/NewVariableDialog.h"
#include "project/ProjectFile.h"
#include "project/VariableRules.h"
#include "project/VariableTable.h"
#include "ui/common/AppInfo.h"
#include "ui/common/Prompt.h"

#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace EditorTest;
using T = VariableRecord::Text;

// Drives the New and Modify dialogs by the object names of their controls, then compares the
// prompts shown, the dialog's result and the raw bytes of the record with what is expected. A test
// puts records into m_table where it needs them, opens a dialog through showNew or showModify,
// edits entries, clicks a button and reads Prompt::takeMessages and d->record(). The _data
// functions supply the rows for the test of the same name. Qt Test runs init before each row, so a
// row starts with an empty table, new dialogs and no leftover prompts. The dialogs are opened with
// show(), so the test code goes on while they are open.
class TestVariableEditorOk : public QObject
{
    Q_OBJECT

private slots:
    // The tests click OK with nothing there to answer a message box, so this has to be set before
    // the first of them; what was shown is read back with Prompt::takeMessages.
    void initTestCase() { Prompt::setTestMode(true); }
    void init();
    void cleanup();

    void refusals_data();
    void refusals();
    void integerEncoding_data();
    void integerEncoding();
    void stationOutOfRange_data();
    void stationOutOfRange();
    void newWritesEveryControl();
    void firstUnchangedNewIsTheCoresDefault();
    void hiddenControlsAreStoredAsTheyStand();
    void refusedText_data();
    void refusedText();
    void modifyWithoutChangesKeepsEveryByte_data();
    void modifyWithoutChangesKeepsEveryByte();
    void modifyNameClash();
    void modifyCancelLeavesRecord();
    void changedChoiceStoresTheChoice();
    void noSlotToWrite();

private:
    void addRecords(const QStringList& names);
    // click() runs the connected slots before it returns, so the result, visibility and prompts
    // can be checked on the next line. findChild gives null for an unknown name, so the string
    // must match the button's object name.
    void ok(QWidget* dialog) { child<QPushButton>(dialog, "ButtonOk")->click(); }
    // The dialogs as the list opens them: New for m_table, Modify for its variable at row.
    VariableEditorDialog* showNew()
    {
        // The table is set before show(), because showing is what fills the entries. The returned
        // pointer stays owned by the unique_ptr and is valid until cleanup.
        m_newDialog->setTable(m_table);
        m_newDialog->show();
        return m_newDialog.get();
    }
    VariableEditorDialog* showModify(int row)
    {
        // row is passed on unchecked; noSlotToWrite relies on that to open the dialog for -1 and
        // for Capacity.
        m_modifyDialog->setVariable(m_table, row);
        m_modifyDialog->show();
        return m_modifyDialog.get();
    }
    // A dialog that is still open, was cancelled or closed without storing gives false here, so
    // tests pair this with isVisible() to tell a refusal from a close.
    static bool accepted(const VariableEditorDialog* d) { return d->result() == QDialog::Accepted; }

    VariableTable m_table;
    std::unique_ptr<NewVariableDialog> m_newDialog;
    std::unique_ptr<ModifyVariableDialog> m_modifyDialog;
};

// New dialog objects matter as much as the empty table: firstUnchangedNewIsTheCoresDefault needs a
// New dialog that has not been confirmed before. Taking the messages drops those a failed row left
// unread, which would upset the next row's count.
void TestVariableEditorOk::init()
{
    m_table = VariableTable();
    m_newDialog = std::make_unique<NewVariableDialog>();
    m_modifyDialog = std::make_unique<ModifyVariableDialog>();
    Prompt::takeMessages();
}

void TestVariableEditorOk::cleanup()
{
    m_newDialog.reset();
    m_modifyDialog.reset();
}

void TestVariableEditorOk::addRecords(const QStringList& names)
{
    for (const QString& name : names) {
        // The count rises with commitNew, so each record gets its own index as address and in its
        // bind name: into an empty table, T1 goes with address 0 and "B0", T2 with address 1 and
        // "B1". Slot 2 is then the one New would fill.
        m_table.slotForNew() = makeRecord(name, 1, 3, int(m_table.variableCount()));
        m_table.commitNew();
    }
}

// Each row gives the three checked entries and the one prompt expected. Entries that are no
// integer are reported under the application title, while the range and name refusals have
// captions of their own.
void TestVariableEditorOk::refusals_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");

    const QString title = AppInfo::applicationTitle();
    const QString range = QStringLiteral("变量地址超过范围，请修改！");
    const QString empty = QStringLiteral("变量名称不允许为空，请修改！");
    const QString clash = QStringLiteral("变量名称已经存在，请修改！");
    const QString addrCaption = QStringLiteral("变量地址错误！");
    const QString nameCaption = QStringLiteral("变量名称错误！");

    QTest::newRow("address with a letter") << "12a"
                                           << "N"
                                           << "1"
                                           << "'12a' is not a valid integer value." << title;
    QTest::newRow("address empty") << ""
                                   << "N"
                                   << "1"
                                   << "'' is not a valid integer value." << title;
    // 4294967296 is 2 to the power of 32. It fails as an integer, so the conversion message is
    // expected here and not the range message the next row gets.
    QTest::newRow("address beyond 32 bits") << "4294967296"
                                            << "N"
                                            << "1"
                                            << "'4294967296' is not a valid integer value." << title;
    // 65536 converts, but is one past 65535, the highest address 16 bits hold.
    QTest::newRow("address 65536") << "65536"
                                   << "N"
                                   << "1" << range << addrCaption;
    QTest::newRow("name empty") << "1"
                                << ""
                                << "1" << empty << nameCaption;
    QTest::newRow("name clash") << "1"
                                << "T2"
                                << "1" << clash << nameCaption;
    QTest::newRow("station text") << "1"
                                  << "N"
                                  << "x1"
                                  << "'x1' is not a valid integer value." << title;
    // Every check goes before the later ones.
    QTest::newRow("address text first") << "12a"
                                        << ""
                                        << "x"
                                        << "'12a' is not a valid integer value." << title;
    // All three entries are bad here. The address converts but is out of range, so the range
    // prompt must come before those for the empty name and the station x.
    QTest::newRow("range before name") << "65536"
                                       << ""
                                       << "x" << range << addrCaption;
    QTest::newRow("empty before station") << "5"
                                          << ""
                                          << "x" << empty << nameCaption;
    QTest::newRow("clash before station") << "5"
                                          << "T1"
                                          << "x" << clash << nameCaption;
    // A name that passes is shown by the refusal moving on: t1 does not clash with T1, so the
    // station x is what gets reported. The next row does the same for a name with a trailing
    // blank.
    QTest::newRow("clash is case-sensitive") << "5"
                                             << "t1"
                                             << "x"
                                             << "'x' is not a valid integer value." << title;
    QTest::newRow("clash compares untrimmed") << "5"
                                              << "T1 "
                                              << "x"
                                              << "'x' is not a valid integer value." << title;
}

void TestVariableEditorOk::refusals()
{
    QFETCH(QString, address);
    QFETCH(QString, name);
    QFETCH(QString, station);
    addRecords({QStringLiteral("T1"), QStringLiteral("T2")});
    // Copied before the dialog opens, so that the comparison at the end also catches a slot
    // changed by opening or filling the dialog, not just by OK.
    const VariableTable before = m_table;

    VariableEditorDialog* d = showNew();
    edit(d, "EditAddr")->setText(address);
    edit(d, "EditVarName")->setText(name);
    edit(d, "EditPlcAddr")->setText(station);
    ok(d);

    const QList<Prompt::Shown> shown = Prompt::takeMessages();
    // Exactly one prompt: the first failed check ends OK, even in rows where later entries are bad
    // too.
    QCOMPARE(shown.size(), 1);
    QTEST(shown.first().text, "text");
    QTEST(shown.first().caption, "caption");
    QCOMPARE(shown.first().icon, Prompt::Icon::Error);
    QVERIFY(d->isVisible());
    QVERIFY(!accepted(d));
    QCOMPARE(m_table.variableCount(), 2);
    // Slot 2 lies behind the two committed records and is the one New edits. Comparing all its
    // bytes shows that a refused OK stored nothing, not even the entries that had passed.
    QCOMPARE(bytesOf(d->record()), bytesOf(before.slot(2)));
}

void TestVariableEditorOk::integerEncoding_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("station");
    QTest::addColumn<int>("storedAddress");
    QTest::addColumn<int>("storedStation");
    QTest::newRow("highest address") << "65535"
                                     << "255" << 65535 << 255;
    // Negative addresses pass the range check and keep their low 16 bits: -1 is 0xFFFFFFFF in 32
    // bits, which leaves 0xFFFF, or 65535.
    QTest::newRow("minus one address") << "-1"
                                       << "1" << 65535 << 1;
    // -65536 is 0xFFFF0000 in 32 bits, so the low 16 bits are 0.
    QTest::newRow("negative address low bits") << "-65536"
                                               << "1" << 0 << 1;
    // Blanks around the number and a plus sign are accepted in both entries, so " +12 " is stored
    // as 12 and " 7" as 7.
    QTest::newRow("blanks and sign") << " +12 "
                                     << " 7" << 12 << 7;
    QTest::newRow("station 0") << "0"
                               << "0" << 0 << 0;
    QTest::newRow("station 255") << "0"
                                 << "255" << 0 << 255;
}

void TestVariableEditorOk::integerEncoding()
{
    QFETCH(QString, address);
    QFETCH(QString, station);
    // The slot is written but not committed, so the count stays 0 and New gets this same slot. The
    // reserved bits must still read 3 after OK, also for station 255, which sets all 8 station
    // bits.
    m_table.slotForNew().setKindReserved(3); // a stale slot: the station must not spill into other bits
    VariableEditorDialog* d = showNew();
    edit(d, "EditAddr")->setText(address);
    edit(d, "EditPlcAddr")->setText(station);
    ok(d);
    QVERIFY(Prompt::takeMessages().isEmpty());
    QVERIFY(accepted(d));
    QVERIFY(!d->isVisible());
    const VariableRecord& r = d->record();
    QTEST(int(r.address()), "storedAddress");
    QTEST(r.station(), "storedStation");
    QCOMPARE(r.kindReserved(), 3);
    QCOMPARE(m_table.variableCount(), 0); // the list command commits the new slot, not the dialog
}

// A station outside 0..255 is refused by either dialog, which stays open; nothing is wrapped into 8 bits.
void TestVariableEditorOk::stationOutOfRange_data()
{
    QTest::addColumn<bool>("modify");
    QTest::addColumn<QString>("station");
    for (const bool modify : {false, true}) {
        // Cut to 8 bits these would pass for valid stations: 256 as 0, 300 as 44, -1 as 255 and
        // 70000 as 112. With two dialogs and four stations there are eight rows.
        for (const char* station : {"256", "300", "-1", "70000"})
            QTest::addRow("%s, %s", modify ? "Modify" : "New", station) << modify << station;
    }
}

void TestVariableEditorOk::stationOutOfRange()
{
    QFETCH(bool, modify);
    QFETCH(QString, station);
    addRecords({QStringLiteral("T1"), QStringLiteral("T2")});
    const VariableTable before = m_table;
    VariableEditorDialog* d = modify ? showModify(1) : showNew();
    // New gets a name that neither T1 nor T2 uses, so the name check passes and the station is the
    // one thing wrong. Modify keeps the name T2 of its own record.
    if (!modify)
        edit(d, "EditVarName")->setText(QStringLiteral("N"));
    edit(d, "EditPlcAddr")->setText(station);
    ok(d);
    const QList<Prompt::Shown> shown = Prompt::takeMessages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, QStringLiteral("站地址超过范围（0-255），请修改！"));
    QCOMPARE(shown.first().caption, QStringLiteral("站地址错误！"));
    QCOMPARE(shown.first().icon, Prompt::Icon::Error);
    QVERIFY(d->isVisible());
    QVERIFY(!accepted(d));
    // Modify was opened for row 1, while New works on slot 2 behind the two records; in both cases
    // the bytes must be those from before the dialog opened.
    QCOMPARE(bytesOf(d->record()), bytesOf(before.slot(modify ? 1 : 2)));
    // The entry put right, OK goes through.
    edit(d, "EditPlcAddr")->setText(QStringLiteral("255"));
    // The same open dialog is confirmed again, so a refusal must leave it usable. 255 is the
    // highest station allowed.
    ok(d);
    QVERIFY(Prompt::takeMessages().isEmpty());
    QVERIFY(accepted(d));
    QCOMPARE(d->record().station(), 255);
}

// The point-table import and `dtuconf-cli new` take the New dialog's defaults from the core: they must be
// what the dialog itself writes when confirmed unchanged the first time.
void TestVariableEditorOk::firstUnchangedNewIsTheCoresDefault()
{
    VariableEditorDialog* d = showNew();
    ok(d);
    QVERIFY(accepted(d));
    const VariableRecord expected = VariableRules::newDialogDefaults();
    // All bytes are compared, not just the fields with a control, so a difference in reserved bits
    // or behind a text's end fails as well.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&d->record()), VariableRecord::Size),
             QByteArray(reinterpret_cast<const char*>(&expected), VariableRecord::Size));
}

// Gives the controls values that can be told apart in the record, and expects each combo box to
// store the index chosen. The texts include one that fills its field to the last byte.
void TestVariableEditorOk::newWritesEveryControl()
{
    addRecords({QStringLiteral("A")});
    VariableEditorDialog* d = showNew();
    edit(d, "EditPlcAddr")->setText(QStringLiteral("9"));
    // The register type is chosen before the data type, and the data type before the decimals,
    // because an earlier choice can change a later one: register type 0 makes the stored data type
    // 0, and data type 5 presets 4 decimals.
    choose(combo(d, "ComboBoxRegType"), 2);
    choose(combo(d, "ComboBoxDataType"), 4);
    edit(d, "EditAddr")->setText(QStringLiteral("4000"));
    choose(combo(d, "ComboBoxDecimal"), 3);
    choose(combo(d, "ComboBoxAli32Bit"), 1);
    edit(d, "EditPartName")->setText(QStringLiteral("Flow2"));
    edit(d, "EditVarName")->setText(QStringLiteral("流量二号"));
    choose(combo(d, "ComboBoxWrite"), 1);
    choose(combo(d, "ComboBoxStore"), 1);
    choose(combo(d, "ComboBoxSafe"), 1);
    edit(d, "EditUnit")->setText(QStringLiteral("立方米"));
    choose(combo(d, "ComboBoxMagnify"), 1);
    edit(d, "EditPeriod")->setText(QStringLiteral("10"));
    edit(d, "EditInMin")->setText(QStringLiteral("4"));
    edit(d, "EditInMax")->setText(QStringLiteral("20"));
    edit(d, "EditOutMin")->setText(QStringLiteral("0.5"));
    // Five Chinese characters of two bytes each and one letter make 11 bytes in code page 936, the
    // most a scaling text may have; refusedText has the 12-byte case.
    edit(d, "EditOutMax")->setText(QStringLiteral("一二三四五a"));
    choose(combo(d, "ComboBoxVtype2"), 1);
    ok(d);
    QVERIFY(Prompt::takeMessages().isEmpty());
    QVERIFY(accepted(d));

    const VariableRecord& r = d->record();
    QCOMPARE(r.station(), 9);
    QCOMPARE(r.regType(), 2);
    QCOMPARE(r.dataType(), 4);
    QCOMPARE(int(r.address()), 4000);
    QCOMPARE(r.decimals(), 3);
    QCOMPARE(r.wordOrder(), 1);
    QCOMPARE(r.textBytes(T::BindName), QByteArray("Flow2"));
    QByteArray name;
    QVERIFY(Cp936::encode(QStringLiteral("流量二号"), &name));
    QCOMPARE(r.textBytes(T::VarName), name);
    QCOMPARE(name.size(), 8);
    QCOMPARE(int(r.writable), 1);
    QCOMPARE(int(r.stored), 1);
    QCOMPARE(int(r.secure), 1);
    QCOMPARE(r.text(T::UnitText), QStringLiteral("立方米"));
    QCOMPARE(int(r.scaled), 1);
    QCOMPARE(r.text(T::PeriodText), QStringLiteral("10"));
    QCOMPARE(r.text(T::InMinText), QStringLiteral("4"));
    QCOMPARE(r.text(T::InMaxText), QStringLiteral("20"));
    QCOMPARE(r.text(T::OutMinText), QStringLiteral("0.5"));
    QCOMPARE(r.text(T::OutMaxText), QStringLiteral("一二三四五a"));
    QCOMPARE(r.textBytes(T::OutMaxText).size(), 11);
    QCOMPARE(int(r.outFloat), 1);
}

// Leaves ComboBoxStore and ComboBoxMagnify alone and still fills in a period, a scaling limit and
// the output type. The record must keep those texts and choices beside stored and scaled flags of
// 0.
void TestVariableEditorOk::hiddenControlsAreStoredAsTheyStand()
{
    VariableEditorDialog* d = showNew();
    choose(combo(d, "ComboBoxRegType"), 3);
    choose(combo(d, "ComboBoxDataType"), 5); // presets 4 decimals
    choose(combo(d, "ComboBoxAli32Bit"), 1);
    choose(combo(d, "ComboBoxRegType"), 0); // a bit variable: format boxes hidden, not reset
    edit(d, "EditPeriod")->setText(QStringLiteral("30"));
    edit(d, "EditInMax")->setText(QStringLiteral("99"));
    choose(combo(d, "ComboBoxVtype2"), 1);
    ok(d);
    QVERIFY(accepted(d));
    const VariableRecord& r = d->record();
    // The data type is the exception: 5 was chosen, but register type 0 stores 0. The decimals
    // preset by type 5 and the word order stay at 4 and 1.
    QCOMPARE(r.dataType(), 0);
    QCOMPARE(r.decimals(), 4);
    QCOMPARE(r.wordOrder(), 1);
    QCOMPARE(int(r.stored), 0);
    QCOMPARE(r.text(T::PeriodText), QStringLiteral("30"));
    QCOMPARE(int(r.scaled), 0);
    QCOMPARE(r.text(T::InMaxText), QStringLiteral("99"));
    QCOMPARE(int(r.outFloat), 1);
}

// Text set by the program is not held by the entries' guards; OK still never stores what does not fit.
void TestVariableEditorOk::refusedText_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    const QString thai = QString(QChar(0x0E01));
    // The limits count code page 936 bytes, not characters: five Chinese characters and a letter
    // are 6 characters but 11 bytes, one over the 10 allowed. Likewise the unit below has 9 bytes
    // against 8, and the six characters for the scaling entry have 12 against 11.
    QTest::newRow("name over 10 bytes") << "EditVarName"
                                        << "一二三四五a"
                                        << "变量名称错误！";
    QTest::newRow("name unencodable") << "EditVarName" << thai << "变量名称错误！";
    QTest::newRow("unit over 8") << "EditUnit"
                                 << "一二三四a"
                                 << "单位错误！";
    QTest::newRow("period over 8") << "EditPeriod"
                                   << "123456789"
                                   << "采集周期错误！";
    QTest::newRow("bind name over 10") << "EditPartName"
                                       << "abcdefghijk"
                                       << "对接名称错误！";
    QTest::newRow("scaling unencodable") << "EditOutMin" << thai << "输出最小值错误！";
    QTest::newRow("scaling over 11") << "EditInMin"
                                     << "一二三四五六"
                                     << "输入最小值错误！";
    // A character outside the basic plane (two UTF-16 units) has no code page 936 form in any entry.
    const QString emoji = QStringLiteral("a\U0001F600");
    // Pairs each text entry with its own caption, so the loop below shows that all eight are
    // checked for encoding and that the prompt names the right one.
    const QList<std::pair<const char*, const char*>> entries = {
        {"EditVarName", "变量名称错误！"},  {"EditUnit", "单位错误！"},        {"EditPeriod", "采集周期错误！"},
        {"EditPartName", "对接名称错误！"}, {"EditInMin", "输入最小值错误！"}, {"EditInMax", "输入最大值错误！"},
        {"EditOutMin", "输出最小值错误！"}, {"EditOutMax", "输出最大值错误！"}};
    for (const auto& [entry, caption] : entries)
        QTest::addRow("%s emoji", entry) << entry << emoji << QString::fromUtf8(caption);
}

void TestVariableEditorOk::refusedText()
{
    QFETCH(QString, entry);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    VariableEditorDialog* d = showNew();
    // A valid name makes the entry under test the one thing wrong. In the EditVarName rows the
    // next line replaces it.
    edit(d, "EditVarName")->setText(QStringLiteral("N"));
    edit(d, entry.toLatin1().constData())->setText(text);
    // Makes sure the entry kept the whole text. Had it been cut to fit, OK would have nothing to
    // refuse and the row would test something else.
    QCOMPARE(edit(d, entry.toLatin1().constData())->text(), text);
    const QByteArray before = bytesOf(d->record());
    ok(d);
    const QList<Prompt::Shown> shown = Prompt::takeMessages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().caption, caption);
    // The captions end in the three characters 错误！, so chopped(3) leaves the entry's name, for
    // example 单位 from 单位错误！, and the message text has to contain it.
    QVERIFY2(shown.first().text.contains(caption.chopped(3)), qPrintable(shown.first().text));
    QVERIFY(d->isVisible());
    QVERIFY(!accepted(d));
    QCOMPARE(bytesOf(d->record()), before);
}

// Starts from a normal record and overwrites single bytes by their offset, for states the setters
// and the dialogs do not produce. Offsets are not checked and must stay below
// VariableRecord::Size.
static VariableRecord rawRecord(const char* name, std::initializer_list<std::pair<int, quint8>> bytes)
{
    VariableRecord r = makeRecord(QString::fromLatin1(name));
    auto* raw = reinterpret_cast<quint8*>(&r);
    for (const auto& [offset, value] : bytes)
        raw[offset] = value;
    return r;
}

// The rows hold records as raw bytes, since comparing fields or texts would miss changes in
// reserved bits and behind a NUL.
void TestVariableEditorOk::modifyWithoutChangesKeepsEveryByte_data()
{
    QTest::addColumn<QByteArray>("record");
    const auto add = [](const char* tag, const VariableRecord& r) { QTest::newRow(tag) << bytesOf(r); };

    VariableRecord reserved = makeRecord(QStringLiteral("R"));
    reserved.setKindReserved(3);
    reserved.setFormatReserved(7);
    reserved.outFloat = 1;
    reserved.scaled = 0;
    add("reserved bits and outFloat", reserved);

    // Station 255 and address 65535 are the top of their ranges. Data type 5 on register type 0 is
    // a pair New would store as type 0, so an unchanged Modify must not bring it into line.
    VariableRecord bitFloat = makeRecord(QStringLiteral("温度"), 255, 0, 65535);
    bitFloat.setDataType(5);
    bitFloat.setDecimals(4);
    bitFloat.setWordOrder(1);
    add("float type on 0X", bitFloat);

    // makeRecord gives register type 3 the data type 1; here it is set to 0, the type it otherwise
    // gives to register types below 2.
    VariableRecord holdingBit = makeRecord(QStringLiteral("H"), 0, 3, 1);
    holdingBit.setDataType(0);
    add("bit type on 4X", holdingBit);

    // Values no item stands for, flags other than 0 and 1, bytes behind the NULs, a text over the
    // dialog's limit, a bind name the key filter would not let through and bytes code page 936 cannot map.
    add("out-of-range codes", rawRecord("X", {{2, 0xFE}, {3, 0xFF}, {4, 0xFF}}));
    add("flag bytes", rawRecord("F", {{45, 7}, {46, 0x80}, {47, 2}, {78, 9}, {79, 0xFF}}));
    add("garbage behind NULs", rawRecord("G", {{7, 'z'}, {24, 'q'}, {60, 0xB0}, {76, 1}, {91, 'x'}, {127, 0xAA}}));
    // The name has 16 characters, while the dialog refuses a typed name of more than 10 bytes.
    // Left unchanged, it must pass OK without a prompt.
    add("long name and odd bind name", rawRecord("0123456789abcdef", {{5, 'a'}, {6, '_'}, {7, '-'}, {8, ' '}, {9, 0}}));
    add("unmapped bytes", rawRecord("U", {{25, 0xFF}, {26, 0xFF}, {27, 0}, {48, 0x80}, {49, 0}}));
}

void TestVariableEditorOk::modifyWithoutChangesKeepsEveryByte()
{
    QFETCH(QByteArray, record);
    // Through a project file image, as a user gets such records.
    Project written;
    // An ordinary record goes first, so the one under test is at index 1 and a mix-up of rows
    // would show.
    written.table.slotForNew() = makeRecord(QStringLiteral("first"));
    written.table.commitNew();
    // Copied byte by byte, because going through the setters could lose just the odd bytes this
    // test is about. The record has to be in the slot before commitNew counts it.
    std::memcpy(&written.table.slotForNew(), record.constData(), VariableRecord::Size);
    written.table.commitNew();
    Project read;
    QString error;
    QVERIFY2(decodeProjectFile(encodeProjectFile(written), read, &error), qPrintable(error));
    m_table = read.table;

    VariableEditorDialog* d = showModify(1);
    ok(d);
    QCOMPARE(Prompt::takeMessages().size(), 0);
    QVERIFY(accepted(d));
    // Compared with the row's original bytes, so this covers the way through encodeProjectFile and
    // decodeProjectFile as well as the dialog.
    QCOMPARE(bytesOf(d->record()), record);
    QCOMPARE(m_table.variableCount(), 2);
}

// A variable's own name is no clash: record 3 is refused the name R5 of record 5, but takes R3
// back although the table holds it already.
void TestVariableEditorOk::modifyNameClash()
{
    addRecords({"R0", "R1", "R2", "R3", "R4", "R5"});
    VariableEditorDialog* d = showModify(3);
    edit(d, "EditVarName")->setText(QStringLiteral("R5"));
    ok(d);
    const QList<Prompt::Shown> shown = Prompt::takeMessages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, QStringLiteral("变量名称已经存在，请修改！"));
    QCOMPARE(d->record().text(T::VarName), QStringLiteral("R3"));
    edit(d, "EditVarName")->setText(QStringLiteral("R3"));
    ok(d);
    QVERIFY(Prompt::takeMessages().isEmpty());
    QVERIFY(accepted(d));
}

void TestVariableEditorOk::modifyCancelLeavesRecord()
{
    addRecords({"A", "B"});
    const QByteArray before = bytesOf(m_table.slot(1));
    VariableEditorDialog* d = showModify(1);
    edit(d, "EditVarName")->setText(QStringLiteral("changed"));
    choose(combo(d, "ComboBoxRegType"), 0);
    child<QPushButton>(d, "ButtonCancel")->click();
    QVERIFY(!d->isVisible());
    QVERIFY(!accepted(d));
    QCOMPARE(bytesOf(d->record()), before);
    // Shown again without setVariable, the dialog must load its entries from the record anew; the
    // cancelled name and register type must not linger. Index 3 is the register type makeRecord
    // sets by default.
    d->show();
    QCOMPARE(edit(d, "EditVarName")->text(), QStringLiteral("B"));
    QCOMPARE(combo(d, "ComboBoxRegType")->currentIndex(), 3);
}

void TestVariableEditorOk::changedChoiceStoresTheChoice()
{
    // A record with codes no item stands for takes the user's choice once one is made.
    m_table.slotForNew() = rawRecord("X", {{2, 0xFE}, {3, 0x3F}, {4, 0xE9}, {45, 7}});
    m_table.commitNew();
    VariableEditorDialog* d = showModify(0);
    // No item matches the stored code, so the box shows no choice at all instead of a wrong one.
    QCOMPARE(combo(d, "ComboBoxRegType")->currentIndex(), -1);
    choose(combo(d, "ComboBoxRegType"), 3);
    choose(combo(d, "ComboBoxDecimal"), 2);
    choose(combo(d, "ComboBoxWrite"), 0);
    ok(d);
    QVERIFY(accepted(d));
    const VariableRecord& r = d->record();
    QCOMPARE(r.regType(), 3);
    QCOMPARE(r.dataType(), 1);
    QCOMPARE(r.decimals(), 2);
    // Choosing the decimals replaces that value alone; the reserved bits of the format must not be
    // cleared with it.
    QCOMPARE(r.formatReserved(), 7);
    QCOMPARE(r.kindReserved(), 0);
    QCOMPARE(int(r.writable), 0);
}

// Not reachable through the list commands, which check first; the dialogs still never write outside the table.
void TestVariableEditorOk::noSlotToWrite()
{
    QStringList names;
    for (int i = 0; i < VariableTable::Capacity; ++i)
        names << QStringLiteral("v%1").arg(i);
    // Fills the table to Capacity, so New finds no free slot. OK then closes the dialog without
    // accepting and without a prompt, unlike a refused entry, which keeps it open.
    addRecords(names);
    const VariableTable before = m_table;

    VariableEditorDialog* d = showNew();
    edit(d, "EditVarName")->setText(QStringLiteral("extra"));
    ok(d);
    QVERIFY(!accepted(d));
    QVERIFY(!d->isVisible());

    // One index below the first slot and one past the last, the nearest values that must not be
    // written to.
    for (int index : {-1, int(VariableTable::Capacity)}) {
        d = showModify(index);
        edit(d, "EditVarName")->setText(QStringLiteral("other"));
        ok(d);
        QVERIFY(!accepted(d));
        QVERIFY(!d->isVisible());
    }
    // Goes through the whole table, since a write with a wrong index could land in a slot other
    // than the one asked for.
    for (int i = 0; i < VariableTable::Capacity; ++i)
        QCOMPARE(bytesOf(m_table.slot(i)), bytesOf(before.slot(i)));
    QVERIFY(Prompt::takeMessages().isEmpty());
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included here,
// after the class.
DTUCONF_TEST_MAIN(TestVariableEditorOk)
#include "tst_VariableEditorOk.moc"
