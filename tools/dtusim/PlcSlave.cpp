// SPDX-License-Identifier: MIT
#include "PlcSlave.h"

#include "modbus/ModbusReply.h"

namespace {

// The register type a function reads or writes (0 0X, 1 1X, 2 3X, 3 4X).
int regTypeOf(quint8 function)
{
    // Coil functions map to 0 and the two read-only areas to 1 and 2. Whatever remains, such as
    // holding register reads and function 16, falls to type 3.
    switch (function) {
    case ModbusFunction::ReadCoils:
    case ModbusFunction::WriteSingleCoil:
        return 0;
    case ModbusFunction::ReadDiscreteInputs:
        return 1;
    case ModbusFunction::ReadInputRegisters:
        return 2;
    default:
        return 3;
    }
}

} // namespace

bool PlcSlave::covers(const ModbusRequest& request, const PlcOptions::At& at)
{
    // Reads and function 16 span request.count registers, and other writes touch one address. A
    // read at address 10 with count 5 covers 10 to 14, so an entry at 15 does not match.
    const int count = ModbusFunction::isRead(request.function) || request.function == 16 ? request.count : 1;
    return at.station == request.station && at.address >= request.address && at.address < request.address + count;
}

QByteArray PlcSlave::answer(const QByteArray& frame)
{
    ModbusRequest request;
    const ModbusRequest::Parse parse = ModbusRequest::parse(frame, &request);
    // A frame that is not whole, a broadcast, a station the map does not hold: no reply, as on a real bus.
    if (parse == ModbusRequest::Parse::NotAFrame || request.station == 0 || !m_map.hasStation(request.station) ||
        m_options.silentStations.contains(request.station))
        return QByteArray();
    // This exception and the next return before the CRC loop, so badCrc entries never touch them.
    // Exceptions that come from reply() do pass through it.
    if (parse == ModbusRequest::Parse::UnknownFunction)
        return ModbusReply::exceptionFrame(request, 1);
    if (parse == ModbusRequest::Parse::BadValue)
        return ModbusReply::exceptionFrame(request, 3);
    QByteArray bytes = reply(request);
    // XOR with a nonzero constant always changes the last byte (0x00 becomes 0x5A), while the
    // length and the other bytes stay as they were.
    for (const PlcOptions::At& at : m_options.badCrc) {
        if (covers(request, at))
            bytes[bytes.size() - 1] = char(bytes.at(bytes.size() - 1) ^ 0x5A);
    }
    return bytes;
}

QByteArray PlcSlave::reply(const ModbusRequest& request)
{
    // Configured exceptions come before the map is touched, so a write they refuse changes no
    // register. The first matching entry gives the code.
    for (const PlcOptions::At& at : m_options.exceptions) {
        if (covers(request, at))
            return ModbusReply::exceptionFrame(request, quint8(at.code));
    }
    const int regType = regTypeOf(request.function);
    if (ModbusFunction::isRead(request.function)) {
        QList<quint16> values;
        if (!m_map.read(request.station, regType, request.address, request.count, &values))
            return ModbusReply::exceptionFrame(request, 2);
        return ModbusReply::normalFrame(request, values);
    }
    QList<quint16> values = request.values;
    // The map gets a coil as 0 or 1, so any nonzero request value is stored as 1.
    if (request.function == ModbusFunction::WriteSingleCoil)
        values = {quint16(request.values.value(0) ? 1 : 0)};
    if (!m_map.write(request.station, regType, request.address, values))
        return ModbusReply::exceptionFrame(request, 2);
    return ModbusReply::normalFrame(request, {});
}
