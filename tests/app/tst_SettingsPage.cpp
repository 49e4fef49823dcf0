// SPDX-License-Identifier: MIT
#include "AppTestSupport.h"
#include "TestMain.h"

#include "app/DeviceChoices.h"
#include "app/SettingsPage.h"
#include "device/DeviceSession.h"
#include "document/ProjectDocument.h"
#include "project/CommSettings.h"
#include "project/ProjectFile.h"
#include "protocol/LineCommands.h"
#include "ui/common/IntegerEdit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QUndoStack>

// The settings page through the main window: the page bound to the document (edits in, steps undone and files
// opened out), the page rules and the mode switch.
class TestSettingsPage : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test and each data row, so no edit, undo step or refused text carries over
    // from one row to the next.
    void init() { m_window = std::make_unique<MainWindow>(); }
    void cleanup() { m_window.reset(); }

    void defaults();
    void serialCodeRoundTrip_data();
    void serialCodeRoundTrip();
    void unknownBaudCodeReadsZero();
    void restoreKeepsStoredInterval();
    void restoreProtocol_data();
    void restoreProtocol();
    void restoreUnknownProtocol();
    void tcpEditLeavesOtherRecords();
    void refusesTextTooLong_data();
    void refusesTextTooLong();
    void intervalFollowsReplyWait();
    void commitsEntryBeingTyped();
    void uploadPeriodKeys_data();
    void uploadPeriodKeys();
    void checkBox1Rules();
    void protocolSwitchKeepsHiddenEntries();
    void modeSwitch();
    void relayButtonFollowsMode();
    void choicesBoundBothWays();
    void editsReachTheDocumentAtOnce();
    void refusedTextStaysUntilCorrected();
    void editIsOneUndoStep_data();
    void editIsOneUndoStep();
    void downloadLineFollowsBoxes_data();
    void downloadLineFollowsBoxes();

private:
    // Finds a control of the current window by its object name, so the tests depend on those names
    // and on the control's type.
    template <class T> T* c(const char* name) { return control<T>(m_window.get(), name); }
    // Refers to the document's own settings, which change with the next edit. A test that compares
    // with an earlier state has to take a copy first, as refusesTextTooLong() does.
    const CommSettings& settings() { return m_window->project().settings; }
    // The settings with change applied, put into the document as opening a file would.
    template <class Change> void show(Change change)
    {
        // The change goes to the document and not to the controls, so a test that then reads a
        // control checks the way from document to page.
        changeProject(*m_window, [&change](Project& p) { change(p.settings); });
    }

    PromptTestMode m_prompt;
    std::unique_ptr<MainWindow> m_window;
};

void TestSettingsPage::defaults()
{
    QVERIFY(m_window->settingsReady());
    // 0x0810 is baud code 2 from bit 10 up (0x0800) and data-bits index 1 from bit 4 (0x0010),
    // with parity and stop index 0: 9600, 8, NONE, 1.
    QCOMPARE(settings().serialCode, quint16(0x0810));
    QCOMPARE(settings().uploadPeriod, quint16(8));
    QCOMPARE(settings().replyWait, quint16(100));
    QCOMPARE(settings().commandInterval, quint16(200));
    QCOMPARE(settings().protocol, quint16(0));
    QCOMPARE(settings().mqtt.text(Mqtt::Heartbeat), QStringLiteral("300"));
    QCOMPARE(settings().mqtt.text(Mqtt::Port), QStringLiteral("1811"));
    QCOMPARE(settings().mqtt.text(Mqtt::User), QStringLiteral("user"));
    QCOMPARE(settings().mqtt.text(Mqtt::SubscribeReply), QStringLiteral("none"));
    QCOMPARE(settings().mqtt.text(Mqtt::ClientId), QString());
    QVERIFY(!settings().mqtt.text(Mqtt::Host).isEmpty());
    // Every panel's entries are in the document; a file holds the chosen record only.
    QCOMPARE(settings().tcp.text(Tcp::Port), QStringLiteral("1811"));
    // 670 is the size of the MQTT record, the one chosen by default; the TCP, ZTY and HTTP records
    // add nothing to the file.
    QCOMPARE(encodeProjectFile(m_window->project()).size(), 12 + 670);
    QVERIFY(Prompt::takeMessages().isEmpty());
}

