#include "CommSettings.h"

#include <QStringList>

namespace {

constexpr SettingsField mqttFields[] = {
    {"heartbeat", "心跳间隔", 0, 10, false},
    {"host", "MQTT域名", 10, 50, false},
    {"port", "MQTT端口号", 60, 10, false},
    {"user", "MQTT用户名", 70, 100, false},
    {"password", "MQTT密码", 170, 100, false},
    {"subscribeTopic", "订阅消息主题", 270, 100, false},
    {"publishTopic", "发布消息主题", 370, 100, false},
    {"clientId", "客户ID", 470, 100, false},
    {"subscribeReply", "订阅消息回复", 570, 100, false},
};

constexpr SettingsField tcpFields[] = {
    {"heartbeatPacket", "心跳包", 0, 100, false},
    {"heartbeat", "心跳间隔", 100, 10, false},
    {"host", "域名", 110, 50, false},
    {"port", "端口号", 160, 10, false},
    {"registerEnabled", "允许", 170, 1, true},
    {"registerPacket", "注册包", 171, 100, false},
};

constexpr SettingsField ztyFields[] = {
    {"host", "域名", 0, 50, false},
    {"port", "端口号", 50, 10, false},
    {"deviceId", "设备ID", 60, 100, false},
    {"deviceKey", "设备密钥", 160, 100, false},
};

constexpr SettingsField httpFields[] = {
    {"host", "域名", 0, 50, false},       {"port", "端口号", 50, 10, false},       {"head", "Head", 60, 100, false},
    {"method", "请求方法", 160, 1, true}, {"timeout", "超时时间", 161, 10, false}, {"url", "URL", 171, 100, false},
};

} // namespace

const SettingsLayout& Mqtt::layout()
{
    static const SettingsLayout l{"mqtt", 670, mqttFields};
    return l;
}

const SettingsLayout& Tcp::layout()
{
    static const SettingsLayout l{"tcp", 271, tcpFields};
    return l;
}

const SettingsLayout& Zty::layout()
{
    static const SettingsLayout l{"zty", 260, ztyFields};
    return l;
}

const SettingsLayout& Http::layout()
{
    static const SettingsLayout l{"http", 271, httpFields};
    return l;
}

SettingsRecord* CommSettings::record(int p)
{
    switch (p) {
    case ProtocolMqtt:
        return &mqtt;
    case ProtocolTcp:
        return &tcp;
    case ProtocolZty:
        return &zty;
    case ProtocolHttp:
        return &http;
    default:
        return nullptr;
    }
}

const SettingsRecord* CommSettings::record(int p) const
{
    return const_cast<CommSettings*>(this)->record(p);
}

int CommSettings::recordSize(int p)
{
    static const CommSettings probe;
    const SettingsRecord* r = probe.record(p);
    return r ? r->layout().size : 0;
}

QString CommSettings::protocolName(int p)
{
    static const QStringList names = {QStringLiteral("MQTT协议"), QStringLiteral("TCP协议"),
                                      QStringLiteral("组态云协议"), QStringLiteral("HTTP协议")};
    return p >= 0 && p < names.size() ? names.at(p) : QString();
}
