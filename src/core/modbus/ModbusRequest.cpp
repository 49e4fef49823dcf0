// SPDX-License-Identifier: MIT
#include "ModbusRequest.h"

#include "ModbusBytes.h"
#include "ModbusCrc.h"

namespace ModbusFunction {

bool isRead(quint8 function)
{
    // Relies on the read codes being consecutive, with no write code between the first and the
    // last.
    return function >= ReadCoils && function <= ReadInputRegisters;
}

bool readsBits(quint8 function)
{
    return function == ReadCoils || function == ReadDiscreteInputs;
}

} // namespace ModbusFunction

ModbusRequest ModbusRequest::read(int station, quint8 function, int address, int count)
{
    // The int arguments are narrowed unchecked, so staying in range is the caller's part: address
    // 65536 would become 0.
    return ModbusRequest{quint8(station), function, quint16(address), quint16(count), {}};
}

ModbusRequest ModbusRequest::writeCoil(int station, int address, bool on)
{
    return ModbusRequest{
        quint8(station), ModbusFunction::WriteSingleCoil, quint16(address), 1, {quint16(on ? 0xFF00 : 0x0000)}};
}

ModbusRequest ModbusRequest::writeRegister(int station, int address, quint16 value)
{
    return ModbusRequest{quint8(station), ModbusFunction::WriteSingleRegister, quint16(address), 1, {value}};
}

ModbusRequest ModbusRequest::writeRegisters(int station, int address, const QList<quint16>& values)
{
    // The count is taken from the list, so the two agree in the frame that pdu() builds.
    return ModbusRequest{quint8(station), ModbusFunction::WriteMultipleRegisters, quint16(address),
                         quint16(values.size()), values};
}

QByteArray ModbusRequest::pdu() const
{
    QByteArray bytes;
    bytes.append(char(function));
    ModbusBytes::appendWord(bytes, address);
    switch (function) {
    case ModbusFunction::WriteSingleCoil:
    case ModbusFunction::WriteSingleRegister:
        // value(0) yields 0 for an empty list, where at(0) would be out of range.
        ModbusBytes::appendWord(bytes, values.value(0));
        break;
    case ModbusFunction::WriteMultipleRegisters:
        ModbusBytes::appendWord(bytes, count);
        // The byte count has one byte on the line: 3 registers give 6.
        bytes.append(char(values.size() * 2));
        for (quint16 v : values)
            ModbusBytes::appendWord(bytes, v);
        break;
    default:
        // Reads end up here: after the address they carry only the count.
        ModbusBytes::appendWord(bytes, count);
        break;
    }
    return bytes;
}

QByteArray ModbusRequest::frame() const
{
    return ModbusCrc::appended(char(station) + pdu());
}

// The data length a normal read reply must announce, which ModbusReply compares with the byte it
// received: 10 coils need 2 bytes, 10 registers need 20.
int ModbusRequest::replyDataBytes() const
{
    if (!ModbusFunction::isRead(function))
        return 0;
    return ModbusFunction::readsBits(function) ? (count + 7) / 8 : count * 2;
}

ModbusRequest::Parse ModbusRequest::parse(QByteArrayView frame, ModbusRequest* out)
{
    // Station, function and CRC make 4 bytes, the least that can hold a function code to look at.
    if (frame.size() < 4 || !ModbusCrc::matches(frame))
        return Parse::NotAFrame;
    ModbusRequest r;
    r.station = quint8(frame.at(0));
    r.function = quint8(frame.at(1));
    const bool known = ModbusFunction::isRead(r.function) || r.function == ModbusFunction::WriteSingleCoil ||
                       r.function == ModbusFunction::WriteSingleRegister ||
                       r.function == ModbusFunction::WriteMultipleRegisters;
    // The station and function are handed out even so, enough for exceptionFrame() to build an
    // answer.
    if (!known) {
        *out = r;
        return Parse::UnknownFunction;
    }
    const qsizetype fixed = 8; // station, function, two words, CRC
    // Must come before the words are read: a shorter frame can have a matching CRC and yet lack
    // the second word.
    if (frame.size() < fixed)
        return Parse::NotAFrame;
    r.address = ModbusBytes::wordAt(frame, 2);
    const quint16 second = ModbusBytes::wordAt(frame, 4);
    *out = r;
    if (r.function == ModbusFunction::WriteSingleCoil || r.function == ModbusFunction::WriteSingleRegister) {
        if (frame.size() != fixed)
            return Parse::NotAFrame;
        out->values = {second};
        // The value is already in out when this is refused, so the caller sees what was sent.
        if (r.function == ModbusFunction::WriteSingleCoil && second != 0xFF00 && second != 0x0000)
            return Parse::BadValue;
        return Parse::Ok;
    }
    out->count = second;
    if (ModbusFunction::isRead(r.function)) {
        if (frame.size() != fixed)
            return Parse::NotAFrame;
        const int most =
            ModbusFunction::readsBits(r.function) ? ModbusFunction::MaxReadBits : ModbusFunction::MaxReadRegisters;
        // The frame itself is whole here; only the count is out of range, hence BadValue and not
        // NotAFrame.
        return second >= 1 && second <= most ? Parse::Ok : Parse::BadValue;
    }
    // With 9 bytes or more, position 6 is the byte count and not part of the CRC.
    if (frame.size() < fixed + 1)
        return Parse::NotAFrame;
    const int byteCount = quint8(frame.at(6));
    // Two registers announce 4 data bytes, so the frame must have exactly 13.
    if (frame.size() != fixed + 1 + byteCount)
        return Parse::NotAFrame;
    // The count and the byte count must agree before the loop, which reads by the count alone;
    // together with the length test this keeps it clear of the CRC.
    if (second < 1 || second > ModbusFunction::MaxWriteRegisters || byteCount != second * 2)
        return Parse::BadValue;
    for (int i = 0; i < second; ++i)
        out->values.append(ModbusBytes::wordAt(frame, 7 + 2 * i));
    return Parse::Ok;
}
