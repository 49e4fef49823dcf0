// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QtGlobal>

// The function codes a master of this program sends: four reads, three writes.
namespace ModbusFunction {
constexpr quint8 ReadCoils = 1;
constexpr quint8 ReadDiscreteInputs = 2;
constexpr quint8 ReadHoldingRegisters = 3;
constexpr quint8 ReadInputRegisters = 4;
constexpr quint8 WriteSingleCoil = 5;
constexpr quint8 WriteSingleRegister = 6;
constexpr quint8 WriteMultipleRegisters = 16;
// The bit a reply's function code carries when it is an exception.
constexpr quint8 ExceptionFlag = 0x80;

constexpr int MaxReadRegisters = 125;
constexpr int MaxReadBits = 2000;
constexpr int MaxWriteRegisters = 123;

bool isRead(quint8 function);
// Functions 1 and 2.
bool readsBits(quint8 function);
} // namespace ModbusFunction

// One request: the station, the function, the first address, how many registers or bits, and for a write the
// values (a coil as 0xFF00 or 0x0000).
struct ModbusRequest
{
    quint8 station = 1;
    quint8 function = ModbusFunction::ReadHoldingRegisters;
    quint16 address = 0;
    quint16 count = 1;
    QList<quint16> values;

    static ModbusRequest read(int station, quint8 function, int address, int count);
    static ModbusRequest writeCoil(int station, int address, bool on);
    static ModbusRequest writeRegister(int station, int address, quint16 value);
    static ModbusRequest writeRegisters(int station, int address, const QList<quint16>& values);

    // The function code and its data, without station and CRC.
    QByteArray pdu() const;
    // The RTU frame: station, PDU, CRC.
    QByteArray frame() const;
    // The data bytes of a normal reply to this read (byte count field), 0 for a write.
    int replyDataBytes() const;

    // What a slave makes of a whole frame it received.
    enum class Parse {
        Ok,
        NotAFrame,       // too short, too long for its function or a wrong CRC: a slave stays silent
        UnknownFunction, // exception 1
        BadValue,        // a count out of range or a byte count that does not match: exception 3
    };
    static Parse parse(QByteArrayView frame, ModbusRequest* out);

    bool operator==(const ModbusRequest&) const = default;
};
