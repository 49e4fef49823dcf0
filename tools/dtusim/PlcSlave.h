// SPDX-License-Identifier: MIT
#pragma once

#include "PlcMap.h"
#include "PlcOptions.h"

#include "modbus/ModbusRequest.h"

#include <QByteArray>

// The simulated PLC's answers, whatever carries the bytes: a request frame in, the reply frame out (empty
// when the PLC stays silent), after the faults of its options.
class PlcSlave
{
public:
    PlcSlave(const PlcOptions& options, PlcMap map) : m_options(options), m_map(std::move(map)) {}

    QByteArray answer(const QByteArray& frame);
    // How late the reply to a station comes.
    int delayMs(int station) const { return m_options.stationDelayMs.value(station, m_options.delayMs); }

private:
    QByteArray reply(const ModbusRequest& request);
    static bool covers(const ModbusRequest& request, const PlcOptions::At& at);

    const PlcOptions& m_options;
    PlcMap m_map;
};
