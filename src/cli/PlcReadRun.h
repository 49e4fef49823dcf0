// SPDX-License-Identifier: MIT
#pragma once

#include "PlcPortRun.h"

#include "plc/PlcCheck.h"
#include "project/Project.h"

#include <QElapsedTimer>
#include <QTimer>

// `plc read`: one pass, or with watch passes one after the other (each starting intervalMs after the one
// before started, at once when a pass took longer), until count passes (0: until Ctrl+C). Exit 0 when every
// variable of the last pass was ok, 1 otherwise; Ctrl+C during the first pass stops it with exit 130.
class PlcReadRun : public PlcPortRun
{
    Q_OBJECT
public:
    struct Options
    {
        bool blocks = false;
        bool json = false;
        bool watch = false;
        int intervalMs = 0;
        int count = 0;
    };

    PlcReadRun(const Project& project, const Options& options, QIODevice& out, QIODevice& err, CliCommand::Done done);
    void start(const QString& portName, const LineSettings& line);

private:
    void startPass();
    void onFinished(const PlcPassResult& result);
    void interrupted() override;

    Project m_project;
    Options m_options;
    LineSettings m_line;
    PlcCheck m_check;
    QTimer m_beat;
    QElapsedTimer m_clock;
    int m_passes = 0;
    int m_lastExit = -1;
};
