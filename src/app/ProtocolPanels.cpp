// SPDX-License-Identifier: MIT
#include "ProtocolPanels.h"

#include "project/CommSettings.h"
#include "project/PageDefaults.h"
#include "project/PageLimits.h"
#include "ui/common/IntegerEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

namespace {

// The text an entry starts with, from the page's defaults.
QString initial(SettingsRecord CommSettings::*record, int field)
{
    // Built on the first call and kept for the run, so the entries share one set of defaults.
    // record is a pointer to member: initial(&CommSettings::http, Http::Port) reads
    // defaults.http.text(Http::Port). The field is a plain int, so the compiler does not notice a
    // field constant taken from another protocol's record.
    static const CommSettings defaults = PageDefaults::settings();
    return (defaults.*record).text(field);
}

} // namespace

// The four Host entries start with this text and not with initial(), so they begin alike whatever
// host the default settings hold.
QString ProtocolPanels::defaultServerAddress()
{
    return PageDefaults::serverAddress();
}

// The field constant of each call decides where the entry is stored, the order of the calls its
// row. The captions name their translation context by hand because these are free functions
// without a class's tr(). The panel belongs to parent; with a null parent the caller has to delete
// it.
ProtocolPanel* ProtocolPanels::makeMqtt(QWidget* parent)
{
    auto* p = new ProtocolPanel(QStringLiteral("PanelMQTT"), parent);
    // Unlike the TCP panel's heartbeat this is a text entry without a range, so a typed value is
    // judged when the record takes the text.
    p->addText(Mqtt::Heartbeat, QCoreApplication::translate("ProtocolPanels", "心跳间隔："),
               QStringLiteral("EditHartStepMQTT"), initial(&CommSettings::mqtt, Mqtt::Heartbeat),
               QCoreApplication::translate("ProtocolPanels", "（秒），默认300"));
    p->addText(Mqtt::Host, QCoreApplication::translate("ProtocolPanels", "MQTT域名："), QStringLiteral("EditAddrMQTT"),
               defaultServerAddress());
    p->addText(Mqtt::Port, QCoreApplication::translate("ProtocolPanels", "MQTT端口号："),
               QStringLiteral("EditPortMQTT"), initial(&CommSettings::mqtt, Mqtt::Port));
    p->addText(Mqtt::User, QCoreApplication::translate("ProtocolPanels", "MQTT用户名："),
               QStringLiteral("EditUserMQTT"), initial(&CommSettings::mqtt, Mqtt::User));
    p->addMasked(Mqtt::Password, QCoreApplication::translate("ProtocolPanels", "MQTT密码："),
                 QStringLiteral("EditPswMQTT"), initial(&CommSettings::mqtt, Mqtt::Password));
    p->addText(Mqtt::SubscribeTopic, QCoreApplication::translate("ProtocolPanels", "订阅消息主题："),
               QStringLiteral("EditGetMesMQTT"), initial(&CommSettings::mqtt, Mqtt::SubscribeTopic));
    p->addText(Mqtt::PublishTopic, QCoreApplication::translate("ProtocolPanels", "发布消息主题："),
               QStringLiteral("EditSendMesMQTT"), initial(&CommSettings::mqtt, Mqtt::PublishTopic));
    p->addText(Mqtt::ClientId, QCoreApplication::translate("ProtocolPanels", "客户ID："),
               QStringLiteral("EditClientIDMQTT"), initial(&CommSettings::mqtt, Mqtt::ClientId));
    p->addText(Mqtt::SubscribeReply, QCoreApplication::translate("ProtocolPanels", "订阅消息回复："),
               QStringLiteral("EditGetMesReqMQTT"), initial(&CommSettings::mqtt, Mqtt::SubscribeReply));
    return p;
}

// Built like makeMqtt(), but bound to ScadaCloud's fields. A binding holds just the field number,
// so this panel must be applied to and shown from the scadaCloud record; with another protocol's
// record the same numbers would address other fields.
ProtocolPanel* ProtocolPanels::makeScadaCloud(QWidget* parent)
{
    auto* p = new ProtocolPanel(QStringLiteral("PanelZTY"), parent);
    p->addText(ScadaCloud::Host, QCoreApplication::translate("ProtocolPanels", "域名："), QStringLiteral("EditAddrZTY"),
               defaultServerAddress());
    p->addText(ScadaCloud::Port, QCoreApplication::translate("ProtocolPanels", "端口号："),
               QStringLiteral("EditPortZTY"), initial(&CommSettings::scadaCloud, ScadaCloud::Port));
    p->addText(ScadaCloud::DeviceId, QCoreApplication::translate("ProtocolPanels", "设备ID："),
               QStringLiteral("EditDeviceIDZTY"), initial(&CommSettings::scadaCloud, ScadaCloud::DeviceId));
    p->addMasked(ScadaCloud::DeviceKey, QCoreApplication::translate("ProtocolPanels", "设备密钥："),
                 QStringLiteral("EditPswZTY"), initial(&CommSettings::scadaCloud, ScadaCloud::DeviceKey));
    return p;
}

