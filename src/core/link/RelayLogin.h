// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// Packs a text of hex digits two to a byte, first digit in the high four bits. Stops at a single
// character left over at the end and at the first pair holding a non-hex character; at most
// maxBytes bytes are written.
QByteArray packHexPairs(const QString& text, int maxBytes = 100);

// Whether a remote ID and password can go into the login as the relay reads it: both given, hex digits only
// (anything else would cut the packet there) and a login text that fits the packet. An ID of any length is
// packed as it is: with an odd number of digits its last one shares a byte with the "A" that follows it.
// False with *error saying what is wrong; the password's characters never appear in it.
bool checkRelayCredentials(const QString& id, const QString& password, QString* error);

// The first bytes the relay expects: "FA" + ID + "A" + password, hex-packed. A login text longer than
// 200 characters does not fit the 100-byte packet and is refused (false, *error says so; the
// password itself never appears in it).
bool relayLoginPacket(const QString& id, const QString& password, QByteArray* packet, QString* error);

// The login text "FA" + ID + "A" + password has an odd length: its last digit is not sent.
bool relayLoginCut(const QString& id, const QString& password);

constexpr int RelayLoginPacketBytes = 100;