void TestSettingsPage::serialCodeRoundTrip_data()
{
    // A code packs four choices: the baud code shifted by 10, the data-bits index by 4, the parity
    // index by 2, and the stop-bits index in the lowest bits.
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("shown"); // baud, bits, parity, stop
    QTest::newRow("defaults") << 0x0810 << QStringList{"9600", "8", "NONE", "1"};
    // 4096 + 0 + 4 + 1 = 4101, or 0x1005. Baud code 4 is not the item's place in the box: the
    // codes used here, 2, 4, 5, 7 and 9, have gaps, so the page has to translate between code and
    // item.
    QTest::newRow("19200 7 EVEN 2") << ((4 << 10) | (0 << 4) | (1 << 2) | 1) << QStringList{"19200", "7", "EVEN", "2"};
    QTest::newRow("38400") << ((5 << 10) | 0x10) << QStringList{"38400", "8", "NONE", "1"};
    QTest::newRow("57600 ODD") << ((7 << 10) | 0x10 | (2 << 2)) << QStringList{"57600", "8", "ODD", "1"};
    QTest::newRow("115200") << ((9 << 10) | 0x10) << QStringList{"115200", "8", "NONE", "1"};
}

// Checks both directions on the same row: a code put into the document must show the right four
// texts, and the four texts chosen in the boxes must give the same code.
void TestSettingsPage::serialCodeRoundTrip()
{
    QFETCH(int, code);
    QFETCH(QStringList, shown);
    show([code](CommSettings& s) { s.serialCode = quint16(code); });
    const char* boxes[] = {"ComboBoxBaud", "ComboBoxBits", "ComboBoxCheck", "ComboBoxStop"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(c<QComboBox>(boxes[i])->currentText(), shown.at(i));
    // And back: the boxes chosen one by one give the code.
    show([](CommSettings& s) { s.serialCode = 0x0810; });
    // The defaults were put back first because the boxes already showed the wanted texts; choosing
    // them again would have changed nothing and proved nothing. Items are looked up by text, so
    // their order in the box does not matter here.
    for (int i = 0; i < 4; ++i)
        c<QComboBox>(boxes[i])->setCurrentIndex(c<QComboBox>(boxes[i])->findText(shown.at(i)));
    QVERIFY(m_window->settingsReady());
    QCOMPARE(settings().serialCode, quint16(code));
}

void TestSettingsPage::unknownBaudCodeReadsZero()
{
    // Baud code 3 and a data-bits index of 2 have no item: the boxes show no choice. The baud then reads
    // as code 0; the data bits keep what the file held, so a save does not change them.
    show([](CommSettings& s) { s.serialCode = quint16((3 << 10) | (2 << 4) | (1 << 2) | 1); });
    // Index -1 is a combo box without a choice. Falling back to the first item instead would show
    // a setting that the file does not hold.
    QCOMPARE(c<QComboBox>("ComboBoxBaud")->currentIndex(), -1);
    QCOMPARE(c<QComboBox>("ComboBoxBits")->currentIndex(), -1);
    QVERIFY(m_window->settingsReady());
    // From 0x0C25 the baud part, 3 << 10 = 0x0C00, is gone and 0x0025 is left: data-bits index 2,
    // parity index 1, stop index 1.
    QCOMPARE(settings().serialCode, quint16((2 << 4) | (1 << 2) | 1));
}

// Typing a reply wait sets the command interval to twice its value, but loading must not. Here 150
// would give 300, while the file holds 500, so filling the controls may not set off the rule for
// typing.
void TestSettingsPage::restoreKeepsStoredInterval()
{
    show([](CommSettings& s) {
        s.replyWait = 150;
        s.commandInterval = 500;
        s.uploadPeriod = 60;
    });
    QCOMPARE(c<IntegerEdit>("RzSpinEditComInt")->text(), QStringLiteral("150"));
    QCOMPARE(c<IntegerEdit>("RzSpinEditIInt")->text(), QStringLiteral("500"));
    QCOMPARE(c<QSpinBox>("RzSpinEdit1")->value(), 60);
    QVERIFY(m_window->settingsReady());
    QCOMPARE(settings().commandInterval, quint16(500));
}

// The number is both the protocol stored in the settings and the index in the protocol box; the
// other two columns name the panel and the address entry that belong to it.
void TestSettingsPage::restoreProtocol_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("entry");
    QTest::newRow("MQTT") << 0 << "PanelMQTT"
                          << "EditAddrMQTT";
    QTest::newRow("TCP") << 1 << "PanelTCP"
                         << "EditAddrTCP";
    QTest::newRow("ZTY") << 2 << "PanelZTY"
                         << "EditAddrZTY";
    QTest::newRow("HTTP") << 3 << "PanelHTTP"
                          << "EditAddrHTTP";
}

