#include "ChannelCommands.h"

namespace {

QByteArray mqttCommand(const SettingsRecord& r)
{
    using namespace Mqtt;
    QByteArray c = "AT+DSCADDRV2@mqtt,";
    for (int f : {Host, Port, User, Password, Heartbeat, SubscribeTopic, PublishTopic, SubscribeReply})
        c += r.textBytes(f) + ',';
    return c + "2,100\r\n";
}

QByteArray tcpCommand(const SettingsRecord& r)
{
    using namespace Tcp;
    // The registration packet goes out whether or not "允许" is ticked; the unit decides what to do with it.
    QByteArray c = "AT+DSCADDRV2@tcp,";
    for (int f : {Host, Port, RegisterPacket, HeartbeatPacket, Heartbeat})
        c += r.textBytes(f) + ',';
    return c + "2\r\n";
}

QByteArray ztyCommand(const SettingsRecord& r)
{
    using namespace Zty;
    // An MQTT connection whose user name, heartbeat and topics derive from the device ID.
    const QByteArray id = r.textBytes(DeviceId);
    QByteArray c = "AT+DSCADDRV2@mqtt,";
    c += r.textBytes(Host) + ',' + r.textBytes(Port) + ',' + id + ',' + r.textBytes(DeviceKey) + ',' +
         QByteArray::number(ZtyHeartbeatSeconds) + ',';
    c += "sys/device/" + id + "/write_variant,";
    c += "sys/device/" + id + "/variant_data,";
    c += "sys/device/" + id + "/write_variant_reply,2,100\r\n";
    return c;
}

QByteArray httpCommand(const SettingsRecord& r)
{
    using namespace Http;
    QByteArray c = "AT+DSCADDRV2@http,";
    c += r.textBytes(Host) + ',' + r.textBytes(Port) + ',' + r.textBytes(Head) + ',';
    c += r.byteValue(Method) != 0 ? "post," : "get,";
    c += r.textBytes(Timeout) + ',' + r.textBytes(Url) + ",2\r\n";
    return c;
}

} // namespace

QByteArray clearCommand()
{
    return QByteArrayLiteral("AT+CLRVAR?\r\n");
}

QByteArray buildChannelCommand(const CommSettings& settings)
{
    switch (settings.protocol) {
    case CommSettings::ProtocolMqtt:
        return mqttCommand(settings.mqtt);
    case CommSettings::ProtocolTcp:
        return tcpCommand(settings.tcp);
    case CommSettings::ProtocolZty:
        return ztyCommand(settings.zty);
    case CommSettings::ProtocolHttp:
        return httpCommand(settings.http);
    default:
        return QByteArray();
    }
}

bool hasDeviceIdCommand(int protocol)
{
    return protocol == CommSettings::ProtocolMqtt || protocol == CommSettings::ProtocolZty;
}

QByteArray buildDeviceIdCommand(const CommSettings& settings)
{
    const int field = deviceIdField(settings.protocol);
    if (field < 0)
        return QByteArray();
    return "AT+DTUID@" + settings.record(settings.protocol)->textBytes(field) + "\r\n";
}

QList<int> channelCommandFields(int protocol)
{
    switch (protocol) {
    case CommSettings::ProtocolMqtt:
        return {Mqtt::Host,      Mqtt::Port,           Mqtt::User,         Mqtt::Password,
                Mqtt::Heartbeat, Mqtt::SubscribeTopic, Mqtt::PublishTopic, Mqtt::SubscribeReply};
    case CommSettings::ProtocolTcp:
        return {Tcp::Host, Tcp::Port, Tcp::RegisterPacket, Tcp::HeartbeatPacket, Tcp::Heartbeat};
    case CommSettings::ProtocolZty:
        return {Zty::Host, Zty::Port, Zty::DeviceId, Zty::DeviceKey};
    case CommSettings::ProtocolHttp:
        return {Http::Host, Http::Port, Http::Head, Http::Timeout, Http::Url};
    default:
        return {};
    }
}

int deviceIdField(int protocol)
{
    switch (protocol) {
    case CommSettings::ProtocolMqtt:
        return Mqtt::ClientId;
    case CommSettings::ProtocolZty:
        return Zty::DeviceId;
    default:
        return -1;
    }
}
