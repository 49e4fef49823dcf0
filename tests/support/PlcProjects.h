// SPDX-License-Identifier: MIT
#pragma once

#include "project/ProjectLoader.h"

#include "DownloadFixtures.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

// Projects for the tests of the check against the PLC (the `plc` commands, the variable page): 9600 8 N 1,
// reply wait 100 ms, 10 ms between requests.
struct PlcProject
{
    Project project;

    PlcProject()
    {
        project.settings.serialCode = 0x0810;
        project.settings.replyWait = 100;
        project.settings.commandInterval = 10;
    }

    PlcProject& add(const QString& name, int station, int regType, int dataType, int address, int wordOrder = 0,
                    int decimals = 0, bool writable = false)
    {
        VariableRecord r = DownloadFixtures::record(regType, dataType, station, address, "B", wordOrder, decimals);
        r.setText(VariableRecord::Text::VarName, name, nullptr);
        r.writable = writable ? 1 : 0;
        project.table.slotForNew() = r;
        project.table.commitNew();
        return *this;
    }

    bool save(const QString& path) const { return saveProject(path, project, nullptr); }
};

// One line of JSON output as an object; empty when it is not JSON.
inline QJsonObject plcJson(const QByteArray& line)
{
    return QJsonDocument::fromJson(line).object();
}
