#include "AppTestSupport.h"

#include "app/LinkStatus.h"
#include "app/SettingsPage.h"
#include "project/CommSettings.h"
#include "protocol/LineCommands.h"
#include "ui/common/IntegerEdit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>

// The settings page through the main window: gather and restore, the page rules and the mode switch.
class tst_SettingsPage : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_window = std::make_unique<MainWindow>(); }
    void cleanup() { m_window.reset(); }

    void defaultsGather();
    void serialCodeRoundTrip_data();
    void serialCodeRoundTrip();
    void unknownBaudCodeGathersZero();
    void restoreKeepsStoredInterval();
    void restoreProtocol_data();
    void restoreProtocol();
    void restoreUnknownProtocol();
    void gatherTcpLeavesOtherRecords();
    void gatherRefusesTextTooLong_data();
    void gatherRefusesTextTooLong();
    void intervalFollowsReplyWait();
    void gatherCommitsEntryBeingTyped();
    void uploadPeriodKeys_data();
    void uploadPeriodKeys();
    void checkBox1Rules();
    void protocolSwitchKeepsHiddenEntries();
    void modeSwitch();
    void timerRefreshesButtons();
    void pageChangeGathersAndReloads();
    void refusedLeaveKeepsUploadPeriodEdit();
    void downloadLineFollowsBoxes_data();
    void downloadLineFollowsBoxes();

private:
    template <class T> T* c(const char* name) { return control<T>(m_window.get(), name); }
    CommSettings& settings() { return m_window->project().settings; }

    PromptTestMode m_prompt;
    std::unique_ptr<MainWindow> m_window;
};

void tst_SettingsPage::defaultsGather()
{
    QVERIFY(m_window->gatherCommSettings());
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
    QCOMPARE(settings().tcp.bytes(), QByteArray(271, '\0')); // only the chosen record is filled
    QVERIFY(Prompt::takeMessages().isEmpty());
}

void tst_SettingsPage::serialCodeRoundTrip_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("shown"); // baud, bits, parity, stop
    QTest::newRow("defaults") << 0x0810 << QStringList{"9600", "8", "NONE", "1"};
    QTest::newRow("19200 7 EVEN 2") << ((4 << 10) | (0 << 4) | (1 << 2) | 1) << QStringList{"19200", "7", "EVEN", "2"};
    QTest::newRow("38400") << ((5 << 10) | 0x10) << QStringList{"38400", "8", "NONE", "1"};
    QTest::newRow("57600 ODD") << ((7 << 10) | 0x10 | (2 << 2)) << QStringList{"57600", "8", "ODD", "1"};
    QTest::newRow("115200") << ((9 << 10) | 0x10) << QStringList{"115200", "8", "NONE", "1"};
}

