// SPDX-License-Identifier: MIT
#pragma once

#include "SettingsRecord.h"

#include <QtGlobal>

// Field indexes of the four protocol records, in page (and byte) order.
namespace Mqtt {
enum Field { Heartbeat, Host, Port, User, Password, SubscribeTopic, PublishTopic, ClientId, SubscribeReply };
const SettingsLayout& layout();
} // namespace Mqtt

namespace Tcp {
enum Field { HeartbeatPacket, Heartbeat, Host, Port, RegisterEnabled, RegisterPacket };
const SettingsLayout& layout();
} // namespace Tcp

// The 组态云 ("SCADA cloud") protocol: MQTT whose user name and topics come from a device ID. The JSON form, the
// command line and the files call it `zty`.
namespace ScadaCloud {
enum Field { Host, Port, DeviceId, DeviceKey };
const SettingsLayout& layout();
} // namespace ScadaCloud

namespace Http {
enum Field { Host, Port, Head, Method, Timeout, Url };
const SettingsLayout& layout();
} // namespace Http

// The project's settings block: the unit's serial line, three timings, the cloud protocol and the
// records of all four protocols (only the chosen one is stored in a project file).
struct CommSettings
{
    enum Protocol { ProtocolMqtt = 0, ProtocolTcp = 1, ProtocolScadaCloud = 2, ProtocolHttp = 3 };
    static constexpr int ProtocolCount = 4;

    quint16 serialCode = 0;
    quint16 uploadPeriod = 0;
    quint16 replyWait = 0;
    quint16 commandInterval = 0;
    quint16 protocol = 0;
    SettingsRecord mqtt{Mqtt::layout()};
    SettingsRecord tcp{Tcp::layout()};
    SettingsRecord scadaCloud{ScadaCloud::layout()};
    SettingsRecord http{Http::layout()};

    // The record of protocol p (0..3), or nullptr for any other value.
    SettingsRecord* record(int p);
    const SettingsRecord* record(int p) const;
    // Bytes a record of protocol p takes in a file: 670, 271, 260, 271, or 0.
    static int recordSize(int p);
    // The record's name in the JSON form and on the command line: "mqtt", "tcp", "zty", "http"; empty for a code
    // without a protocol.
    static QString protocolKey(int p);
    // The protocol box's items ("MQTT协议" …), which the JSON reader also accepts as names: the same in every
    // interface language. Empty for a code without a protocol.
    static QString protocolName(int p);
    // The same in the interface language, for messages and the window.
    static QString shownProtocolName(int p);
};
