// SPDX-License-Identifier: MIT
#include "CommSettings.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Describes the byte layout of the four cloud protocol records and maps a protocol code to its
// record, size, key and name. Each table row gives a key, a label, a start offset and a width, and
// a row starts where the one before it ends. The layout() functions join a table with its record
// key and total size, and CommSettings builds its records from them. The static lookups go through
// record(), so a code without a protocol ends in 0 or an empty string.
constexpr SettingsField mqttFields[] = {
    {"heartbeat", QT_TRANSLATE_NOOP("CommSettings", "心跳间隔"), 0, 10, false},
    {"host", QT_TRANSLATE_NOOP("CommSettings", "MQTT域名"), 10, 50, false},
    {"port", QT_TRANSLATE_NOOP("CommSettings", "MQTT端口号"), 60, 10, false},
    {"user", QT_TRANSLATE_NOOP("CommSettings", "MQTT用户名"), 70, 100, false},
    {"password", QT_TRANSLATE_NOOP("CommSettings", "MQTT密码"), 170, 100, false},
    {"subscribeTopic", QT_TRANSLATE_NOOP("CommSettings", "订阅消息主题"), 270, 100, false},
    {"publishTopic", QT_TRANSLATE_NOOP("CommSettings", "发布消息主题"), 370, 100, false},
    {"clientId", QT_TRANSLATE_NOOP("CommSettings", "客户ID"), 470, 100, false},
    {"subscribeReply", QT_TRANSLATE_NOOP("CommSettings", "订阅消息回复"), 570, 100, false},
};

// The one-byte registerEnabled at 170 makes registerPacket start at 171; changing a width moves
// every later offset and the size in layout().
constexpr SettingsField tcpFields[] = {
    {"heartbeatPacket", QT_TRANSLATE_NOOP("CommSettings", "心跳包"), 0, 100, false},
    {"heartbeat", QT_TRANSLATE_NOOP("CommSettings", "心跳间隔"), 100, 10, false},
    {"host", QT_TRANSLATE_NOOP("CommSettings", "域名"), 110, 50, false},
    {"port", QT_TRANSLATE_NOOP("CommSettings", "端口号"), 160, 10, false},
    {"registerEnabled", QT_TRANSLATE_NOOP("CommSettings", "允许"), 170, 1, true},
    {"registerPacket", QT_TRANSLATE_NOOP("CommSettings", "注册包"), 171, 100, false},
};

constexpr SettingsField scadaCloudFields[] = {
    {"host", QT_TRANSLATE_NOOP("CommSettings", "域名"), 0, 50, false},
    {"port", QT_TRANSLATE_NOOP("CommSettings", "端口号"), 50, 10, false},
    {"deviceId", QT_TRANSLATE_NOOP("CommSettings", "设备ID"), 60, 100, false},
    {"deviceKey", QT_TRANSLATE_NOOP("CommSettings", "设备密钥"), 160, 100, false},
};

constexpr SettingsField httpFields[] = {
    {"host", QT_TRANSLATE_NOOP("CommSettings", "域名"), 0, 50, false},
    {"port", QT_TRANSLATE_NOOP("CommSettings", "端口号"), 50, 10, false},
    {"head", QT_TRANSLATE_NOOP("CommSettings", "Head"), 60, 100, false},
    {"method", QT_TRANSLATE_NOOP("CommSettings", "请求方法"), 160, 1, true},
    {"timeout", QT_TRANSLATE_NOOP("CommSettings", "超时时间"), 161, 10, false},
    {"url", QT_TRANSLATE_NOOP("CommSettings", "URL"), 171, 100, false},
};

} // namespace

// The size is the end of the last field, 570 + 100 = 670, and must change along with the table.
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

const SettingsLayout& ScadaCloud::layout()
{
    static const SettingsLayout l{"zty", 260, scadaCloudFields};
    return l;
}

// The size, 171 + 100 = 271, equals that of the TCP record, so length alone cannot tell the two
// apart.
const SettingsLayout& Http::layout()
{
    static const SettingsLayout l{"http", 271, httpFields};
    return l;
}

// The pointer refers to a member of this object, so it must not outlive it.
SettingsRecord* CommSettings::record(int p)
{
    switch (p) {
    case ProtocolMqtt:
        return &mqtt;
    case ProtocolTcp:
        return &tcp;
    case ProtocolScadaCloud:
        return &scadaCloud;
    case ProtocolHttp:
        return &http;
    default:
        return nullptr;
    }
}

const SettingsRecord* CommSettings::record(int p) const
{
    // The non-const overload only picks a member's address and modifies nothing, so the cast also
    // holds for the const probe objects below.
    return const_cast<CommSettings*>(this)->record(p);
}

int CommSettings::recordSize(int p)
{
    // Sizes are the same for every instance, so one default-built object, created on first use,
    // answers all calls.
    static const CommSettings probe;
    const SettingsRecord* r = probe.record(p);
    return r ? r->layout().size : 0;
}

QString CommSettings::protocolKey(int p)
{
    static const CommSettings probe;
    const SettingsRecord* r = probe.record(p);
    return r ? QString::fromLatin1(r->layout().key) : QString();
}

namespace {

// Indexed by protocol code, so the order must follow the Protocol enum. The macro only marks the
// texts for translation and leaves them unchanged.
const char* const protocolNames[] = {
    QT_TRANSLATE_NOOP("CommSettings", "MQTT协议"), QT_TRANSLATE_NOOP("CommSettings", "TCP协议"),
    QT_TRANSLATE_NOOP("CommSettings", "组态云协议"), QT_TRANSLATE_NOOP("CommSettings", "HTTP协议")};

} // namespace

QString CommSettings::protocolName(int p)
{
    return p >= 0 && p < ProtocolCount ? QString::fromUtf8(protocolNames[p]) : QString();
}

QString CommSettings::shownProtocolName(int p)
{
    // Translation happens at each call, so the result follows the translators installed then; the
    // context must match the one in the table's macros.
    return p >= 0 && p < ProtocolCount ? QCoreApplication::translate("CommSettings", protocolNames[p]) : QString();
}