void tst_SettingsPage::serialCodeRoundTrip()
{
    QFETCH(int, code);
    QFETCH(QStringList, shown);
    settings().serialCode = quint16(code);
    m_window->restoreCommSettings();
    const char* boxes[] = {"ComboBoxBaud", "ComboBoxBits", "ComboBoxCheck", "ComboBoxStop"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(c<QComboBox>(boxes[i])->currentText(), shown.at(i));
    settings().serialCode = 0;
    QVERIFY(m_window->gatherCommSettings());
    QCOMPARE(settings().serialCode, quint16(code));
}

void tst_SettingsPage::unknownBaudCodeGathersZero()
{
    // Baud code 3 and a data-bits index of 2 have no item: the boxes show no choice. The baud then gathers
    // as code 0; the data bits keep what the file held, so a save does not change them.
    settings().serialCode = quint16((3 << 10) | (2 << 4) | (1 << 2) | 1);
    m_window->restoreCommSettings();
    QCOMPARE(c<QComboBox>("ComboBoxBaud")->currentIndex(), -1);
    QCOMPARE(c<QComboBox>("ComboBoxBits")->currentIndex(), -1);
    QVERIFY(m_window->gatherCommSettings());
    QCOMPARE(settings().serialCode, quint16((2 << 4) | (1 << 2) | 1));
}

void tst_SettingsPage::restoreKeepsStoredInterval()
{
    settings().replyWait = 150;
    settings().commandInterval = 500;
    settings().uploadPeriod = 60;
    m_window->restoreCommSettings();
    QCOMPARE(c<IntegerEdit>("RzSpinEditComInt")->text(), QStringLiteral("150"));
    QCOMPARE(c<IntegerEdit>("RzSpinEditIInt")->text(), QStringLiteral("500"));
    QCOMPARE(c<QSpinBox>("RzSpinEdit1")->value(), 60);
    QVERIFY(m_window->gatherCommSettings());
    QCOMPARE(settings().commandInterval, quint16(500));
}

void tst_SettingsPage::restoreProtocol_data()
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

void tst_SettingsPage::restoreProtocol()
{
    QFETCH(int, protocol);
    QFETCH(QString, panel);
    QFETCH(QString, entry);
    const QStringList hosts{"EditAddrMQTT", "EditAddrTCP", "EditAddrZTY", "EditAddrHTTP"};
    for (const QString& h : hosts)
        m_window->findChild<QLineEdit*>(h)->setText(QStringLiteral("typed"));
    settings().protocol = quint16(protocol);
    // The address is the first text of every record except TCP's: set it through the layout's key.
    SettingsRecord* record = settings().record(protocol);
    record->setText(record->layout().indexOf(QStringLiteral("host")), QStringLiteral("主机.example"), nullptr);
    m_window->restoreCommSettings();

    QCOMPARE(c<QComboBox>("ComboBoxNetChOneNETProt")->currentIndex(), protocol);
    for (const char* p : {"PanelMQTT", "PanelTCP", "PanelZTY", "PanelHTTP"})
        QCOMPARE(!c<QWidget>(p)->isHidden(), panel == QLatin1String(p));
    for (const QString& h : hosts)
        QCOMPARE(m_window->findChild<QLineEdit*>(h)->text(),
                 h == entry ? QStringLiteral("主机.example") : QStringLiteral("typed"));
}

void tst_SettingsPage::restoreUnknownProtocol()
{
    c<QLineEdit>("EditAddrMQTT")->setText(QStringLiteral("kept"));
    settings().protocol = 4;
    settings().serialCode = quint16((7 << 10) | (0 << 4) | (2 << 2) | 1);
    settings().replyWait = 300;
    settings().commandInterval = 700;
    settings().uploadPeriod = 120;
    m_window->restoreCommSettings();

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

    // Gathering then keeps the file's protocol and fills no record.
    const QByteArray mqttBefore = settings().mqtt.bytes();
    QVERIFY(m_window->gatherCommSettings());
    QCOMPARE(settings().protocol, quint16(4));
    QCOMPARE(settings().mqtt.bytes(), mqttBefore);
}

void tst_SettingsPage::gatherTcpLeavesOtherRecords()
{
    settings().mqtt.setBytes(QByteArray(670, 'm'));
    settings().zty.setBytes(QByteArray(260, 'z'));
    settings().http.setBytes(QByteArray(271, 'h'));
    settings().tcp.setBytes(QByteArray(271, 't'));
    choose(c<QComboBox>("ComboBoxNetChOneNETProt"), 1);
    c<QLineEdit>("EditHartTCP")->setText(QStringLiteral("心跳"));
    QVERIFY(m_window->gatherCommSettings());

    QCOMPARE(settings().protocol, quint16(1));
    QCOMPARE(settings().mqtt.bytes(), QByteArray(670, 'm'));
    QCOMPARE(settings().zty.bytes(), QByteArray(260, 'z'));
    QCOMPARE(settings().http.bytes(), QByteArray(271, 'h'));
    QCOMPARE(settings().tcp.text(Tcp::HeartbeatPacket), QStringLiteral("心跳"));
    QCOMPARE(settings().tcp.text(Tcp::Heartbeat), QStringLiteral("10"));
    QCOMPARE(settings().tcp.text(Tcp::Port), QStringLiteral("1811"));
    QCOMPARE(settings().tcp.byteValue(Tcp::RegisterEnabled), quint8(0));
    QCOMPARE(settings().tcp.text(Tcp::RegisterPacket), QStringLiteral("00"));
    // Storing a text leaves the bytes behind its NUL as they were.
    QCOMPARE(settings().tcp.bytes().at(100 + 3), 't');
}

void tst_SettingsPage::gatherRefusesTextTooLong_data()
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
    QTest::newRow("not encodable") << "EditUserMQTT" << QStringLiteral("user\U0001F600") << false << "MQTT用户名";
    QTest::newRow("password not encodable, not shown")
        << "EditPswMQTT" << QStringLiteral("pw\U0001F600") << false << "MQTT密码";
}