ProtocolPanel* ProtocolPanels::makeHttp(QWidget* parent)
{
    auto* p = new ProtocolPanel(QStringLiteral("PanelHTTP"), parent);
    p->addText(Http::Host, QCoreApplication::translate("ProtocolPanels", "域名："), QStringLiteral("EditAddrHTTP"),
               defaultServerAddress());
    p->addText(Http::Port, QCoreApplication::translate("ProtocolPanels", "端口号："), QStringLiteral("EditPortHTTP"),
               initial(&CommSettings::http, Http::Port));
    p->addText(Http::Head, QCoreApplication::translate("ProtocolPanels", "Head："), QStringLiteral("EditHeadHTTP"),
               initial(&CommSettings::http, Http::Head));
    // The choice takes no text from the defaults: it starts at index 0, "get". The index is what
    // the record receives, 0 for "get" and 1 for "post", so a further method belongs at the end of
    // the list.
    p->addChoice(Http::Method, QCoreApplication::translate("ProtocolPanels", "请求方法："),
                 QStringLiteral("ComboBoxMethodHTTP"), {QStringLiteral("get"), QStringLiteral("post")});
    p->addText(Http::Timeout, QCoreApplication::translate("ProtocolPanels", "超时时间："),
               QStringLiteral("EditTimeoutHTTP"), initial(&CommSettings::http, Http::Timeout));
    p->addText(Http::Url, QCoreApplication::translate("ProtocolPanels", "URL："), QStringLiteral("EditUrlHTTP"),
               initial(&CommSettings::http, Http::Url));
    return p;
}

// Keeps pointers to the registration box and its packet entry because the state of one follows the
// other. Both are children of the panel, so Qt deletes them with it.
TcpPanel::TcpPanel(QWidget* parent) : ProtocolPanel(QStringLiteral("PanelTCP"), parent)
{
    addText(Tcp::HeartbeatPacket, tr("心跳包："), QStringLiteral("EditHartTCP"),
            initial(&CommSettings::tcp, Tcp::HeartbeatPacket));
    // The default comes as text and is converted here; toInt() gives 0 for a text that is not a
    // number.
    addInteger(Tcp::Heartbeat, tr("心跳间隔："), QStringLiteral("EditHartStepTCP"), PageLimits::TcpHeartbeatMin,
               PageLimits::TcpHeartbeatMax, initial(&CommSettings::tcp, Tcp::Heartbeat).toInt(), tr("10-300秒"));
    addText(Tcp::Host, tr("域名："), QStringLiteral("EditAddrTCP"), ProtocolPanels::defaultServerAddress());
    addText(Tcp::Port, tr("端口号："), QStringLiteral("EditPortTCP"), initial(&CommSettings::tcp, Tcp::Port));
    m_registerEnabled = addCheck(Tcp::RegisterEnabled, tr("注册包："), QStringLiteral("CheckBox1"), tr("允许"));
    // Box and packet have a binding each, so applying one of them to a record does not write the
    // other.
    m_registerPacket = addText(Tcp::RegisterPacket, QString(), QStringLiteral("EditREGPagTCP"),
                               initial(&CommSettings::tcp, Tcp::RegisterPacket));
    // Matches the box, which starts unticked; afterShow() sets it anew once a record is shown.
    m_registerPacket->setEnabled(false);
    // Only the user's click runs the rule; showing a record sets box, text and enabling itself.
    connect(m_registerEnabled, &QCheckBox::clicked, this, &TcpPanel::onRegisterToggled);
}

void TcpPanel::onRegisterToggled()
{
    // Ticking leaves the text alone. A packet "AB" becomes "00" when the box is cleared and is
    // still "00" when it is ticked again: the earlier text does not come back.
    if (m_registerEnabled->isChecked()) {
        m_registerPacket->setEnabled(true);
        return;
    }
    // setText() emits textChanged() but not textEdited(), so a listener for the user's typing
    // alone does not hear of this "00". The packet entry has to be applied as well for it to reach
    // the record.
    m_registerPacket->setText(QStringLiteral("00"));
    m_registerPacket->setEnabled(false);
}

void TcpPanel::afterShow()
{
    // Needed because setChecked() in showRecord() emits no clicked(), so onRegisterToggled() does
    // not run. The text is left as stored: an unticked box with packet "1A" shows a disabled "1A",
    // not "00".
    m_registerPacket->setEnabled(m_registerEnabled->isChecked());
}
