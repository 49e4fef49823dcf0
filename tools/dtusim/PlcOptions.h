// SPDX-License-Identifier: MIT
#pragma once

#include "project/LineSettings.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// How the simulated PLC (dtusim --plc) behaves, from its command line.
struct PlcOptions
{
    struct At
    {
        int station = 0;
        int address = 0;
        int code = 2; // an exception's code
    };

    QString linkPath;
    QString projectPath;                  // the map from a project's variables, by the listed rule
    QString mapPath;                      // or from a map file
    QString logPath;                      // every request received, exact bytes
    std::optional<LineSettings> onlyLine; // answer only when the port is opened so
    int delayMs = 0;                      // every reply this late
    QMap<int, int> stationDelayMs;        // or one station's
    QList<At> exceptions;                 // a request that covers the address gets the exception
    QList<int> silentStations;
    QList<At> badCrc; // a reply to a request that covers the address gets a wrong CRC
    int timeoutSeconds = 0;

    // Whether the command line asks for the simulated PLC.
    static bool wanted(const QStringList& arguments);
    // False with a reason (or the help text) on bad input.
    static bool parse(const QStringList& arguments, PlcOptions* options, QString* error);
};