void tst_SettingsPage::gatherRefusesTextTooLong()
{
    QFETCH(QString, entry);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QString, label);
    QVERIFY(m_window->gatherCommSettings());
    const CommSettings before = settings();
    c<IntegerEdit>("RzSpinEditComInt")->setValue(700); // a change that must not reach the record on refusal
    m_window->findChild<QLineEdit*>(entry)->setText(text);

    QCOMPARE(m_window->gatherCommSettings(), accepted);
    const QList<Prompt::Shown> shown = Prompt::takeMessages();
    if (accepted) {
        QVERIFY(shown.isEmpty());
        return;
    }
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().text.contains(label), qPrintable(shown.first().text));
    QVERIFY2(!shown.first().text.contains(text), qPrintable(shown.first().text)); // names the entry, not its text
    QCOMPARE(shown.first().icon, Prompt::Icon::Error);
    QCOMPARE(settings().replyWait, before.replyWait);
    QCOMPARE(settings().mqtt.bytes(), before.mqtt.bytes());
}

void tst_SettingsPage::intervalFollowsReplyWait()
{
    auto* wait = c<IntegerEdit>("RzSpinEditComInt");
    auto* interval = c<IntegerEdit>("RzSpinEditIInt");
    QStringList seen;
    connect(interval, &QLineEdit::textChanged, this, [&seen](const QString& t) { seen << t; });
    wait->selectAll();
    QTest::keyClicks(wait, QStringLiteral("150"));
    QCOMPARE(seen, (QStringList{"2", "30", "300"}));

    wait->selectAll();
    QTest::keyClicks(wait, QStringLiteral("50"));
    QCOMPARE(interval->text(), QStringLiteral("100"));
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(wait, &out);
    QCOMPARE(wait->text(), QStringLiteral("100"));
    QCOMPARE(interval->text(), QStringLiteral("200"));

    wait->setText(QString());
    QCOMPARE(interval->text(), QStringLiteral("200")); // empty reads as the minimum
    wait->setValue(1500);
    QCOMPARE(interval->text(), QStringLiteral("3,000"));
    QVERIFY(m_window->gatherCommSettings());
    QCOMPARE(settings().commandInterval, quint16(3000));
}

void tst_SettingsPage::gatherCommitsEntryBeingTyped()
{
    // Save from the menu leaves the focus in the entry: the half-typed 50 must not reach the record.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    c<QTabWidget>("PageControl1")->setCurrentIndex(1);
    auto* wait = c<IntegerEdit>("RzSpinEditComInt");
    wait->setFocus();
    QVERIFY(wait->hasFocus());
    wait->selectAll();
    QTest::keyClicks(wait, QStringLiteral("50"));
    QVERIFY(m_window->gatherCommSettings());
    QCOMPARE(settings().replyWait, quint16(100));
    QCOMPARE(settings().commandInterval, quint16(200));
    QCOMPARE(wait->text(), QStringLiteral("100"));
}

void tst_SettingsPage::uploadPeriodKeys_data()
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