void TestSettingsPage::restoreProtocol()
{
    QFETCH(int, protocol);
    QFETCH(QString, panel);
    QFETCH(QString, entry);
    const QStringList hosts{"EditAddrMQTT", "EditAddrTCP", "EditAddrZTY", "EditAddrHTTP"};
    // All four address entries get the same text first, so that afterwards the one that was loaded
    // stands out from the three that were not touched.
    for (const QString& h : hosts)
        m_window->findChild<QLineEdit*>(h)->setText(QStringLiteral("typed"));
    show([protocol](CommSettings& s) {
        s.protocol = quint16(protocol);
        // The address is the first text of every record except TCP's: set it through the layout's key.
        SettingsRecord* record = s.record(protocol);
        record->setText(record->layout().indexOf(QStringLiteral("host")), QStringLiteral("主机.example"), nullptr);
    });

    QCOMPARE(c<QComboBox>("ComboBoxNetChOneNETProt")->currentIndex(), protocol);
    // isHidden() tells whether the panel itself was hidden. isVisible() would be false for all
    // four, because this test does not show the window.
    for (const char* p : {"PanelMQTT", "PanelTCP", "PanelZTY", "PanelHTTP"})
        QCOMPARE(!c<QWidget>(p)->isHidden(), panel == QLatin1String(p));
    for (const QString& h : hosts)
        QCOMPARE(m_window->findChild<QLineEdit*>(h)->text(),
                 h == entry ? QStringLiteral("主机.example") : QStringLiteral("typed"));
}

// A protocol number that has no item must not stop the rest from loading, nor be replaced when the
// page is read back.
void TestSettingsPage::restoreUnknownProtocol()
{
    c<QLineEdit>("EditAddrMQTT")->setText(QStringLiteral("kept"));
    show([](CommSettings& s) {
        // The protocol box's choices are 0 to 3, so 4 is the first number without one.
        s.protocol = 4;
        // 7 << 10 is 57600, data-bits index 0 is 7, parity index 2 is ODD and stop index 1 is 2:
        // the four texts checked below.
        s.serialCode = quint16((7 << 10) | (0 << 4) | (2 << 2) | 1);
        s.replyWait = 300;
        s.commandInterval = 700;
        s.uploadPeriod = 120;
    });

    QCOMPARE(c<QComboBox>("ComboBoxNetChOneNETProt")->currentIndex(), -1);
    QVERIFY(!c<QWidget>("PanelMQTT")->isHidden()); // panels stay as they were
    QCOMPARE(c<QLineEdit>("EditAddrMQTT")->text(), QStringLiteral("kept"));
    QCOMPARE(c<QComboBox>("ComboBoxBaud")->currentText(), QStringLiteral("57600"));
    QCOMPARE(c<QComboBox>("ComboBoxBits")->currentText(), QStringLiteral("7"));
    QCOMPARE(c<QComboBox>("ComboBoxCheck")->currentText(), QStringLiteral("ODD"));
    QCOMPARE(c<QComboBox>("ComboBoxStop")->currentText(), QStringLiteral("2"));
    QCOMPARE(c<IntegerEdit>("RzSpinEditComInt")->value(), 300);
    QCOMPARE(c<IntegerEdit>("RzSpinEditIInt")->value(), 700);
    QCOMPARE(c<QSpinBox>("RzSpinEdit1")->value(), 120);

    // The document keeps the file's protocol, and no record changes.
    const QByteArray mqttBefore = settings().mqtt.bytes();
    QVERIFY(m_window->settingsReady());
    // The box stands at -1 by now. Storing that index, or 0 in its place, would turn the file's
    // protocol into another one at the next save.
    QCOMPARE(settings().protocol, quint16(4));
    QCOMPARE(settings().mqtt.bytes(), mqttBefore);
}

// Fills the records with letters that the page would not write itself, edits one TCP text and then
// looks for stray writes, both in the other three records and in the bytes around the edited
// field.
void TestSettingsPage::tcpEditLeavesOtherRecords()
{
    // Where the heartbeat packet starts in the TCP record, needed to look at single bytes behind
    // the text at the end.
    const int packetAt = Tcp::layout().fields[Tcp::HeartbeatPacket].offset;
    show([](CommSettings& s) {
        s.mqtt.setBytes(QByteArray(670, 'm'));
        s.scadaCloud.setBytes(QByteArray(260, 'z'));
        s.http.setBytes(QByteArray(271, 'h'));
        // Twenty letters are longer than the text typed later, so part of them must still be there
        // behind it.
        s.tcp.setTextBytes(Tcp::HeartbeatPacket, QByteArray(20, 't'));
    });
    choose(c<QComboBox>("ComboBoxNetChOneNETProt"), 1);
    c<QLineEdit>("EditHartTCP")->setText(QStringLiteral("心跳"));
    QVERIFY(m_window->settingsReady());
    QCOMPARE(settings().protocol, quint16(1));
    QCOMPARE(settings().mqtt.bytes(), QByteArray(670, 'm'));
    QCOMPARE(settings().scadaCloud.bytes(), QByteArray(260, 'z'));
    QCOMPARE(settings().http.bytes(), QByteArray(271, 'h'));
    QCOMPARE(settings().tcp.text(Tcp::HeartbeatPacket), QStringLiteral("心跳"));
    // Defaults in the fields nobody touched show that the edit stored one field and did not
    // rebuild the record.
    QCOMPARE(settings().tcp.text(Tcp::Heartbeat), QStringLiteral("10"));
    QCOMPARE(settings().tcp.text(Tcp::Port), QStringLiteral("1811"));
    QCOMPARE(settings().tcp.byteValue(Tcp::RegisterEnabled), quint8(0));
    QCOMPARE(settings().tcp.text(Tcp::RegisterPacket), QStringLiteral("00"));
    // Storing a text leaves the bytes behind its NUL as they were.
    QCOMPARE(settings().tcp.bytes().at(packetAt + 4), '\0');
    // Each of the two characters takes two bytes, so the text fills offsets 0 to 3, the NUL is at
    // 4, and offset 5 still holds a letter from the filling.
    QCOMPARE(settings().tcp.bytes().at(packetAt + 5), 't');
}

