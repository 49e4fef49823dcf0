// SPDX-License-Identifier: MIT
#pragma once

#include "CommissioningReport.h"

#include <QCoreApplication>

#include <cstddef>
#include <memory>

// The report layer as dtuconf-cli loads it at run time (dtuconf-report.so, in the program's own library
// folder): the commands that write no report then start without Qt's GUI libraries, which took most of the
// program's start-up. The module and the program are built together from the same sources; the program
// refuses a module of another build, whose records may be laid out otherwise.
// What the table and ReportInput hold is numbered: raise it with every change of either, so that a module built
// from other sources of the same version is refused too (the first two members never move).
inline constexpr int ReportModuleRevision = 2;

struct ReportModule
{
    const char* version;   // productVersion() of the module's build
    std::size_t inputSize; // sizeof(ReportInput) as the module was built
    int revision;          // ReportModuleRevision of the module's build
    // A QGuiApplication on the offscreen platform (never a display), for a command that writes reports.
    std::unique_ptr<QCoreApplication> (*makeApplication)(int& argc, char** argv);
    bool (*writePdf)(const ReportInput& input, const QString& path, QString* error);
};

// The one symbol the module exports: a function without arguments that returns its ReportModule.
inline constexpr char ReportModuleEntry[] = "dtuconfReportModule";
using ReportModuleEntryFunction = const ReportModule* (*)();
