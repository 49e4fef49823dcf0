// SPDX-License-Identifier: MIT
#pragma once

#include "PlcReadPlan.h"
#include "PlcReading.h"

#include "link/WaitTimer.h"
#include "modbus/RtuMaster.h"
#include "project/Project.h"

#include <QList>
#include <QObject>
#include <QString>

// One pass over a project's variables as the unit polls them: a read per variable (or per block) at the
// project's line, the command interval between two requests, each reply timed from the request and waited
// for up to max(1000 ms, 3 x the reply wait) so that a reply the unit would miss is seen. A block that gets an
// exception is read again variable by variable; an address that gets 非法数据地址 has its two neighbours read.
// Nothing is written and the project is not changed: the pass works on a copy of its table.
class PlcCheck : public QObject
{
    Q_OBJECT
public:
    // The master runs on the PLC's port, opened by the caller with the project's line.
    explicit PlcCheck(RtuMaster& master, QObject* parent = nullptr);

    // False with the reason when the pass cannot start (a variable without a read function, a pass running).
    bool start(const Project& project, bool blocks, QString* refusal);
    // Ends the pass at once; finished() reports it as stopped.
    void stop();
    bool running() const { return m_running; }

    static int replyDeadlineMs(int replyWaitMs);

signals:
    // A variable's reading as soon as its reply is in; the hints that need the whole pass come with finished().
    void readingReady(const PlcReading& reading);
    void progress(int done, int total);
    void finished(const PlcPassResult& result);

private:
    struct Step
    {
        PlcRead read;
        int neighbourOf = -1; // a neighbour read: the slot whose address got 非法数据地址
    };

    void sendNext();
    void onFinished(const RtuOutcome& outcome);
    void record(const Step& step, const RtuOutcome& outcome);
    void recordValues(const PlcRead& read, const RtuOutcome& outcome);
    void queueNeighbours();
    void end();

    RtuMaster& m_master;
    VariableTable m_table;
    int m_replyWaitMs = 0;
    int m_intervalMs = 0;
    QList<Step> m_steps;
    int m_next = 0;
    bool m_neighboursQueued = false;
    bool m_running = false;
    QList<bool> m_read; // by slot
    PlcPassResult m_result;
    WaitTimer m_pace;
};
