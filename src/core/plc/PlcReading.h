// SPDX-License-Identifier: MIT
#pragma once

#include "PlcValue.h"

#include "modbus/ModbusReply.h"
#include "project/LineSettings.h"

#include <QList>
#include <QString>

#include <optional>

// What a reading found, in the order a summary counts them.
enum class PlcStatus { Ok, Slow, NoAnswer, Exception, BadReply, ScalingInvalid };

// A hint is given only when what was read shows it.
struct PlcHint
{
    enum class Kind {
        SlowReply,       // station, replyMs, replyWaitMs, suggestedWaitMs
        AddressOffByOne, // address: the neighbour that reads
        OtherWordOrder,  // otherValue: the plausible float of the other order; wordOrder: that order
        StationSilent,   // station never answered while another did
        BadScaling,      // the scaling's fault, with the text that is not a number
        UnknownDataType, // dataType: the code, read as unsigned 16-bit
    };
    Kind kind = Kind::SlowReply;
    int station = 0;
    int address = 0;
    int replyMs = 0;
    int replyWaitMs = 0;
    int suggestedWaitMs = 0;
    int wordOrder = 0;
    int dataType = 0;
    double otherValue = 0;
    PlcValue::Scaling scaling = PlcValue::Scaling::Off;
    QString text;

    static PlcHint of(Kind kind)
    {
        PlcHint hint;
        hint.kind = kind;
        return hint;
    }
};

// One variable's reading.
struct PlcReading
{
    int slot = -1;
    PlcStatus status = PlcStatus::NoAnswer;
    quint8 exceptionCode = 0;            // Exception
    ReplyFault fault = ReplyFault::None; // BadReply
    QList<quint16> raw;                  // the registers or bits read
    PlcValue::Decoded decoded;           // when something was read
    int replyMs = -1;                    // -1: no reply
    QList<PlcHint> hints;
};

// One pass over the table.
struct PlcPassResult
{
    LineSettings line;
    int replyWaitMs = 0;
    int requests = 0;
    QList<PlcReading> readings; // slot order, one per variable
    bool noStationAnswered = false;
    // The port went away: the pass ended there, readings holds only what was read before.
    QString portLost;
    bool stopped = false;

    bool complete() const { return portLost.isEmpty() && !stopped; }
    // Every variable read as the unit will need it.
    bool allOk() const;
    int count(PlcStatus status) const;
};
