// SPDX-License-Identifier: MIT
#pragma once

#include "CliCommand.h"
#include "CliReportParties.h"

#include "device/DownloadPacing.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QIODevice>
#include <QList>
#include <QString>

// The command line of `dtuconf-cli batch`.
struct BatchOptions
{
    Q_DECLARE_TR_FUNCTIONS(BatchOptions)
public:
    static constexpr int defaultJobs = 8;
    static constexpr int maximumJobs = 1000;

    QString manifest;
    int jobs = defaultJobs;
    QString reportPath; // empty: the report goes to stdout
    QString logDir;     // empty: no transcripts
    QString resumePath; // empty: every unit runs
    QString reportDir;  // empty: no commissioning reports; else DIR/unit.pdf for every unit configured
    // The header fields of every report: a batch's units are one site's.
    CliReportParties reportParties;
    DownloadPacing pacing;
    bool enterConfig = false;
    bool reboot = false;
    bool dryRun = false;
    bool force = false; // run units whose content the check before a download finds faults in

    // The options as the batch command declares them.
    static QList<QCommandLineOption> declared();
    // Reads a parsed command line into *options: 0, or the exit code after the reason went to err.
    static int read(const QCommandLineParser& parsed, const CliCommand& command, QIODevice& err, BatchOptions* options);
};
