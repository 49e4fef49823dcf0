#include "ProtocolPanels.h"

#include "IntegerEdit.h"
#include "project/CommSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {
// The placeholder the masked protocol entries start with.
const char* const placeholderWord = "pass";
} // namespace

QString ProtocolPanels::defaultServerAddress()
{
    return QStringLiteral("cloud.example.com");
}

ProtocolPanel* ProtocolPanels::makeMqtt(QWidget* parent)
{
    auto* p = new ProtocolPanel(QStringLiteral("PanelMQTT"), parent);
    p->addText(Mqtt::Heartbeat, QStringLiteral("心跳间隔："), QStringLiteral("EditHartStepMQTT"), QStringLiteral("300"),
               QStringLiteral("（秒），默认300"));
    p->addText(Mqtt::Host, QStringLiteral("MQTT域名："), QStringLiteral("EditAddrMQTT"), defaultServerAddress());
    p->addText(Mqtt::Port, QStringLiteral("MQTT端口号："), QStringLiteral("EditPortMQTT"), QStringLiteral("1811"));
    p->addText(Mqtt::User, QStringLiteral("MQTT用户名："), QStringLiteral("EditUserMQTT"), QStringLiteral("user"));
    p->addMasked(Mqtt::Password, QStringLiteral("MQTT密码："), QStringLiteral("EditPswMQTT"),
                 QString::fromLatin1(placeholderWord));
    p->addText(Mqtt::SubscribeTopic, QStringLiteral("订阅消息主题："), QStringLiteral("EditGetMesMQTT"),
               QStringLiteral("sub"));
    p->addText(Mqtt::PublishTopic, QStringLiteral("发布消息主题："), QStringLiteral("EditSendMesMQTT"),
               QStringLiteral("pub"));
    p->addText(Mqtt::ClientId, QStringLiteral("客户ID："), QStringLiteral("EditClientIDMQTT"), QString());
    p->addText(Mqtt::SubscribeReply, QStringLiteral("订阅消息回复："), QStringLiteral("EditGetMesReqMQTT"),
               QStringLiteral("none"));
    return p;
}

ProtocolPanel* ProtocolPanels::makeZty(QWidget* parent)
{
    auto* p = new ProtocolPanel(QStringLiteral("PanelZTY"), parent);
    p->addText(Zty::Host, QStringLiteral("域名："), QStringLiteral("EditAddrZTY"), defaultServerAddress());
    p->addText(Zty::Port, QStringLiteral("端口号："), QStringLiteral("EditPortZTY"), QStringLiteral("1811"));
    p->addText(Zty::DeviceId, QStringLiteral("设备ID："), QStringLiteral("EditDeviceIDZTY"), QStringLiteral("user"));
    p->addMasked(Zty::DeviceKey, QStringLiteral("设备密钥："), QStringLiteral("EditPswZTY"),
                 QString::fromLatin1(placeholderWord));
    return p;
}

ProtocolPanel* ProtocolPanels::makeHttp(QWidget* parent)
{
    auto* p = new ProtocolPanel(QStringLiteral("PanelHTTP"), parent);
    p->addText(Http::Host, QStringLiteral("域名："), QStringLiteral("EditAddrHTTP"), defaultServerAddress());
    p->addText(Http::Port, QStringLiteral("端口号："), QStringLiteral("EditPortHTTP"), QStringLiteral("1811"));
    p->addText(Http::Head, QStringLiteral("Head："), QStringLiteral("EditHeadHTTP"), QStringLiteral("none"));
    p->addChoice(Http::Method, QStringLiteral("请求方法："), QStringLiteral("ComboBoxMethodHTTP"),
                 {QStringLiteral("get"), QStringLiteral("post")});
    p->addText(Http::Timeout, QStringLiteral("超时时间："), QStringLiteral("EditTimeoutHTTP"), QStringLiteral("60"));
    p->addText(Http::Url, QStringLiteral("URL："), QStringLiteral("EditUrlHTTP"), QStringLiteral("none"));
    return p;
}

TcpPanel::TcpPanel(QWidget* parent) : ProtocolPanel(QStringLiteral("PanelTCP"), parent)
{
    addText(Tcp::HeartbeatPacket, QStringLiteral("心跳包："), QStringLiteral("EditHartTCP"), QString());
    addInteger(Tcp::Heartbeat, QStringLiteral("心跳间隔："), QStringLiteral("EditHartStepTCP"), 10, 300, 10,
               QStringLiteral("10-300秒"));
    addText(Tcp::Host, QStringLiteral("域名："), QStringLiteral("EditAddrTCP"), ProtocolPanels::defaultServerAddress());
    addText(Tcp::Port, QStringLiteral("端口号："), QStringLiteral("EditPortTCP"), QStringLiteral("1811"));
    checkBox1_ =
        addCheck(Tcp::RegisterEnabled, QStringLiteral("注册包："), QStringLiteral("CheckBox1"), QStringLiteral("允许"));
    editRegPacket_ = addText(Tcp::RegisterPacket, QString(), QStringLiteral("EditREGPagTCP"), QStringLiteral("00"));
    editRegPacket_->setEnabled(false);
    // Only the user's click runs the rule; a restore sets box, text and enabling itself.
    connect(checkBox1_, &QCheckBox::clicked, this, &TcpPanel::CheckBox1Click);
}

void TcpPanel::CheckBox1Click()
{
    if (checkBox1_->isChecked()) {
        editRegPacket_->setEnabled(true);
        return;
    }
    editRegPacket_->setText(QStringLiteral("00"));
    editRegPacket_->setEnabled(false);
}

void TcpPanel::afterRestore()
{
    editRegPacket_->setEnabled(checkBox1_->isChecked());
}
