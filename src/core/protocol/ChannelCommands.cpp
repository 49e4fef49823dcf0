// SPDX-License-Identifier: MIT
#include "ChannelCommands.h"

#include "project/Secrets.h"

namespace {

// A command as it is put together, with the places of the secret fields it carries.
class CommandText
{
public:
    explicit CommandText(const QByteArray& head) : m_text(head) {}

    // Bytes appended this way are never recorded as secret; only field() does that, so a record's
    // text has to go through field() to be masked later.
    CommandText& operator<<(const QByteArray& bytes)
    {
        m_text += bytes;
        return *this;
    }

    // A field of the record, as stored; a secret one is marked where it lands.
    CommandText& field(const SettingsRecord& r, int f)
    {
        // The span is taken before the append, while m_text.size() is still the offset where the
        // field will start. With host "h", port "1883", user "u" and password "pw", the 18-byte
        // MQTT head grows to 27 bytes, so the password's span is {27, 2}. An empty secret leaves
        // no span.
        const QByteArray bytes = r.textBytes(f);
        if (Secrets::isSecretField(r, f) && !bytes.isEmpty())
            m_secrets.append({m_text.size(), bytes.size()});
        m_text += bytes;
        return *this;
    }

    // The command, with where its secret fields stand when asked for.
    QByteArray text(QList<SecretSpan>* secrets) const
    {
        // Assigning replaces whatever the list held, so a caller can pass the same list for one
        // command after another.
        if (secrets)
            *secrets = m_secrets;
        return m_text;
    }

private:
    QByteArray m_text;
    QList<SecretSpan> m_secrets;
};

QByteArray mqttCommand(const SettingsRecord& r, QList<SecretSpan>* secrets)
{
    using namespace Mqtt;
    CommandText c("AT+DSCADDRV2@mqtt,");
    // The order of this list is the order of the fields in the command. An empty field still gets
    // its comma, so the fields after it keep their places.
    for (int f : {Host, Port, User, Password, Heartbeat, SubscribeTopic, PublishTopic, SubscribeReply})
        c.field(r, f) << ",";
    return (c << "2,100\r\n").text(secrets);
}

QByteArray tcpCommand(const SettingsRecord& r, QList<SecretSpan>* secrets)
{
    using namespace Tcp;
    // The registration packet goes out whether or not "允许" is ticked; the unit decides what to do with it.
    CommandText c("AT+DSCADDRV2@tcp,");
    for (int f : {Host, Port, RegisterPacket, HeartbeatPacket, Heartbeat})
        c.field(r, f) << ",";
    return (c << "2\r\n").text(secrets);
}

QByteArray scadaCloudCommand(const SettingsRecord& r, QList<SecretSpan>* secrets)
{
    using namespace ScadaCloud;
    // An MQTT connection whose user name, heartbeat and topics derive from the device ID.
    const QByteArray id = r.textBytes(DeviceId);
    CommandText c("AT+DSCADDRV2@mqtt,");
    c.field(r, Host) << ",";
    c.field(r, Port) << ",";
    c.field(r, DeviceId) << ",";
    c.field(r, DeviceKey) << "," << QByteArray::number(ScadaCloudHeartbeatSeconds) << ",";
    c << "sys/device/" + id + "/write_variant,";
    c << "sys/device/" + id + "/variant_data,";
    c << "sys/device/" + id + "/write_variant_reply,2,100\r\n";
    return c.text(secrets);
}

QByteArray httpCommand(const SettingsRecord& r, QList<SecretSpan>* secrets)
{
    using namespace Http;
    CommandText c("AT+DSCADDRV2@http,");
    c.field(r, Host) << ",";
    c.field(r, Port) << ",";
    c.field(r, Head) << ",";
    // The method is a byte, not a text: 0 sends "get" and any other value "post". It can't bring
    // in a comma, so channelCommandFields leaves it out.
    c << (r.byteValue(Method) != 0 ? "post," : "get,");
    c.field(r, Timeout) << ",";
    c.field(r, Url) << ",2\r\n";
    return c.text(secrets);
}

} // namespace

QByteArray clearCommand()
{
    return QByteArrayLiteral("AT+CLRVAR?\r\n");
}

QByteArray buildChannelCommand(const CommSettings& settings, QList<SecretSpan>* secrets)
{
    // Clearing first means a protocol that falls to the default branch doesn't hand back spans
    // from an earlier command.
    if (secrets)
        secrets->clear();
    switch (settings.protocol) {
    case CommSettings::ProtocolMqtt:
        return mqttCommand(settings.mqtt, secrets);
    case CommSettings::ProtocolTcp:
        return tcpCommand(settings.tcp, secrets);
    case CommSettings::ProtocolScadaCloud:
        return scadaCloudCommand(settings.scadaCloud, secrets);
    case CommSettings::ProtocolHttp:
        return httpCommand(settings.http, secrets);
    default:
        return QByteArray();
    }
}

bool hasDeviceIdCommand(int protocol)
{
    // Must name the same protocols as deviceIdField, since buildDownloadPlan adds the device-ID
    // command on this answer alone.
    return protocol == CommSettings::ProtocolMqtt || protocol == CommSettings::ProtocolScadaCloud;
}

QByteArray buildDeviceIdCommand(const CommSettings& settings, QList<SecretSpan>* secrets)
{
    if (secrets)
        secrets->clear();
    const int field = deviceIdField(settings.protocol);
    // Returning here also keeps the record from being dereferenced for a protocol without an ID
    // field.
    if (field < 0)
        return QByteArray();
    CommandText c("AT+DTUID@");
    c.field(*settings.record(settings.protocol), field) << "\r\n";
    return c.text(secrets);
}

// Keep this in step with the builders above: checkChannel looks only at these fields and the
// device-ID field, so a text added to a builder but not here would go out unchecked.
QList<int> channelCommandFields(int protocol)
{
    switch (protocol) {
    case CommSettings::ProtocolMqtt:
        return {Mqtt::Host,      Mqtt::Port,           Mqtt::User,         Mqtt::Password,
                Mqtt::Heartbeat, Mqtt::SubscribeTopic, Mqtt::PublishTopic, Mqtt::SubscribeReply};
    case CommSettings::ProtocolTcp:
        return {Tcp::Host, Tcp::Port, Tcp::RegisterPacket, Tcp::HeartbeatPacket, Tcp::Heartbeat};
    case CommSettings::ProtocolScadaCloud:
        return {ScadaCloud::Host, ScadaCloud::Port, ScadaCloud::DeviceId, ScadaCloud::DeviceKey};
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
    case CommSettings::ProtocolScadaCloud:
        return ScadaCloud::DeviceId;
    default:
        // Field indexes are not negative, so callers test for a value below 0.
        return -1;
    }
}