// The limit counts encoded bytes, not characters. The address takes 49: 24 Chinese characters of
// two bytes and one letter make 49 and fit, while 25 Chinese characters make 50 and are refused.
void TestSettingsPage::refusesTextTooLong_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("label");
    QTest::newRow("49 bytes fit") << "EditAddrMQTT" << QString(49, 'a') << true << "";
    QTest::newRow("50 bytes refused") << "EditAddrMQTT" << QString(50, 'a') << false << "MQTT域名";
    QTest::newRow("24 Chinese + 1 fit") << "EditAddrMQTT" << QString(24, QChar(0x4E2D)) + "a" << true << "";
    QTest::newRow("25 Chinese refused") << "EditAddrMQTT" << QString(25, QChar(0x4E2D)) << false << "MQTT域名";
    QTest::newRow("port 10 refused") << "EditPortMQTT" << QString(10, '1') << false << "MQTT端口号";
    // Short enough to fit, so what gets this text refused is the emoji, which the record's
    // encoding cannot hold.
    QTest::newRow("not encodable") << "EditUserMQTT" << QStringLiteral("user\U0001F600") << false << "MQTT用户名";
    QTest::newRow("password not encodable, not shown")
        << "EditPswMQTT" << QStringLiteral("pw\U0001F600") << false << "MQTT密码";
}

void TestSettingsPage::refusesTextTooLong()
{
    QFETCH(QString, entry);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QString, label);
    QVERIFY(m_window->settingsReady());
    // A copy, since settings() refers to the live document and would compare equal to itself.
    const CommSettings before = settings();
    m_window->findChild<QLineEdit*>(entry)->setText(text);

    // settingsReady() is both the verdict and the source of the message, so the messages are taken
    // after it and not right after the text is set.
    QCOMPARE(m_window->settingsReady(), accepted);
    const QList<Prompt::Shown> shown = Prompt::takeMessages();
    if (accepted) {
        QVERIFY(shown.isEmpty());
        return;
    }
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().text.contains(label), qPrintable(shown.first().text));
    // This matters most for the password row: quoting the refused text would put a password on the
    // screen.
    QVERIFY2(!shown.first().text.contains(text), qPrintable(shown.first().text)); // names the entry, not its text
    QCOMPARE(shown.first().icon, Prompt::Icon::Error);
    // The text stays in its entry; the document keeps the last text accepted.
    QCOMPARE(m_window->findChild<QLineEdit*>(entry)->text(), text);
    // Comparing the MQTT record is enough because the entries in the data rows all belong to MQTT.
    QCOMPARE(settings().mqtt.bytes(), before.mqtt.bytes());
}

// The interval is twice the reply wait and is recomputed on each change of the text, even while a
// number is incomplete. The minimum of 100 is applied when the entry is left, not while typing.
void TestSettingsPage::intervalFollowsReplyWait()
{
    auto* wait = c<IntegerEdit>("RzSpinEditComInt");
    auto* interval = c<IntegerEdit>("RzSpinEditIInt");
    QStringList seen;
    connect(interval, &QLineEdit::textChanged, this, [&seen](const QString& t) { seen << t; });
    wait->selectAll();
    QTest::keyClicks(wait, QStringLiteral("150"));
    // The selected text is replaced by the first key, so the entry reads 1, 15 and 150 in turn,
    // and the interval twice that. Nothing else may touch the interval in between, or the list
    // would be longer.
    QCOMPARE(seen, (QStringList{"2", "30", "300"}));

    wait->selectAll();
    QTest::keyClicks(wait, QStringLiteral("50"));
    // 50 is below the minimum but may still be on its way to 500, so it is not corrected yet and
    // the interval shows 2 x 50.
    QCOMPARE(interval->text(), QStringLiteral("100"));
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    // The window is not shown and the entry has no focus to lose, so the event is sent to it
    // directly. It raises 50 to 100, and the interval follows to 200.
    QApplication::sendEvent(wait, &out);
    QCOMPARE(wait->text(), QStringLiteral("100"));
    QCOMPARE(interval->text(), QStringLiteral("200"));

    wait->setText(QString());
    QCOMPARE(interval->text(), QStringLiteral("200")); // empty reads as the minimum
    wait->setValue(1500);
    // The entry shows a thousands separator, while the document gets the plain number 3000.
    QCOMPARE(interval->text(), QStringLiteral("3,000"));
    QVERIFY(m_window->settingsReady());
    QCOMPARE(settings().commandInterval, quint16(3000));
}

