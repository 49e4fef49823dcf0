// SPDX-License-Identifier: MIT
#pragma once

#include "link/SerialConnection.h"
#include "modbus/RtuMaster.h"
#include "plc/PlcCheck.h"
#include "project/ProjectLoader.h"

#include "DownloadFixtures.h"
#include "DtusimProcess.h"
#include "TestFiles.h"

#include <QSignalSpy>
#include <QTemporaryDir>

// A project, dtusim's PLC answering it (or a map file), and the check on the PLC's port.
struct PlcTestBench
{
    QTemporaryDir dir;
    Project project;
    DtusimProcess sim;
    SerialConnection port;
    RtuMaster master{port};
    PlcCheck check{master};

    PlcTestBench()
    {
        project.settings.serialCode = 0x0810; // 9600 8 N 1
        project.settings.replyWait = 100;
        project.settings.commandInterval = 10;
    }

    void add(int station, int regType, int dataType, int address, int wordOrder = 0, int decimals = 0)
    {
        project.table.slotForNew() =
            DownloadFixtures::record(regType, dataType, station, address, "B", wordOrder, decimals, "v");
        project.table.commitNew();
    }

    // Starts dtusim --plc on the project (or on the map text when given) with the extra options, and opens
    // the port at the project's line.
    bool start(const QStringList& options = {}, const QByteArray& map = QByteArray())
    {
        QStringList args{QStringLiteral("--plc")};
        if (map.isEmpty()) {
            const QString path = dir.filePath(QStringLiteral("p.json"));
            if (!saveProject(path, project, nullptr))
                return false;
            args << QStringLiteral("--project") << path;
        } else {
            const QString path = dir.filePath(QStringLiteral("map.txt"));
            TestFiles::write(path, map);
            args << QStringLiteral("--map") << path;
        }
        if (!sim.start(args + options))
            return false;
        const LineSettings line = LineSettings::fromSerialCode(project.settings.serialCode);
        master.setLine(line);
        return port.open(SerialLine::forPlc(sim.ptyPath(), line), nullptr);
    }

    // One whole pass.
    PlcPassResult pass(bool blocks = false)
    {
        QSignalSpy finished(&check, &PlcCheck::finished);
        QString refusal;
        if (!check.start(project, blocks, &refusal) || !finished.wait(60000))
            return PlcPassResult{};
        return finished.first().first().value<PlcPassResult>();
    }
};

Q_DECLARE_METATYPE(PlcPassResult)
