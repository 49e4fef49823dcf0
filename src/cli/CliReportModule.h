// SPDX-License-Identifier: MIT
#pragma once

#include "report/CommissioningReport.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

// The commissioning report as dtuconf-cli reaches it: through the module dtuconf-report.so, loaded only by the
// commands that write reports (`report`, `batch --report-dir`), so that every other command starts without
// Qt's GUI libraries. The module is looked for at one place only, fixed relative to the program's own file
// (as installed and as built), never at a place the environment or the command line names.
namespace CliReportModule {

// The module's path: beside the running program (its folder as the system reports it) unless a test has named
// the folder the program stands in (the build's src folder).
QString path();
void setProgramFolder(const QString& folder);

// Loads the module (once) and makes the application object a report needs: a QGuiApplication on the
// offscreen platform. Null when the module cannot be loaded; the reason is kept for writePdf.
std::unique_ptr<QCoreApplication> makeApplication(int& argc, char** argv);

// CommissioningReport::writePdf through the module, loaded if needed; false with the reason, also when the
// module cannot be loaded or belongs to another build.
bool writePdf(const ReportInput& input, const QString& path, QString* error);

} // namespace CliReportModule