// settingsReady() has to finish a pending entry by itself, as no focus change does it here. It
// must raise 50 to 100 and double that for the interval before the settings are used.
void TestSettingsPage::commitsEntryBeingTyped()
{
    // Save from the menu leaves the focus in the entry: the half-typed 50 must not reach the record.
    m_window->show();
    // The entry can take the focus only in an active window and on the page being shown, hence the
    // wait here and the change to the settings page next.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    c<QTabWidget>("PageControl1")->setCurrentIndex(1);
    auto* wait = c<IntegerEdit>("RzSpinEditComInt");
    wait->setFocus();
    QVERIFY(wait->hasFocus());
    wait->selectAll();
    QTest::keyClicks(wait, QStringLiteral("50"));
    QVERIFY(m_window->settingsReady());
    QCOMPARE(settings().replyWait, quint16(100));
    QCOMPARE(settings().commandInterval, quint16(200));
    QCOMPARE(wait->text(), QStringLiteral("100"));
}

// The arrow keys move by 1 and the page keys by 10, within 8 to 3000. A step that would pass a
// limit stops there: 2995 + 10 gives 3000, not 3005.
void TestSettingsPage::uploadPeriodKeys_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("after");
    QTest::newRow("up") << 8 << int(Qt::Key_Up) << 9;
    QTest::newRow("down held at 8") << 8 << int(Qt::Key_Down) << 8;
    QTest::newRow("page up") << 8 << int(Qt::Key_PageUp) << 18;
    QTest::newRow("page down") << 100 << int(Qt::Key_PageDown) << 90;
    QTest::newRow("page up held at 3000") << 2995 << int(Qt::Key_PageUp) << 3000;
}

void TestSettingsPage::uploadPeriodKeys()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, after);
    auto* period = c<QSpinBox>("RzSpinEdit1");
    period->setValue(start);
    QTest::keyClick(period, Qt::Key(key));
    QCOMPARE(period->value(), after);
}

// The registration packet can be edited only while the box is ticked. A user's untick puts the
// text back to "00", but an unticked state that comes from the document must leave the stored text
// alone.
void TestSettingsPage::checkBox1Rules()
{
    choose(c<QComboBox>("ComboBoxNetChOneNETProt"), 1);
    auto* box = c<QCheckBox>("CheckBox1");
    auto* packet = c<QLineEdit>("EditREGPagTCP");
    QVERIFY(!box->isChecked());
    QVERIFY(!packet->isEnabled());
    QCOMPARE(packet->text(), QStringLiteral("00"));

    box->click();
    QVERIFY(packet->isEnabled());
    packet->setText(QStringLiteral("ABCD"));
    QVERIFY(m_window->settingsReady());
    QCOMPARE(settings().tcp.byteValue(Tcp::RegisterEnabled), quint8(1));
    QCOMPARE(settings().tcp.text(Tcp::RegisterPacket), QStringLiteral("ABCD"));

    box->click();
    // The typed ABCD is gone: the click resets the text as well as disabling the entry.
    QCOMPARE(packet->text(), QStringLiteral("00"));
    QVERIFY(!packet->isEnabled());

    // Opening an unticked box keeps the stored packet text, disabled.
    show([](CommSettings& s) {
        s.protocol = 1;
        s.tcp.setByteValue(Tcp::RegisterEnabled, 0);
        s.tcp.setText(Tcp::RegisterPacket, QStringLiteral("5A5A"), nullptr);
    });
    QCOMPARE(packet->text(), QStringLiteral("5A5A"));
    QVERIFY(!packet->isEnabled());
    // Changes the flag alone, so the entry has to become enabled through loading, without a click
    // on the box.
    show([](CommSettings& s) { s.tcp.setByteValue(Tcp::RegisterEnabled, 1); });
    QVERIFY(box->isChecked());
    QVERIFY(packet->isEnabled());
}

