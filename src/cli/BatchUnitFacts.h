// SPDX-License-Identifier: MIT
#pragma once

#include "BatchOutcome.h"
#include "CliReportParties.h"

#include "batch/FleetUnit.h"
#include "device/UnitFacts.h"
#include "link/ActionResult.h"

#include <QByteArray>
#include <QList>
#include <QString>

// What a batch learns of each unit beyond its result: the identity and signal columns of the report and, with
// --report-dir, the unit's commissioning report.
namespace BatchUnitFacts {

// The answer of a query (device information or signal), as the unit sent it: into the columns imei, iccid,
// firmware or rssiDbm, and into the unit's facts.
void noteAnswer(const QByteArray& command, const QByteArray& answer, BatchOutcome* outcome, UnitFacts* facts);

// DIR/unit.pdf, for a unit whose download was confirmed, with the batch's header fields; false with the reason.
bool writeReport(const QString& dir, const CliReportParties& parties, const FleetUnit& unit, const UnitFacts& facts,
                 QString* error);

} // namespace BatchUnitFacts
