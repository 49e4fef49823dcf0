// SPDX-License-Identifier: MIT
#pragma once

#include "ReportInput.h"
#include "ReportTable.h"

#include <QList>

// The commissioning report's tables, worded in the interface language, each for its place on the page: the
// header block, the cloud settings beside the serial line, the unit, the variable table as the list shows it
// and the PLC's readings.
struct ReportTables
{
    ReportTable parties; // who the report is for, the project and its file
    ReportTable cloud;   // every secret masked
    ReportTable line;
    ReportTable unit;      // no rows: nothing known of the unit
    ReportTable variables; // the table as the list shows it
    ReportTable plc;       // no rows: no readings

    static ReportTables of(const ReportInput& input);
    // In their order on the pages, those without rows left out.
    QList<ReportTable> all() const;
};
