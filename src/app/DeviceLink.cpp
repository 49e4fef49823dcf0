// SPDX-License-Identifier: MIT
#include "DeviceLink.h"

#include "DeviceChoices.h"
#include "UserSettings.h"
#include "ui/common/PortListBox.h"
#include "ui/common/Prompt.h"

#include "device/DeviceSession.h"
#include "device/SessionReport.h"
#include "document/ProjectDocument.h"
#include "project/LineSettings.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

DeviceLink::DeviceLink(QObject* parent, DeviceSession* session, const ProjectDocument* document, DeviceChoices* choices,
                       const Widgets& widgets, const RelayServerChoice& relay)
    : QObject(parent), m_session(session), m_document(document), m_choices(choices), m_widgets(widgets),
      m_relayAddress(relay.address)
{
    choices->setRelayServer(relay.address.text());
    if (relay.fixed()) {
        // The order of the sources holds for the whole run: an edit here would be overruled at the next start.
        widgets.relayServer->setReadOnly(true);
        widgets.relayServer->setToolTip(relay.source == RelayServerChoice::Source::CommandLine
                                            ? tr("由命令行选项--relay给出，本次运行中不能修改。")
                                            : tr("由环境变量DTUCONF_RELAY给出，本次运行中不能修改。"));
    }
    QComboBox* ports = widgets.ports;
    ports->installEventFilter(this);
    connect(ports, &QComboBox::currentIndexChanged, this, &DeviceLink::onPortChoiceChanged);
    connect(ports, &QComboBox::editTextChanged, this, &DeviceLink::onPortChoiceChanged);
    // The box goes with the window, whose filter must not see it then.
    connect(ports, &QObject::destroyed, this, [this] { m_widgets.ports = nullptr; });
    connect(widgets.openButton, &QPushButton::clicked, this, &DeviceLink::toggleSerialPort);
    connect(widgets.relayButton, &QPushButton::clicked, this, &DeviceLink::toggleRelayConnection);
    connect(&relayConnection(), &RelayConnection::connected, this,
            [this] { m_widgets.answers->setPlainText(tr("中继服务器连接成功！")); });
    connect(&relayConnection(), &RelayConnection::disconnected, this,
            [this] { m_widgets.answers->setPlainText(tr("中继服务器连接断开！")); });
    // A failure that no running action reports; the action waiting on the failed connection reports its own.
    // The serial connection's messages name the port; the relay's are the system's reason alone.
    connect(session, &DeviceSession::linkFault, this, [this](ConnectionKind connection, const LinkFailure& failure) {
        const QString message = SessionReport::linkFailure(failure);
        if (connection == ConnectionKind::Serial)
            Prompt::error(window(), message, serialErrorCaption());
        else if (failure.kind == LinkFailure::Kind::LoginRefused)
            Prompt::error(window(), message, relayErrorCaption());
        else
            Prompt::error(window(), tr("连接中继服务器 %1 出错：%2").arg(m_relayAddress.text(), message),
                          relayErrorCaption());
    });
    connect(session, &DeviceSession::connectionStateChanged, this, &DeviceLink::showConnectionStates);
    showConnectionStates();
}

QWidget* DeviceLink::window() const
{
    return m_widgets.openButton->window();
}

void DeviceLink::showConnectionStates()
{
    // The window's own words for the two buttons, kept under the window's name in the catalogue.
    const QString openCaption = serialOpen() ? QCoreApplication::translate("MainWindow", "关闭串口")
                                             : QCoreApplication::translate("MainWindow", "打开串口");
    const QString relayCaption = relayConnected() ? QCoreApplication::translate("MainWindow", "断开")
                                                  : QCoreApplication::translate("MainWindow", "连接");
    if (m_widgets.openButton->text() != openCaption)
        m_widgets.openButton->setText(openCaption);
    if (m_widgets.relayButton->text() != relayCaption)
        m_widgets.relayButton->setText(relayCaption);
}

void DeviceLink::closeRelay()
{
    relayConnection().disconnectFromRelay();
}

bool DeviceLink::serialOpen() const
{
    return m_session->serialConnection().isOpen();
}

bool DeviceLink::relayConnected() const
{
    return m_session->relayConnection().isConnected();
}

SerialConnection& DeviceLink::serialConnection()
{
    return m_session->serialConnection();
}

RelayConnection& DeviceLink::relayConnection()
{
    return m_session->relayConnection();
}

bool DeviceLink::eventFilter(QObject* watched, QEvent* event)
{
    // The list is about to drop down: by mouse on the arrow, or by F4 / Alt+Down.
    if (watched == m_widgets.ports && watched) {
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
    // Refilling is not a change of the user's choice: it leaves an open port open.
    m_refilling = true;
    PortListBox::refill(m_widgets.ports);
    m_refilling = false;
}

QString DeviceLink::chosenPortName(const QComboBox* ports)
{
    return PortListBox::portName(ports);
}

void DeviceLink::onPortChoiceChanged()
{
    if (!m_refilling)
        serialConnection().close();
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
    if (serialConnection().isOpen()) {
        serialConnection().close();
        return;
    }
    // The port needs only the document's serial line: a text of the cloud page that does not fit is the save's
    // or the download's to report, never a reason to keep the port as it is.
    const SerialLine line{chosenPortName(m_widgets.ports),
                          LineSettings::fromSerialCode(m_document->settings().serialCode)};
    QString error;
    if (!serialConnection().open(line, &error)) {
        Prompt::error(window(), error, serialErrorCaption());
        return;
    }
    UserSettings::setPortName(line.portName);
}

void DeviceLink::toggleRelayConnection()
{
    if (relayConnection().isConnected()) {
        relayConnection().disconnectFromRelay();
        return;
    }
    const QString id = m_choices->relayId();
    const QString password = m_choices->relayPassword();
    const QString caption = relayErrorCaption();
    if (id.isEmpty() || password.isEmpty()) {
        Prompt::error(window(), tr("必须输入远程ID号和远程密码！"), caption);
        return;
    }
    // The server is checked before anything opens; the message names what is wrong with it.
    QLineEdit* server = m_widgets.relayServer;
    RelayAddress address;
    QString error;
    if (!RelayAddress::parse(m_choices->relayServer(), &address, &error)) {
        Prompt::error(window(), error, caption);
        server->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!server->isReadOnly())
        m_choices->setRelayServer(address.text()); // with the port a bare host name connects to
    m_relayAddress = address;
    if (!m_session->connectRelay(m_relayAddress, id, password, &error)) {
        Prompt::error(window(), error, caption);
        return;
    }
    UserSettings::setRelayAddress(m_relayAddress.text());
    UserSettings::setRelayId(id);
}

void DeviceLink::rememberRelayServer() const
{
    RelayAddress address;
    if (!m_widgets.relayServer->isReadOnly() && RelayAddress::parse(m_choices->relayServer(), &address, nullptr))
        UserSettings::setRelayAddress(address.text());
}
