// SPDX-License-Identifier: MIT
#pragma once

#include "report/ReportInput.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QList>
#include <QString>

// Who a commissioning report is for, as `report` and `batch --report-dir` accept it: --site, --customer and
// --installer (a field not given is a blank line to fill in by hand).
struct CliReportParties
{
    Q_DECLARE_TR_FUNCTIONS(CliReportParties)
public:
    QString site;
    QString customer;
    QString installer;

    static QList<QCommandLineOption> options();
    static CliReportParties read(const QCommandLineParser& parsed);
    // Whether the command line gave any of the three.
    static bool anySet(const QCommandLineParser& parsed);

    void fill(ReportInput& input) const;
};
