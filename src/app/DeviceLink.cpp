#include "DeviceLink.h"

#include "DeviceControls.h"
#include "MainWindow.h"
#include "SerialLineGroup.h"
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

DeviceLink::DeviceLink(MainWindow* window, DeviceSession* session, const RelayAddress& relay)
    : QObject(window), m_window(window), m_session(session), m_ports(window->portSelector()), m_relayAddress(relay)
{
    QComboBox* ports = window->portSelector();
    ports->installEventFilter(this);
    connect(ports, &QComboBox::currentIndexChanged, this, &DeviceLink::onPortChoiceChanged);
    connect(ports, &QComboBox::editTextChanged, this, &DeviceLink::onPortChoiceChanged);
    connect(window->openPortButton(), &QPushButton::clicked, this, &DeviceLink::toggleSerialPort);
    SettingsPage* page = window->settingsPage();
    connect(page->device()->relayButton(), &QPushButton::clicked, this, &DeviceLink::toggleRelayConnection);
    // Back to local mode: the relay connection closes before the cloud settings unlock.
    connect(page, &SettingsPage::switchedToLocal, &relayRoad(), &RelayRoad::disconnectFromRelay);
    connect(&relayRoad(), &RelayRoad::connected, this, &DeviceLink::onRelayConnected);
    connect(&relayRoad(), &RelayRoad::disconnected, this, &DeviceLink::onRelayDisconnected);
    // A failure that no running action reports; the action waiting on the failed road reports its own.
    // The serial road's messages name the port; the relay's are the system's reason alone.
    connect(session, &DeviceSession::linkFault, this, [this](Road road, const QString& message) {
        if (road == Road::Serial)
            Prompt::error(m_window, message, serialErrorCaption());
        else if (message == RelayRoad::loginDroppedMessage())
            Prompt::error(m_window, message, relayErrorCaption());
        else
            Prompt::error(m_window, tr("连接云服务器 %1 出错：%2").arg(m_relayAddress.text(), message),
                          relayErrorCaption());
    });
    // The captions follow the road at once; the status timer keeps them current as well.
    connect(session, &DeviceSession::roadStateChanged, window, &MainWindow::refreshLinkStatus);
    window->setLinkStatus(this);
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
            refillPortList();
    }
    return QObject::eventFilter(watched, event);
}

void DeviceLink::refillPortList()
{
    QComboBox* ports = m_window->portSelector();
    QStringList& names = m_window->portNames();
    // Refilling is not a change of the user's choice: it leaves an open port open.
    m_refilling = true;
    ports->clear();
    ports->setEditText(QString());
    names.fill(QString(), MainWindow::PortSlots);
    const QList<PortEntry> entries = listSerialPorts();
    for (int i = 0; i < entries.size(); ++i) {
        ports->addItem(entries.at(i).displayText);
        names[i] = entries.at(i).portName;
    }
    ports->setCurrentIndex(-1);
    ports->setEditText(QString());
    m_refilling = false;
}

void DeviceLink::onPortChoiceChanged()
{
    if (!m_refilling)
        serialRoad().close();
}

QString DeviceLink::serialErrorCaption()
{
    return tr("串口错误！");
}

QString DeviceLink::relayErrorCaption()
{
    return tr("远程配置连接错误！");
}

void DeviceLink::toggleSerialPort()
{
    // The port needs only the serial line's boxes: a text of the cloud page that does not fit is the save's or
    // the download's to report, never a reason to keep the port as it is.
    QString cloudRefusal;
    m_window->settingsPage()->gather(m_window->project().settings, &cloudRefusal);
    if (serialRoad().isOpen()) {
        serialRoad().close();
        return;
    }
    // The line as the page's boxes hold it now; a refused cloud text has left the project's settings as they
    // were, so the code is read from the boxes themselves.
    const quint16 serialCode =
        m_window->settingsPage()->serialLine()->serialCode(m_window->project().settings.serialCode);
    const SerialLine line{m_window->chosenPortName(), LineSettings::fromSerialCode(serialCode)};
    QString error;
    if (!serialRoad().open(line, &error)) {
        Prompt::error(m_window, error, serialErrorCaption());
        return;
    }
    UserSettings::setPortName(line.portName);
}

void DeviceLink::toggleRelayConnection()
{
    if (relayRoad().isConnected()) {
        relayRoad().disconnectFromRelay();
        return;
    }
    DeviceControls* device = m_window->settingsPage()->device();
    const QString id = device->configId()->text();
    const QString password = device->configPassword()->text();
    const QString caption = relayErrorCaption();
    if (id.isEmpty() || password.isEmpty()) {
        Prompt::error(m_window, tr("必须输入远程ID号和远程密码！"), caption);
        return;
    }
    QString error;
    if (!m_session->connectRelay(m_relayAddress, id, password, &error)) {
        Prompt::error(m_window, error, caption);
        return;
    }
    UserSettings::setRelayAddress(m_relayAddress.text());
    UserSettings::setRelayId(id);
}

void DeviceLink::onRelayConnected()
{
    m_window->settingsPage()->deviceAnswers()->setPlainText(tr("云平台连接成功！"));
}

void DeviceLink::onRelayDisconnected()
{
    m_window->settingsPage()->deviceAnswers()->setPlainText(tr("云平台连接断开！"));
}
