// SPDX-License-Identifier: MIT
#pragma once

#include "project/Project.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

// The registers and bits the simulated PLC holds, by station and register type (0 0X, 1 1X, 2 3X, 3 4X).
class PlcMap
{
public:
    // Every variable of the project with its value by the rule dtusim --help lists.
    static PlcMap fromProject(const Project& project);
    // "STATION TYPE ADDRESS VALUE..." lines; false with the line at fault.
    static bool fromText(const QByteArray& text, PlcMap* map, QString* error);

    bool hasStation(int station) const { return m_stations.contains(station); }
    // False when an address of the range is not in the map.
    bool read(int station, int regType, int address, int count, QList<quint16>* values) const;
    bool write(int station, int regType, int address, const QList<quint16>& values);

private:
    static quint64 key(int station, int regType, int address)
    {
        return (quint64(station) << 24) | (quint64(regType) << 16) | quint64(address);
    }
    // A register already set keeps its value.
    void add(int station, int regType, int address, quint16 value);

    QHash<quint64, quint16> m_values;
    QSet<int> m_stations;
};
