// SPDX-License-Identifier: MIT
#pragma once

#include "ReportInput.h"
#include "ReportTables.h"

#include <QString>

// The commissioning report an installer hands to the customer: who it is for, the project's name and file, the
// cloud settings with every secret masked, the serial line, the variable table as the list shows it and, when
// known, the unit's identity, its signal, the connection used, the last download's result and the values read
// from the PLC at commissioning; a place to sign at the end. Texts in the interface language.
namespace CommissioningReport {

// Writes the report as an A4 PDF with its fonts embedded, atomically: portrait when the variable table fits
// its width, else landscape. Needs a QGuiApplication (the CLI makes one on the offscreen platform); false with
// the reason otherwise or when the file cannot be written.
bool writePdf(const ReportInput& input, const QString& path, QString* error);

} // namespace CommissioningReport
