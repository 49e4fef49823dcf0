// SPDX-License-Identifier: MIT
// The only source of the module dtuconf-report.so; everything else comes from the report layer's library.
#include "ReportApplication.h"
#include "ReportModule.h"

#include "ProductVersion.h"

extern "C" Q_DECL_EXPORT const ReportModule* dtuconfReportModule()
{
    static const QByteArray version = productVersion().toUtf8();
    static const ReportModule module{version.constData(), sizeof(ReportInput), ReportModuleRevision,
                                     &makeReportApplication, &CommissioningReport::writePdf};
    return &module;
}
