// SPDX-License-Identifier: MIT
#pragma once

#include "device/UnitFacts.h"
#include "project/Project.h"

#include <QDateTime>
#include <QString>

// The commissioning report a customer keeps: the project's name and file, the cloud settings with every secret
// masked, the serial line, the variable table as the list shows it and, when known, the unit's identity, its
// signal and the last download's result. Texts in the interface language.
struct ReportInput
{
    Project project;
    QString projectPath;
    UnitFacts unit;
    QDateTime generated = QDateTime::currentDateTime();
};

namespace CommissioningReport {

// The report's text as the HTML a QTextDocument lays out: everything up to the variable table's heading. The
// table itself is drawn on the pages after it (VariableTablePainter).
QString html(const ReportInput& input);

// Writes the report as an A4 PDF with its fonts embedded, atomically. Needs a QGuiApplication (the CLI makes
// one on the offscreen platform); false with the reason otherwise or when the file cannot be written.
bool writePdf(const ReportInput& input, const QString& path, QString* error);

} // namespace CommissioningReport
