// SPDX-License-Identifier: MIT
#pragma once

#include "CliDeviceRun.h"
#include "StepReporter.h"

#include <QElapsedTimer>
#include <QIODevice>

#include <memory>

// `signal --watch`: the signal query again and again on one connection, one line per reading (or one JSON object a
// line), each reading starting `intervalMs` after the first one's beat (at once when the query took longer);
// ends after `count` readings (0: never) or at Ctrl+C, with exit 0. The run is made with this reporter, then
// begin() adds the first reading; each reading reported adds the next one as a step of its own.
class SignalWatchReporter : public StepReporter
{
public:
    SignalWatchReporter(int count, bool json, QIODevice& out, QIODevice& err)
        : m_count(count), m_json(json), m_out(out), m_err(err)
    {
    }

    void begin(CliDeviceRun& run, int intervalMs);
    void succeeded(DeviceStep step, const ActionResult& result) override;
    int failed(const StepFailure& failure) override;

private:
    void addReading();
    bool startReading(DeviceSession& session, QString* refusal);

    int m_count;
    bool m_json;
    QIODevice& m_out;
    QIODevice& m_err;
    CliDeviceRun* m_run = nullptr;
    int m_intervalMs = 0;
    int m_readings = 0;
    QElapsedTimer m_clock;
};
