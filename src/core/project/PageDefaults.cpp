// SPDX-License-Identifier: MIT
#include "PageDefaults.h"

#include "LineSettings.h"
#include "VariableRules.h"

namespace PageDefaults {

namespace {

// Stores each text under its field index. No error text is asked for and the result is not looked
// at, so a text that a field refuses would pass unnoticed here.
void fill(SettingsRecord& record, std::initializer_list<std::pair<int, const char*>> texts)
{
    for (const auto& [field, text] : texts)
        record.setText(field, QString::fromUtf8(text), nullptr);
}

} // namespace

QString serverAddress()
{
    return QStringLiteral("cloud.example.com");
}

// Every protocol's record is filled, not just the MQTT one that is chosen, so choosing another
// protocol later finds its entries already in place.
CommSettings settings()
{
    CommSettings s;
    // A default LineSettings supplies the serial code, so the line's defaults are kept in that
    // type alone.
    LineSettings().toSerialCode(&s.serialCode);
    s.uploadPeriod = 8;
    s.replyWait = 100;
    s.commandInterval = 200;
    s.protocol = CommSettings::ProtocolMqtt;
    const QByteArray address = serverAddress().toLatin1();
    fill(s.mqtt, {{Mqtt::Heartbeat, "300"},
                  {Mqtt::Port, "1811"},
                  {Mqtt::User, "user"},
                  {Mqtt::Password, "pass"},
                  {Mqtt::SubscribeTopic, "sub"},
                  {Mqtt::PublishTopic, "pub"},
                  {Mqtt::SubscribeReply, "none"}});
    fill(s.tcp, {{Tcp::Heartbeat, "10"}, {Tcp::Port, "1811"}, {Tcp::RegisterPacket, "00"}});
    fill(s.scadaCloud, {{ScadaCloud::Port, "1811"}, {ScadaCloud::DeviceId, "user"}, {ScadaCloud::DeviceKey, "pass"}});
    fill(s.http, {{Http::Port, "1811"}, {Http::Head, "none"}, {Http::Timeout, "60"}, {Http::Url, "none"}});
    s.mqtt.setTextBytes(Mqtt::Host, address);
    s.tcp.setTextBytes(Tcp::Host, address);
    s.scadaCloud.setTextBytes(ScadaCloud::Host, address);
    s.http.setTextBytes(Http::Host, address);
    return s;
}

Project newProject(int protocol)
{
    Project project;
    project.settings = settings();
    // Replaces the MQTT choice made by settings(), so it has to come after that assignment.
    project.settings.protocol = quint16(protocol);
    // The example is put in the new slot first and committed afterwards.
    project.table.slotForNew() = VariableRules::newDialogDefaults();
    project.table.commitNew();
    return project;
}

} // namespace PageDefaults