// Switching protocol hides a panel but does not clear it, so a user can look at another protocol
// and come back without losing entries.
void TestSettingsPage::protocolSwitchKeepsHiddenEntries()
{
    c<QLineEdit>("EditAddrMQTT")->setText(QStringLiteral("m.example"));
    choose(c<QComboBox>("ComboBoxNetChOneNETProt"), 2);
    for (const char* p : {"PanelMQTT", "PanelTCP", "PanelHTTP"})
        QVERIFY(!!c<QWidget>(p)->isHidden());
    QVERIFY(!c<QWidget>("PanelZTY")->isHidden());
    choose(c<QComboBox>("ComboBoxNetChOneNETProt"), 0);
    QCOMPARE(c<QLineEdit>("EditAddrMQTT")->text(), QStringLiteral("m.example"));
}

// Relay mode locks the protocol box and its four panels. The way back has a fixed order:
// switchedToLocal is emitted first and the controls are enabled after it.
void TestSettingsPage::modeSwitch()
{
    auto* mode = c<QComboBox>("ComboBox1");
    const QList<QWidget*> locked{c<QWidget>("PanelMQTT"), c<QWidget>("PanelTCP"), c<QWidget>("PanelZTY"),
                                 c<QWidget>("PanelHTTP"), c<QWidget>("ComboBoxNetChOneNETProt")};
    int hookCalls = 0;
    bool lockedDuringHook = false;
    connect(m_window->settingsPage(), &SettingsPage::switchedToLocal, this, [&] {
        ++hookCalls;
        // Samples the state at the moment of the signal; looking after the switch could not tell
        // which came first.
        lockedDuringHook = !locked.first()->isEnabled();
    });

    choose(mode, 1);
    QCOMPARE(m_window->chosenConnection(), ConnectionKind::Relay);
    for (QWidget* w : locked)
        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    // The signal belongs to the way back, so choosing the relay must not emit it.
    QCOMPARE(hookCalls, 0);

    choose(mode, 0);
    QCOMPARE(hookCalls, 1);
    QVERIFY(lockedDuringHook); // the relay closes before the settings unlock
    for (QWidget* w : locked)
        QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
}

// The device controls and the choices the actions read hold the same at every moment, whichever side changed;
// a choice made by the program runs the page's rules as the user's does, and the session follows the connection.
void TestSettingsPage::choicesBoundBothWays()
{
    DeviceChoices* choices = m_window->settingsPage()->choices();
    // Set by the program, without touching the box, and yet the box, the locked panel, the relay
    // button and the session must all follow.
    choices->setConnection(ConnectionKind::Relay);
    QCOMPARE(c<QComboBox>("ComboBox1")->currentIndex(), 1);
    QVERIFY(!c<QWidget>("PanelMQTT")->isEnabled());
    QVERIFY(c<QPushButton>("ButtonTcpCon")->isEnabled());
    QCOMPARE(m_window->session()->connection(), ConnectionKind::Relay);
    choose(c<QComboBox>("ComboBox1"), 0);
    QCOMPARE(choices->connection(), ConnectionKind::Serial);
    QCOMPARE(m_window->session()->connection(), ConnectionKind::Serial);
    QVERIFY(c<QWidget>("PanelMQTT")->isEnabled());

    auto* fast = c<QCheckBox>("CheckBoxFastDownload");
    // Inverts whatever the box shows, so this is a real change whatever the initial state is.
    choices->setFastDownload(!fast->isChecked());
    QCOMPARE(fast->isChecked(), choices->fastDownload());
    fast->click();
    QCOMPARE(choices->fastDownload(), fast->isChecked());

    // Pairs each entry with the getter that should return its text, for the direction from page to
    // choices. The setters after the loop test the opposite direction with different values, so
    // the texts left by the loop cannot pass for them.
    const QList<std::pair<const char*, const QString& (DeviceChoices::*)() const>> texts{
        {"EditConfigID", &DeviceChoices::relayId},
        {"EditConfigPsw", &DeviceChoices::relayPassword},
        {"EditRelayServer", &DeviceChoices::relayServer}};
    for (const auto& [name, read] : texts) {
        auto* entry = c<QLineEdit>(name);
        entry->setText(QStringLiteral("typed"));
        QCOMPARE((choices->*read)(), QStringLiteral("typed"));
    }
    choices->setRelayId(QStringLiteral("87654321"));
    choices->setRelayPassword(QStringLiteral("pw"));
    choices->setRelayServer(QStringLiteral("relay.example.net:9000"));
    QCOMPARE(c<QLineEdit>("EditConfigID")->text(), QStringLiteral("87654321"));
    QCOMPARE(c<QLineEdit>("EditConfigPsw")->text(), QStringLiteral("pw"));
    QCOMPARE(c<QLineEdit>("EditRelayServer")->text(), QStringLiteral("relay.example.net:9000"));
}

