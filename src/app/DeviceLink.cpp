#include "DeviceLink.h"

#include "DeviceControls.h"
#include "MainWindow.h"
#include "SettingsPage.h"
#include "UserSettings.h"
#include "ui/common/Prompt.h"

#include "device/DeviceSession.h"
#include "link/SerialPortList.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

DeviceLink::DeviceLink(TFormMain* form, DeviceSession* session, const RelayAddress& relay)
    : QObject(form), m_form(form), m_session(session), m_ports(form->comboBoxDownCom()), m_relayAddress(relay)
{
    QComboBox* ports = form->comboBoxDownCom();
    ports->installEventFilter(this);
    connect(ports, &QComboBox::currentIndexChanged, this, &DeviceLink::ComboBoxDownComChange);
    connect(ports, &QComboBox::editTextChanged, this, &DeviceLink::ComboBoxDownComChange);
    connect(form->buttonOpen(), &QPushButton::clicked, this, &DeviceLink::ButtonOpenClick);
    SettingsPage* page = form->settingsPage();
    connect(page->device()->relayButton(), &QPushButton::clicked, this, &DeviceLink::ButtonTcpConClick);
    // Back to local mode: the relay connection closes before the cloud settings unlock.
    connect(page, &SettingsPage::switchedToLocal, &relayRoad(), &RelayRoad::disconnectFromRelay);
    connect(&relayRoad(), &RelayRoad::connected, this, &DeviceLink::IdTCPClient1Connect);
    connect(&relayRoad(), &RelayRoad::disconnected, this, &DeviceLink::IdTCPClient1Disconnect);
    // A failure that no running action reports; the action waiting on the failed road reports its own.
    // The serial road's messages name the port; the relay's are the system's reason alone.
    connect(session, &DeviceSession::linkFault, this, [this](Road road, const QString& message) {
        if (road == Road::Serial)
            Prompt::error(m_form, message, serialErrorCaption());
        else
            Prompt::error(m_form, QStringLiteral("连接云服务器 %1 出错：%2").arg(m_relayAddress.text(), message),
                          relayErrorCaption());
    });
    // The captions follow the road at once; the status timer keeps them current as well.
    connect(session, &DeviceSession::roadStateChanged, form, &TFormMain::Timer1Timer);
    form->setLinkStatus(this);
}

bool DeviceLink::serialOpen() const
{
    return m_session->serialRoad().isOpen();
}

bool DeviceLink::relayConnected() const
{
    return m_session->relayRoad().isConnected();
}

SerialRoad& DeviceLink::serialRoad()
{
    return m_session->serialRoad();
}

RelayRoad& DeviceLink::relayRoad()
{
    return m_session->relayRoad();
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
        serialRoad().close();
}

QString DeviceLink::serialErrorCaption()
{
    return QStringLiteral("串口错误！");
}

QString DeviceLink::relayErrorCaption()
{
    return QStringLiteral("远程配置连接错误！");
}

void DeviceLink::ButtonOpenClick()
{
    // The port needs only the serial line's boxes: a text of the cloud page that does not fit is the save's or
    // the download's to report, never a reason to keep the port as it is.
    QString cloudRefusal;
    m_form->settingsPage()->gather(m_form->project().settings, &cloudRefusal);
    if (serialRoad().isOpen()) {
        serialRoad().close();
        return;
    }
    const SettingsPageValues page = m_form->pageValues();
    SerialLine line;
    line.portName = m_form->chosenPortName();
    line.baudText = page.baudText;
    line.parityIndex = page.parityIndex;
    line.bitsText = page.bitsText;
    line.stopText = page.stopText;
    QString error;
    if (!serialRoad().open(line, &error)) {
        Prompt::error(m_form, error, serialErrorCaption());
        return;
    }
    UserSettings::setPortName(line.portName);
}

void DeviceLink::ButtonTcpConClick()
{
    if (relayRoad().isConnected()) {
        relayRoad().disconnectFromRelay();
        return;
    }
    DeviceControls* device = m_form->settingsPage()->device();
    const QString id = device->configId()->text();
    const QString password = device->configPassword()->text();
    const QString caption = relayErrorCaption();
    if (id.isEmpty() || password.isEmpty()) {
        Prompt::error(m_form, QStringLiteral("必须输入远程ID号和远程密码！"), caption);
        return;
    }
    QString error;
    if (!m_session->connectRelay(m_relayAddress, id, password, &error)) {
        Prompt::error(m_form, error, caption);
        return;
    }
    UserSettings::setRelayAddress(m_relayAddress.text());
    UserSettings::setRelayId(id);
}

void DeviceLink::IdTCPClient1Connect()
{
    m_form->settingsPage()->richEdit1()->setPlainText(QStringLiteral("云平台连接成功！"));
}

void DeviceLink::IdTCPClient1Disconnect()
{
    m_form->settingsPage()->richEdit1()->setPlainText(QStringLiteral("云平台连接断开！"));
}
