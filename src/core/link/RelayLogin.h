#pragma once

#include <QByteArray>
#include <QString>

// Packs a text of hex digits two to a byte, first digit in the high four bits. Stops at a single
// character left over at the end and at the first pair holding a non-hex character; at most
// maxBytes bytes are written.
QByteArray packHexPairs(const QString& text, int maxBytes = 100);

// The first bytes the relay expects: "FA" + ID + "A" + password, hex-packed. A login text longer than
// 200 characters does not fit the 100-byte packet and is refused (false, *error says so; the
// password itself never appears in it).
bool relayLoginPacket(const QString& id, const QString& password, QByteArray* packet, QString* error);

constexpr int RelayLoginPacketBytes = 100;