void tst_SettingsPage::uploadPeriodKeys()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, after);
    auto* period = c<QSpinBox>("RzSpinEdit1");
    period->setValue(start);
    QTest::keyClick(period, Qt::Key(key));
    QCOMPARE(period->value(), after);
}

void tst_SettingsPage::checkBox1Rules()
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
    QVERIFY(m_window->gatherCommSettings());
    QCOMPARE(settings().tcp.byteValue(Tcp::RegisterEnabled), quint8(1));
    QCOMPARE(settings().tcp.text(Tcp::RegisterPacket), QStringLiteral("ABCD"));

    box->click();
    QCOMPARE(packet->text(), QStringLiteral("00"));
    QVERIFY(!packet->isEnabled());

    // Restoring an unticked box keeps the stored packet text, disabled.
    settings().protocol = 1;
    settings().tcp.setByteValue(Tcp::RegisterEnabled, 0);
    settings().tcp.setText(Tcp::RegisterPacket, QStringLiteral("5A5A"), nullptr);
    m_window->restoreCommSettings();
    QCOMPARE(packet->text(), QStringLiteral("5A5A"));
    QVERIFY(!packet->isEnabled());
    settings().tcp.setByteValue(Tcp::RegisterEnabled, 1);
    m_window->restoreCommSettings();
    QVERIFY(box->isChecked());
    QVERIFY(packet->isEnabled());
}

void tst_SettingsPage::protocolSwitchKeepsHiddenEntries()
{
    c<QLineEdit>("EditAddrMQTT")->setText(QStringLiteral("m.example"));
    choose(c<QComboBox>("ComboBoxNetChOneNETProt"), 2);
    for (const char* p : {"PanelMQTT", "PanelTCP", "PanelHTTP"})
        QVERIFY(!!c<QWidget>(p)->isHidden());
    QVERIFY(!c<QWidget>("PanelZTY")->isHidden());
    choose(c<QComboBox>("ComboBoxNetChOneNETProt"), 0);
    QCOMPARE(c<QLineEdit>("EditAddrMQTT")->text(), QStringLiteral("m.example"));
}

void tst_SettingsPage::modeSwitch()
{
    auto* mode = c<QComboBox>("ComboBox1");
    const QList<QWidget*> locked{c<QWidget>("PanelMQTT"), c<QWidget>("PanelTCP"), c<QWidget>("PanelZTY"),
                                 c<QWidget>("PanelHTTP"), c<QWidget>("ComboBoxNetChOneNETProt")};
    int hookCalls = 0;
    bool lockedDuringHook = false;
    connect(m_window->settingsPage(), &SettingsPage::switchedToLocal, this, [&] {
        ++hookCalls;
        lockedDuringHook = !locked.first()->isEnabled();
    });

    choose(mode, 1);
    QCOMPARE(m_window->chosenRoad(), Road::Relay);
    for (QWidget* w : locked)
        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    QCOMPARE(hookCalls, 0);

    choose(mode, 0);
    QCOMPARE(hookCalls, 1);
    QVERIFY(lockedDuringHook); // the relay closes before the settings unlock
    for (QWidget* w : locked)
        QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
}

namespace {
struct FakeLink : LinkStatus
{
    bool open = false;
    bool connected = false;
    bool serialOpen() const override { return open; }
    bool relayConnected() const override { return connected; }
};
} // namespace

void tst_SettingsPage::timerRefreshesButtons()
{
    auto* relay = c<QPushButton>("ButtonTcpCon");
    auto* openButton = c<QPushButton>("ButtonOpen");
    QVERIFY(!relay->isEnabled()); // local at start
    choose(c<QComboBox>("ComboBox1"), 1);
    QTRY_VERIFY_WITH_TIMEOUT(relay->isEnabled(), 2000); // the 100 ms tick does it

    FakeLink link;
    m_window->setLinkStatus(&link);
    link.open = true;
    link.connected = true;
    QTRY_COMPARE_WITH_TIMEOUT(openButton->text(), QStringLiteral("关闭串口"), 2000);
    QTRY_COMPARE_WITH_TIMEOUT(relay->text(), QStringLiteral("断开"), 2000);
    link.open = false;
    link.connected = false;
    choose(c<QComboBox>("ComboBox1"), 0);
    m_window->refreshLinkStatus();
    QCOMPARE(openButton->text(), QStringLiteral("打开串口"));
    QCOMPARE(relay->text(), QStringLiteral("连接"));
    QVERIFY(!relay->isEnabled());
    m_window->setLinkStatus(nullptr);
}

