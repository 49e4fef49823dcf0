// SPDX-License-Identifier: MIT
#pragma once

#include "SecretFields.h"

#include "project/CommSettings.h"

#include <QByteArray>
#include <QList>

// The commands that set up the unit's cloud channel, built from the settings block as exact bytes:
// fixed ASCII pieces, texts as stored (code page 936, up to the NUL), fields joined by ",", "\r\n" at the end.

// The heartbeat the 组态云 channel command carries; the protocol's record keeps none.
constexpr int ScadaCloudHeartbeatSeconds = 20;

// "AT+CLRVAR?\r\n": opens every download.
QByteArray clearCommand();

// "AT+DSCADDRV2@" with the chosen protocol's fields; empty for a protocol outside 0..3 (no command exists).
// *secrets, when asked for, says where the secret fields (the MQTT password, the device key) stand in it.
QByteArray buildChannelCommand(const CommSettings& settings, QList<SecretSpan>* secrets = nullptr);

// Only MQTT and the 组态云 protocol have a device-ID command.
bool hasDeviceIdCommand(int protocol);

// "AT+DTUID@" with the MQTT client ID or the 组态云 device ID; empty for protocols without one.
QByteArray buildDeviceIdCommand(const CommSettings& settings, QList<SecretSpan>* secrets = nullptr);

// The text fields of protocol's record that go into its channel command, and the one that goes into its
// device-ID command (-1 when there is none), so that they can be checked before anything is sent.
QList<int> channelCommandFields(int protocol);
int deviceIdField(int protocol);
