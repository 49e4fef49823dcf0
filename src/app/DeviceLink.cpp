#include "DeviceLink.h"

#include "DeviceControls.h"
#include "Prompt.h"
#include "SettingsPage.h"
#include "TFormMain.h"

#include "link/SerialPortList.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

DeviceLink::DeviceLink(TFormMain* form, const RelayAddress& relay)
    : QObject(form), m_form(form), m_ports(form->comboBoxDownCom()), m_relayAddress(relay)
{
    QComboBox* ports = form->comboBoxDownCom();
    ports->installEventFilter(this);
    connect(ports, &QComboBox::currentIndexChanged, this, &DeviceLink::ComboBoxDownComChange);
    connect(ports, &QComboBox::editTextChanged, this, &DeviceLink::ComboBoxDownComChange);
    connect(form->buttonOpen(), &QPushButton::clicked, this, &DeviceLink::ButtonOpenClick);
    SettingsPage* page = form->settingsPage();
    connect(page->device()->relayButton(), &QPushButton::clicked, this, &DeviceLink::ButtonTcpConClick);
    // Back to local mode: the relay connection closes before the cloud settings unlock.
    connect(page, &SettingsPage::switchedToLocal, &m_relay, &RelayRoad::disconnectFromRelay);
    connect(&m_relay, &RelayRoad::connected, this, &DeviceLink::IdTCPClient1Connect);
    connect(&m_relay, &RelayRoad::disconnected, this, &DeviceLink::IdTCPClient1Disconnect);
    connect(&m_relay, &RelayRoad::faulted, this, [this](const QString& message) { onFault(m_relay, message); });
    connect(&m_serial, &SerialRoad::faulted, this, [this](const QString& message) { onFault(m_serial, message); });
    form->setLinkStatus(this);
}

DeviceRoad& DeviceLink::currentRoad()
{
    m_actionRoad = m_form->configMode() == 0 ? static_cast<DeviceRoad*>(&m_serial) : &m_relay;
    return *m_actionRoad;
}

bool DeviceLink::eventFilter(QObject* watched, QEvent* event)
{
    // The list is about to drop down: by mouse on the arrow, or by F4 / Alt+Down.
    if (watched == m_ports) {
        bool opening = event->type() == QEvent::MouseButtonPress;
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            opening = key->key() == Qt::Key_F4 || ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) &&
                                                   key->modifiers().testFlag(Qt::AltModifier));
        }
        if (opening)
            ComboBoxDownComDropDown();
    }
    return QObject::eventFilter(watched, event);
}

void DeviceLink::ComboBoxDownComDropDown()
{
    QComboBox* ports = m_form->comboBoxDownCom();
    QStringList& names = m_form->portNames();
    // Refilling is not a change of the user's choice: it leaves an open port open.
    m_refilling = true;
    ports->clear();
    ports->setEditText(QString());
    names.fill(QString(), TFormMain::PortSlots);
    const QList<PortEntry> entries = ListSerialPorts();
    for (int i = 0; i < entries.size(); ++i) {
        ports->addItem(entries.at(i).displayText);
        names[i] = entries.at(i).portName;
    }
    ports->setCurrentIndex(-1);
    ports->setEditText(QString());
    m_refilling = false;
}

void DeviceLink::ComboBoxDownComChange()
{
    if (!m_refilling)
        m_serial.close();
}

QString DeviceLink::chosenPortName() const
{
    const QComboBox* ports = m_form->comboBoxDownCom();
    const int row = ports->currentIndex();
    // A row picked from the list names its port; otherwise what was typed is the port's name
    // (/dev/ttyUSB0, a pseudo-terminal path).
    if (row >= 0 && row < TFormMain::PortSlots && ports->currentText() == ports->itemText(row))
        return m_form->portNames().value(row);
    return ports->currentText().trimmed();
}

void DeviceLink::ButtonOpenClick()
{
    if (!m_form->GatherCommSettings())
        return;
    if (m_serial.isOpen()) {
        m_serial.close();
        return;
    }
    const SettingsPageValues page = m_form->pageValues();
    SerialLine line;
    line.portName = chosenPortName();
    line.baudText = page.baudText;
    line.parityIndex = page.parityIndex;
    line.bitsText = page.bitsText;
    line.stopText = page.stopText;
    QString error;
    if (!m_serial.open(line, &error))
        Prompt::message(m_form, error);
}

void DeviceLink::ButtonTcpConClick()
{
    if (m_relay.isConnected()) {
        m_relay.disconnectFromRelay();
        return;
    }
    DeviceControls* device = m_form->settingsPage()->device();
    const QString id = device->configId()->text();
    const QString password = device->configPassword()->text();
    const QString caption = QStringLiteral("远程配置连接错误！");
    if (id.isEmpty() || password.isEmpty()) {
        Prompt::error(m_form, QStringLiteral("必须输入远程ID号和远程密码！"), caption);
        return;
    }
    QString error;
    if (!m_relay.connectTo(m_relayAddress, id, password, &error))
        Prompt::error(m_form, error, caption);
}

void DeviceLink::IdTCPClient1Connect()
{
    m_form->settingsPage()->richEdit1()->setPlainText(QStringLiteral("云平台连接成功！"));
}

void DeviceLink::IdTCPClient1Disconnect()
{
    m_form->settingsPage()->richEdit1()->setPlainText(QStringLiteral("云平台连接断开！"));
}

void DeviceLink::onFault(const DeviceRoad& road, const QString& message)
{
    // The action waiting on this road reports the failure itself, once, when it ends.
    if (!(m_busy && &road == m_actionRoad))
        Prompt::message(m_form, message);
}
