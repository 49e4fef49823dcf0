// SPDX-License-Identifier: MIT
#include "CliReportParties.h"

namespace {

// Carries the header texts of a report from the command line to a ReportInput: read() takes them,
// fill() copies them. The option names are held once here, so declaring and looking them up cannot
// drift apart.
const QString siteOption = QStringLiteral("site");
const QString customerOption = QStringLiteral("customer");
const QString installerOption = QStringLiteral("installer");

} // namespace

QList<QCommandLineOption> CliReportParties::options()
{
    return {QCommandLineOption(siteOption, tr("报告头的现场（不给时留空，可手写）"), tr("文字")),
            QCommandLineOption(customerOption, tr("报告头的客户"), tr("文字")),
            QCommandLineOption(installerOption, tr("报告头的安装人员"), tr("文字"))};
}

CliReportParties CliReportParties::read(const QCommandLineParser& parsed)
{
    // The values must follow the order of the struct's fields; all are strings, so a swap would
    // still compile.
    return {parsed.value(siteOption), parsed.value(customerOption), parsed.value(installerOption)};
}

bool CliReportParties::anySet(const QCommandLineParser& parsed)
{
    // An option given with an empty text counts as set as well.
    return parsed.isSet(siteOption) || parsed.isSet(customerOption) || parsed.isSet(installerOption);
}

void CliReportParties::fill(ReportInput& input) const
{
    input.site = site;
    input.customer = customer;
    input.installer = installer;
}
