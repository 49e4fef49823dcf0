// SPDX-License-Identifier: MIT
#pragma once

#include "ReportTable.h"

#include "device/UnitFacts.h"
#include "project/Project.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The commissioning report an installer hands to the customer: who it is for (the site, the customer, the
// installer, blank to fill in by hand where not given), the project's name and file, the cloud settings with
// every secret masked, the serial line, the variable table as the list shows it and, when known, the unit's
// identity, its signal, the connection used and the last download's result; a place to sign at the end. Texts
// in the interface language.
struct ReportInput
{
    Project project;
    QString projectPath;
    UnitFacts unit;
    QDateTime generated = QDateTime::currentDateTime();
    QString site;
    QString customer;
    QString installer;
};

namespace CommissioningReport {

// The report's tables in their order, the variable table last.
QList<ReportTable> tables(const ReportInput& input);

// Writes the report as an A4 PDF with its fonts embedded, atomically: portrait when the variable table fits
// its width, else landscape. Needs a QGuiApplication (the CLI makes one on the offscreen platform); false with
// the reason otherwise or when the file cannot be written.
bool writePdf(const ReportInput& input, const QString& path, QString* error);

} // namespace CommissioningReport
