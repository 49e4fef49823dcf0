// SPDX-License-Identifier: MIT
#pragma once

#include "device/UnitFacts.h"
#include "plc/PlcReading.h"
#include "project/Project.h"

#include <QDateTime>
#include <QString>

// What the commissioning report shows: who it is for (the site, the customer, the installer, blank to fill in
// by hand where not given), the project and its file, what is known of the unit and, when the table was read
// from the PLC at commissioning, those readings as found.
struct ReportInput
{
    Project project;
    QString projectPath;
    UnitFacts unit;
    // A pass over the project's table (the window's, or `plc read --json` read back); no readings: none.
    PlcPassResult plc;
    QDateTime generated = QDateTime::currentDateTime();
    QString site;
    QString customer;
    QString installer;
};
