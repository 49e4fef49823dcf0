// SPDX-License-Identifier: MIT
#pragma once

#include "BatchOptions.h"
#include "BatchOutcome.h"
#include "BatchProgress.h"
#include "CliCommand.h"

#include "batch/FleetUnit.h"

#include <QElapsedTimer>
#include <QHash>
#include <QIODevice>
#include <QList>
#include <QObject>
#include <QSet>

class BatchUnitJob;

// A batch in one process and one event loop: up to --jobs units at once, each on a device session of its own,
// never two on one serial port; the units start in the manifest's order and one unit's failure never stops
// another. SIGINT or SIGTERM starts no further unit and stops the running ones as `download` stops (a second
// one at once); the report is written all the same. Exit status 0 only when every unit is done, 130 after
// an interrupt, else 1.
class BatchRun : public QObject
{
    Q_OBJECT
public:
    // done: the units an earlier report found done (--resume), by name; they are skipped when the plan's
    // fingerprint is the one the report holds, and run again otherwise.
    BatchRun(const QList<FleetUnit>& units, const QHash<QString, BatchOutcome>& done, const BatchOptions& options,
             QIODevice& out, QIODevice& err, CliCommand::Done finished);

    // Returns at once. Deletes itself once finished has been emitted.
    void start();

private:
    enum class State { Queued, Running, Ended };

    void fill();
    void startUnit(int index);
    void onUnitFinished(int index, const BatchOutcome& outcome);
    void onInterrupted();
    void end();
    bool writeReport(QString* error);
    QString summary() const;

    QList<FleetUnit> m_units;
    QList<BatchOutcome> m_outcomes;
    QList<State> m_states;
    BatchOptions m_options;
    QIODevice& m_out;
    QIODevice& m_err;
    CliCommand::Done m_finished;
    BatchProgress m_progress;
    QSet<QString> m_busyPorts;
    QHash<QString, QString> m_againWhy; // units done in the resumed report that run again, and why
    int m_running = 0;
    bool m_stopping = false;
    bool m_ended = false;
    QElapsedTimer m_clock;
};
