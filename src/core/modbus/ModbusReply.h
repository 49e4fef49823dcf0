// SPDX-License-Identifier: MIT
#pragma once

#include "ModbusRequest.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QtGlobal>

// What was wrong with a reply that is not one to the request.
enum class ReplyFault {
    None,
    Crc,           // the frame's CRC does not match
    Short,         // the line went quiet before the frame was whole
    WrongStation,  // a whole frame, from another station
    WrongFunction, // another function code than the request's (or one no reply carries)
    ByteCount,     // a read reply's byte count differs from what the request asked for
    Echo,          // a write reply that does not repeat the request's address and value or count
};

// A reply as far as it has arrived, checked against the request it answers.
struct ModbusReply
{
    enum class Kind {
        Incomplete, // more bytes are needed
        Normal,
        Exception,
        Bad, // see fault
    };
    Kind kind = Kind::Incomplete;
    ReplyFault fault = ReplyFault::None;
    quint8 exceptionCode = 0;
    // A read's registers, or its bits as 0 and 1, exactly as many as requested.
    QList<quint16> values;
    // The frame's bytes (known once it is whole, or where it went wrong).
    qsizetype length = 0;

    // Checks the bytes received since the request went out. Bytes behind a whole frame are not looked at.
    static ModbusReply check(const ModbusRequest& request, QByteArrayView bytes);
    // The verdict once no more bytes will come: an incomplete reply with some bytes is short.
    static ModbusReply checkFinal(const ModbusRequest& request, QByteArrayView bytes);

    // A slave's frames: a normal reply to the request with the given registers or bits, and an exception.
    static QByteArray normalFrame(const ModbusRequest& request, const QList<quint16>& values);
    static QByteArray exceptionFrame(const ModbusRequest& request, quint8 code);
};
