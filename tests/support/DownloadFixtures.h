// SPDX-License-Identifier: MIT
#pragma once

// Small projects for the command and download tests: one record builder and one settings block per
// protocol with every text field distinct, so a field in the wrong place shows in the bytes.

#include "link/ConnectionKind.h"
#include "project/CommSettings.h"
#include "project/VariableRecord.h"
#include "project/VariableTable.h"
#include "protocol/LineCommandValues.h"

#include <QByteArray>
#include <QtTest>

namespace DownloadFixtures {

inline VariableRecord record(int regType, int dataType, int station, int address, const QByteArray& bindName,
                             int wordOrder = 0, int decimals = 0, const QByteArray& varName = QByteArray())
{
    VariableRecord r{};
    r.setRegType(regType);
    r.setDataType(dataType);
    r.setStation(station);
    r.setAddress(quint16(address));
    r.setWordOrder(wordOrder);
    r.setDecimals(decimals);
    [&] {
        QVERIFY(r.setTextBytes(VariableRecord::Text::BindName, bindName));
        QVERIFY(r.setTextBytes(VariableRecord::Text::VarName, varName));
    }();
    return r;
}

// A linear scaling of [inMin, inMax] onto [outMin, outMax], the texts as the editor stores them.
inline void scaleLinearly(VariableRecord& r, const QByteArray& inMin, const QByteArray& inMax,
                          const QByteArray& outMin, const QByteArray& outMax)
{
    r.scaled = 1;
    QVERIFY(r.setTextBytes(VariableRecord::Text::InMinText, inMin));
    QVERIFY(r.setTextBytes(VariableRecord::Text::InMaxText, inMax));
    QVERIFY(r.setTextBytes(VariableRecord::Text::OutMinText, outMin));
    QVERIFY(r.setTextBytes(VariableRecord::Text::OutMaxText, outMax));
}

inline void setTexts(SettingsRecord& record, std::initializer_list<std::pair<int, QByteArray>> texts)
{
    for (const auto& [field, bytes] : texts)
        QVERIFY(record.setTextBytes(field, bytes));
}

// Every protocol record filled, `protocol` chosen; the serial line and timings are the page's defaults.
inline CommSettings settings(int protocol)
{
    CommSettings s;
    s.serialCode = 0x0810;
    s.uploadPeriod = 8;
    s.replyWait = 100;
    s.commandInterval = 200;
    s.protocol = quint16(protocol);
    setTexts(s.mqtt, {{Mqtt::Heartbeat, "300"},
                      {Mqtt::Host, "mq.example.net"},
                      {Mqtt::Port, "1811"},
                      {Mqtt::User, "user"},
                      {Mqtt::Password, "secret"},
                      {Mqtt::SubscribeTopic, "sub"},
                      {Mqtt::PublishTopic, "pub"},
                      {Mqtt::ClientId, "C42"},
                      {Mqtt::SubscribeReply, "none"}});
    setTexts(s.tcp, {{Tcp::HeartbeatPacket, "HB"},
                     {Tcp::Heartbeat, "10"},
                     {Tcp::Host, "tcp.example.net"},
                     {Tcp::Port, "1812"},
                     {Tcp::RegisterPacket, "00"}});
    setTexts(s.scadaCloud, {{ScadaCloud::Host, "zty.example.net"},
                            {ScadaCloud::Port, "1813"},
                            {ScadaCloud::DeviceId, "D7"},
                            {ScadaCloud::DeviceKey, "K9"}});
    setTexts(s.http, {{Http::Host, "http.example.net"},
                      {Http::Port, "1814"},
                      {Http::Head, "none"},
                      {Http::Timeout, "60"},
                      {Http::Url, "/up"}});
    s.http.setByteValue(Http::Method, 1);
    return s;
}

// The channel and device-ID commands of settings(protocol), as the unit must receive them.
inline QByteArray channelCommand(int protocol)
{
    switch (protocol) {
    case 0:
        return "AT+DSCADDRV2@mqtt,mq.example.net,1811,user,secret,300,sub,pub,none,2,100\r\n";
    case 1:
        return "AT+DSCADDRV2@tcp,tcp.example.net,1812,00,HB,10,2\r\n";
    case 2:
        return "AT+DSCADDRV2@mqtt,zty.example.net,1813,D7,K9,20,sys/device/D7/write_variant,"
               "sys/device/D7/variant_data,sys/device/D7/write_variant_reply,2,100\r\n";
    case 3:
        return "AT+DSCADDRV2@http,http.example.net,1814,none,post,60,/up,2\r\n";
    default:
        return QByteArray();
    }
}

inline QByteArray deviceIdCommand(int protocol)
{
    return protocol == 0 ? "AT+DTUID@C42\r\n" : protocol == 2 ? "AT+DTUID@D7\r\n" : QByteArray();
}

// n word records on station 1, addresses 0.., bind names V0.., variable names 变量0.. in code page 936.
inline void fillTable(VariableTable& table, int n)
{
    for (int i = 0; i < n; ++i) {
        table.slotForNew() =
            record(3, 2, 1, i, "V" + QByteArray::number(i), 0, 0, "\xB1\xE4\xC1\xBF" + QByteArray::number(i));
        QVERIFY(table.commitNew());
    }
}

} // namespace DownloadFixtures

Q_DECLARE_METATYPE(CommSettings)
Q_DECLARE_METATYPE(VariableRecord)
Q_DECLARE_METATYPE(LineCommandValues)
Q_DECLARE_METATYPE(ConnectionKind)
