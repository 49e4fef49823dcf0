// SPDX-License-Identifier: MIT
#include "ModbusReply.h"

#include "ModbusBytes.h"
#include "ModbusCrc.h"

namespace {

// The length of the frame that starts with these bytes, from its function code; 0 while it cannot be known yet,
// -1 for a function code no reply carries.
qsizetype frameLength(QByteArrayView bytes)
{
    if (bytes.size() < 2)
        return 0;
    const quint8 function = quint8(bytes.at(1));
    // Station, function, exception code and two CRC bytes. The flag is tested first because a
    // flagged code would not be recognised as the read or write it refuses.
    if (function & ModbusFunction::ExceptionFlag)
        return 5;
    // The third byte counts the data bytes, so the length stays unknown until it arrives. Two
    // registers give a count of 4 and a frame of 9 bytes.
    if (ModbusFunction::isRead(function))
        return bytes.size() < 3 ? 0 : 5 + quint8(bytes.at(2));
    // Station, function, two words and the CRC, whatever the number of registers written.
    if (function == ModbusFunction::WriteSingleCoil || function == ModbusFunction::WriteSingleRegister ||
        function == ModbusFunction::WriteMultipleRegisters)
        return 8;
    return -1;
}

ModbusReply bad(ReplyFault fault, qsizetype length)
{
    ModbusReply reply;
    reply.kind = ModbusReply::Kind::Bad;
    reply.fault = fault;
    reply.length = length;
    return reply;
}

// Expects a whole frame whose CRC, station and function check() has already matched, so the fixed
// positions read here exist.
ModbusReply normal(const ModbusRequest& request, QByteArrayView frame)
{
    ModbusReply reply;
    reply.kind = ModbusReply::Kind::Normal;
    reply.length = frame.size();
    if (ModbusFunction::isRead(request.function)) {
        // Compared before the loop, which runs by the request's count: a frame with fewer data
        // bytes would be read past its end.
        if (quint8(frame.at(2)) != request.replyDataBytes())
            return bad(ReplyFault::ByteCount, frame.size());
        for (int i = 0; i < request.count; ++i) {
            // Bits are packed from the low end of each byte: bit 9 of a reply is bit 1 of frame
            // byte 4.
            if (ModbusFunction::readsBits(request.function))
                reply.values.append((quint8(frame.at(3 + i / 8)) >> (i % 8)) & 1);
            else
                reply.values.append(ModbusBytes::wordAt(frame, 3 + 2 * i));
        }
        return reply;
    }
    // Writing several registers is confirmed with their count, a single write with the value
    // itself, which for a coil is 0xFF00 or 0x0000.
    const quint16 second =
        request.function == ModbusFunction::WriteMultipleRegisters ? request.count : request.values.value(0);
    if (ModbusBytes::wordAt(frame, 2) != request.address || ModbusBytes::wordAt(frame, 4) != second)
        return bad(ReplyFault::Echo, frame.size());
    return reply;
}

} // namespace

ModbusReply ModbusReply::check(const ModbusRequest& request, QByteArrayView bytes)
{
    const qsizetype length = frameLength(bytes);
    // Without a known function code there is no frame length and so no CRC to test; all the bytes
    // received count as the bad reply.
    if (length < 0)
        return bad(ReplyFault::WrongFunction, bytes.size());
    if (length == 0 || bytes.size() < length)
        return ModbusReply{};
    const QByteArrayView frame = bytes.first(length);
    // The CRC comes before station and function, so a damaged byte is reported as Crc and not as a
    // reply from elsewhere.
    if (!ModbusCrc::matches(frame))
        return bad(ReplyFault::Crc, length);
    if (quint8(frame.at(0)) != request.station)
        return bad(ReplyFault::WrongStation, length);
    const quint8 function = quint8(frame.at(1));
    // The flag is masked off so that an exception to the request's own function passes, while one
    // to another function is refused.
    if ((function & ~ModbusFunction::ExceptionFlag) != request.function)
        return bad(ReplyFault::WrongFunction, length);
    if (function & ModbusFunction::ExceptionFlag) {
        ModbusReply reply;
        reply.kind = Kind::Exception;
        reply.exceptionCode = quint8(frame.at(2));
        reply.length = length;
        return reply;
    }
    return normal(request, frame);
}

ModbusReply ModbusReply::checkFinal(const ModbusRequest& request, QByteArrayView bytes)
{
    ModbusReply reply = check(request, bytes);
    // With no bytes at all the reply stays Incomplete, which lets the caller tell silence from a
    // reply that was cut off.
    if (reply.kind == Kind::Incomplete && !bytes.isEmpty())
        return bad(ReplyFault::Short, bytes.size());
    return reply;
}

QByteArray ModbusReply::normalFrame(const ModbusRequest& request, const QList<quint16>& values)
{
    QByteArray bytes;
    bytes.append(char(request.station));
    bytes.append(char(request.function));
    if (ModbusFunction::isRead(request.function)) {
        const bool bits = ModbusFunction::readsBits(request.function);
        // Bits round up to whole bytes, so 10 bits take 2. The zero fill lets the loop set only
        // the bits that are on and leaves the padding at 0.
        QByteArray data(bits ? (values.size() + 7) / 8 : values.size() * 2, '\0');
        for (int i = 0; i < values.size(); ++i) {
            if (bits && values.at(i))
                data[i / 8] = char(quint8(data.at(i / 8)) | (1 << (i % 8)));
            else if (!bits) {
                data[2 * i] = char(values.at(i) >> 8);
                data[2 * i + 1] = char(values.at(i) & 0xFF);
            }
        }
        // The count follows the values given, not request.count; if their byte lengths differ,
        // check() answers ByteCount.
        bytes.append(char(data.size()));
        bytes.append(data);
    } else {
        // A write's reply repeats the request's address and its value or count.
        bytes.append(request.pdu().mid(1, 4));
    }
    return ModbusCrc::appended(bytes);
}

QByteArray ModbusReply::exceptionFrame(const ModbusRequest& request, quint8 code)
{
    QByteArray bytes;
    bytes.append(char(request.station));
    bytes.append(char(request.function | ModbusFunction::ExceptionFlag));
    bytes.append(char(code));
    return ModbusCrc::appended(bytes);
}