void tst_SettingsPage::pageChangeGathersAndReloads()
{
    auto* pages = c<QTabWidget>("PageControl1");
    auto* period = c<QSpinBox>("RzSpinEdit1");
    period->setValue(500);
    pages->setCurrentIndex(1); // entering shows uploadPeriod, still 0 before the first gather: held at 8
    QCOMPARE(period->value(), 8);
    period->setValue(500);
    c<IntegerEdit>("RzSpinEditComInt")->setValue(400);
    pages->setCurrentIndex(0); // leaving gathers
    QCOMPARE(settings().uploadPeriod, quint16(500));
    QCOMPARE(settings().replyWait, quint16(400));
    QCOMPARE(settings().commandInterval, quint16(800));
    QCOMPARE(settings().serialCode, quint16(0x0810));
    settings().uploadPeriod = 9999;
    pages->setCurrentIndex(1);
    QCOMPARE(period->value(), 3000);
}

void tst_SettingsPage::refusedLeaveKeepsUploadPeriodEdit()
{
    auto* pages = c<QTabWidget>("PageControl1");
    auto* period = c<QSpinBox>("RzSpinEdit1");
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    pages->setCurrentIndex(1);
    period->setValue(500);
    c<QLineEdit>("EditPortMQTT")->setText(QString(12, '1'));
    pages->setCurrentIndex(0);
    QCOMPARE(Prompt::takeMessages().size(), 1);
    QCOMPARE(settings().uploadPeriod, quint16(0));
    // The refusal keeps the page, with the entry to correct in focus.
    QCOMPARE(pages->currentIndex(), 1);
    QTRY_VERIFY(c<QLineEdit>("EditPortMQTT")->hasFocus());
    pages->setCurrentIndex(1);
    QCOMPARE(period->value(), 500);
    c<QLineEdit>("EditPortMQTT")->setText(QStringLiteral("1811"));
    pages->setCurrentIndex(0);
    QCOMPARE(settings().uploadPeriod, quint16(500));
}

void tst_SettingsPage::downloadLineFollowsBoxes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("115200 7 ODD 2") << ((9 << 10) | (0 << 4) | (2 << 2) | 1)
                                    << QByteArray("AT+UARTCFG@115200,7,2,2,250,1024,0,900\r\n");
    // Baud code 3 and data-bits index 2 have no item: the boxes show no choice, and the download sends those
    // settings' defaults, as dtuconf-cli does with the same file.
    QTest::newRow("codes without an item")
        << ((3 << 10) | (2 << 4) | (1 << 2) | 1) << QByteArray("AT+UARTCFG@9600,8,1,2,250,1024,0,900\r\n");
}

// What the serial-line and upload-period commands of a download carry: the boxes gathered into the
// settings block, decoded from it.
void tst_SettingsPage::downloadLineFollowsBoxes()
{
    QFETCH(int, code);
    settings().serialCode = quint16(code);
    settings().replyWait = 250;
    settings().commandInterval = 900;
    settings().uploadPeriod = 1234;
    m_window->restoreCommSettings();
    QVERIFY(m_window->gatherCommSettings());
    const LineCommandValues sent = LineCommandValues::fromSettings(settings());
    QTEST(buildSerialLineCommand(sent), "command");
    QCOMPARE(buildUploadPeriodCommand(sent), QByteArray("AT+HEARTIME@1234\r\n"));
}

QTEST_MAIN(tst_SettingsPage)
#include "tst_SettingsPage.moc"