void TestSettingsPage::relayButtonFollowsMode()
{
    auto* relay = c<QPushButton>("ButtonTcpCon");
    QVERIFY(!relay->isEnabled()); // local at start
    choose(c<QComboBox>("ComboBox1"), 1);
    QVERIFY(relay->isEnabled());
    QCOMPARE(relay->text(), QStringLiteral("连接"));
    // The serial port's button keeps its own text when the relay is chosen.
    QCOMPARE(c<QPushButton>("ButtonOpen")->text(), QStringLiteral("打开串口"));
    choose(c<QComboBox>("ComboBox1"), 0);
    QVERIFY(!relay->isEnabled());
}

// What the page shows is what the document holds, without leaving the page; a project opened shows at once,
// held to the page's ranges.
void TestSettingsPage::editsReachTheDocumentAtOnce()
{
    auto* period = c<QSpinBox>("RzSpinEdit1");
    period->setValue(500);
    c<IntegerEdit>("RzSpinEditComInt")->setValue(400);
    QCOMPARE(settings().uploadPeriod, quint16(500));
    QCOMPARE(settings().replyWait, quint16(400));
    // The interval was not set here: it follows the reply wait, 2 x 400, also when the value comes
    // from setValue().
    QCOMPARE(settings().commandInterval, quint16(800));
    QCOMPARE(settings().serialCode, quint16(0x0810));
    show([](CommSettings& s) { s.uploadPeriod = 9999; });
    QCOMPARE(period->value(), 3000);
    // The limit reaches the document as well as the control. Otherwise the page would show 3000
    // while a save or a download used 9999.
    QCOMPARE(settings().uploadPeriod, quint16(3000));
}

// A refused text does not hold the page: the tab can be left, the text stays in its entry shown as refused
// (its tip names the field) and the document keeps the last text accepted; a save refuses until it is corrected.
void TestSettingsPage::refusedTextStaysUntilCorrected()
{
    auto* pages = c<QTabWidget>("PageControl1");
    auto* period = c<QSpinBox>("RzSpinEdit1");
    auto* port = c<QLineEdit>("EditPortMQTT");
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    pages->setCurrentIndex(1);
    // A valid edit made just before the refused one; it must reach the document even though
    // another entry on the page is wrong.
    period->setValue(500);
    port->setText(QString(12, '1'));
    pages->setCurrentIndex(0);
    // Leaving the page is silent: the message is kept for the moment the settings are needed.
    QVERIFY(Prompt::takeMessages().isEmpty());
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(settings().uploadPeriod, quint16(500));
    QCOMPARE(settings().mqtt.text(Mqtt::Port), QStringLiteral("1811"));
    QCOMPARE(port->text(), QString(12, '1'));
    QVERIFY2(port->toolTip().contains(QStringLiteral("MQTT端口号")), qPrintable(port->toolTip()));
    QVERIFY(m_window->isProjectModified());
    // A save names the field and hands the entry the focus.
    QVERIFY(!m_window->saveProject());
    const QList<Prompt::Shown> shown = Prompt::takeMessages();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.first().text.contains(QStringLiteral("MQTT端口号")));
    // The failed save brings back the settings page, because an entry on a page that is not shown
    // could not take the focus.
    QCOMPARE(pages->currentIndex(), 1);
    // The focus can arrive with later events, so this check is repeated for a while instead of
    // being made once.
    QTRY_VERIFY(port->hasFocus());
    port->setText(QStringLiteral("1812"));
    // The correction takes effect as soon as the text fits, with no need to save or leave the
    // entry first.
    QVERIFY(port->toolTip().isEmpty());
    QCOMPARE(settings().mqtt.text(Mqtt::Port), QStringLiteral("1812"));
    QVERIFY(m_window->settingsReady());
    QVERIFY(Prompt::takeMessages().isEmpty());
}

void TestSettingsPage::editIsOneUndoStep_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed"); // keys typed into an entry; empty: the control is clicked or chosen
    QTest::newRow("address typed") << "EditAddrMQTT"
                                   << "mq.example.org";
    // This edit changes two settings, since the command interval follows to 500, and still has to
    // be a single step.
    QTest::newRow("reply wait typed") << "RzSpinEditComInt"
                                      << "250";
    QTest::newRow("upload period") << "RzSpinEdit1"
                                   << "";
    QTest::newRow("protocol") << "ComboBoxNetChOneNETProt"
                              << "";
    QTest::newRow("registration switch") << "CheckBox1"
                                         << "";
}

