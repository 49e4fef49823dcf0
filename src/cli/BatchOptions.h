#pragma once

#include "device/DownloadPacing.h"

#include <QString>
#include <QStringList>

// The command line of `dtuconf-cli batch`.
struct BatchOptions
{
    static constexpr int defaultJobs = 8;
    static constexpr int maximumJobs = 1000;

    QString manifest;
    int jobs = defaultJobs;
    QString reportPath; // empty: the report goes to stdout
    QString logDir;     // empty: no transcripts
    QString resumePath; // empty: every unit runs
    DownloadPacing pacing;
    bool enterConfig = false;
    bool reboot = false;
    bool dryRun = false;
    bool force = false; // run units whose content the check before a download finds faults in

    static QString usage();
    // False with the reason (empty for a plain usage error).
    static bool parse(const QStringList& args, BatchOptions* options, QString* error);
};
