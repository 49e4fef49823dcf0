// SPDX-License-Identifier: MIT
#pragma once

#include "BatchOptions.h"
#include "BatchOutcome.h"
#include "StepReporter.h"

#include "batch/FleetUnit.h"
#include "device/UnitFacts.h"

#include <QElapsedTimer>
#include <QObject>

// One unit of a batch, from the opening of its connection to its last step, on a device session of its own, with
// the steps every device command is built of: enter configuration mode (--enter-config), the download, the
// device information and signal queries, the restart (--reboot). The first step that fails ends the unit; an
// interrupt stops it as it stops `download`.
class BatchUnitJob : public QObject
{
    Q_OBJECT
public:
    // unit must outlive the job.
    BatchUnitJob(const FleetUnit& unit, const BatchOptions& options, const BatchOutcome& queued,
                 QObject* parent = nullptr);

    // Returns at once; finished() follows, from the event loop.
    void start();
    const FleetUnit& unit() const { return m_unit; }

    // The answer of a query as one line of the report: code page 936 shown as text, the blank lines and the
    // closing "OK" left out, nothing else altered (a query carries no secret for the unit to echo).
    static QString answerText(const QByteArray& answer);

signals:
    // The step now running, in the interface language, e.g. "下载配置", and the download's progress position.
    void stepChanged(const QString& step);
    void positionChanged(int position);
    void finished(const BatchOutcome& outcome);

private:
    class Reporter;

    void begin(DeviceStep step);
    void succeeded(DeviceStep step, const ActionResult& result);
    int failed(const StepFailure& failure);
    void onDone(int code);

    const FleetUnit& m_unit; // the batch's: a thousand copies of each project would cost tens of megabytes
    BatchOptions m_options;
    BatchOutcome m_outcome;
    QElapsedTimer m_clock;
    UnitFacts m_facts; // for the unit's commissioning report (--report-dir)
};