// One finished edit is one step of the document's history and marks the project modified; undone, the control
// shows what it showed before and the project is as saved; redone, the edit is back.
void TestSettingsPage::editIsOneUndoStep()
{
    // This name hides the control() helper inside the function, which is why the menu actions
    // below are found through ::control.
    QFETCH(QString, control);
    QFETCH(QString, typed);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    c<QTabWidget>("PageControl1")->setCurrentIndex(1);
    QUndoStack* steps = m_window->document()->undoStack();
    QWidget* w = m_window->findChild<QWidget*>(control);
    QVERIFY(w);
    // Reads a control as text whatever its kind, so one comparison serves all rows. The reply
    // wait's IntegerEdit is a line edit and takes the first branch; what is left at the end is the
    // check box.
    auto shownValue = [w]() -> QString {
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            return edit->text();
        if (auto* spin = qobject_cast<QSpinBox*>(w))
            return QString::number(spin->value());
        if (auto* box = qobject_cast<QComboBox*>(w))
            return box->currentText();
        return qobject_cast<QCheckBox*>(w)->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    };
    if (control == QLatin1String("CheckBox1"))
        choose(c<QComboBox>("ComboBoxNetChOneNETProt"), 1); // the TCP panel, a step of its own
    // Marked after the switch to TCP, so that this step belongs to the saved state and the edit
    // under test is what makes the project modified.
    m_window->document()->markSaved();
    const int stepsBefore = steps->count();
    const QByteArray saved = encodeProjectFile(m_window->project());
    const QString before = shownValue();

    if (!typed.isEmpty()) {
        auto* edit = qobject_cast<QLineEdit*>(w);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return); // the edit is finished
    } else if (auto* spin = qobject_cast<QSpinBox*>(w)) {
        spin->setFocus();
        QTest::keyClick(spin, Qt::Key_Up);
        QTest::keyClick(spin, Qt::Key_Up);
        // Two presses raise the period from 8 to 10; Return ends the edit, and both presses
        // together must count as one step.
        QTest::keyClick(spin, Qt::Key_Return);
    } else if (auto* box = qobject_cast<QComboBox*>(w)) {
        choose(box, 2);
    } else {
        qobject_cast<QCheckBox*>(w)->click();
    }
    const QString after = shownValue();
    // Guards the rest: an edit that changed nothing would make the undo check below pass without
    // meaning.
    QVERIFY(after != before);
    QCOMPARE(steps->count(), stepsBefore + 1);
    QVERIFY(m_window->isProjectModified());
    QVERIFY(shownTitle(m_window.get()).endsWith(QLatin1Char('*')));

    ::control<QAction>(m_window.get(), "ActionUndo")->trigger();
    QCOMPARE(shownValue(), before);
    // Compares the whole encoded project, which also catches a second setting left behind by the
    // undo, such as the interval that followed the reply wait.
    QCOMPARE(encodeProjectFile(m_window->project()), saved);
    QVERIFY(!m_window->isProjectModified());
    QVERIFY(!shownTitle(m_window.get()).endsWith(QLatin1Char('*')));

    ::control<QAction>(m_window.get(), "ActionRedo")->trigger();
    QCOMPARE(shownValue(), after);
    QVERIFY(m_window->isProjectModified());
    QVERIFY(Prompt::takeMessages().isEmpty());
}

void TestSettingsPage::downloadLineFollowsBoxes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("command");
    // Code 9 gives 115200, data-bits index 0 gives 7, parity is sent as index 2, and stop index 1
    // as 2. Of the numbers that follow, 250 is the reply wait and 900 the command interval set in
    // the test.
    QTest::newRow("115200 7 ODD 2") << ((9 << 10) | (0 << 4) | (2 << 2) | 1)
                                    << QByteArray("AT+UARTCFG@115200,7,2,2,250,1024,0,900\r\n");
    // Baud code 3 and data-bits index 2 have no item: the boxes show no choice, and the download sends those
    // settings' defaults, as dtuconf-cli does with the same file.
    QTest::newRow("codes without an item")
        << ((3 << 10) | (2 << 4) | (1 << 2) | 1) << QByteArray("AT+UARTCFG@9600,8,1,2,250,1024,0,900\r\n");
}

// What the serial-line and upload-period commands of a download carry: the settings block the boxes show,
// decoded from it.
void TestSettingsPage::downloadLineFollowsBoxes()
{
    QFETCH(int, code);
    show([code](CommSettings& s) {
        s.serialCode = quint16(code);
        s.replyWait = 250;
        s.commandInterval = 900;
        s.uploadPeriod = 1234;
    });
    // Has the page read back first, so the commands are built from what the boxes made of the
    // code. An unknown baud code is 0 by then, while an unknown data-bits index is still 2, and
    // both must end as defaults.
    QVERIFY(m_window->settingsReady());
    const LineCommandValues sent = LineCommandValues::fromSettings(settings());
    // Compares with the row's "command" column, byte for byte, including the line end.
    QTEST(buildSerialLineCommand(sent), "command");
    QCOMPARE(buildUploadPeriodCommand(sent), QByteArray("AT+HEARTIME@1234\r\n"));
}

DTUCONF_TEST_MAIN(TestSettingsPage)
#include "tst_SettingsPage.moc"
