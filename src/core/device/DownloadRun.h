// SPDX-License-Identifier: MIT
#pragma once

#include "DownloadPacing.h"
#include "link/ActionResult.h"
#include "link/CommandExchange.h"
#include "link/DeviceConnection.h"
#include "link/ExchangeTiming.h"
#include "link/SignalListeners.h"
#include "link/WaitTimer.h"
#include "protocol/DownloadPlan.h"

#include <QObject>

// Sends a plan's commands in order on one connection, each confirmed by "OK" (and refused by "ERROR") within three
// attempts; the first one that is not confirmed ends the run and no later command is sent. Runs as a state
// of its own: finished() reports the end.
class DownloadRun : public QObject
{
    Q_OBJECT
public:
    DownloadRun(DeviceConnection& connection, const ExchangeTiming& timing, QObject* parent = nullptr);

    // Returns at once. position() is emitted at every new position of the progress bar.
    void start(const DownloadPlan& plan, const DownloadPacing& pacing);
    // Stops between two commands: the command on its way keeps its running attempt, so the unit's answer
    // is read, and nothing more is sent; finished() then says Cancelled (or Ok when that was the last).
    void requestStop();
    // Stops at once, without finished().
    void abandon();
    // Commands confirmed so far (the index of the one now exchanged).
    int confirmed() const { return m_index; }
    // The exchange of the command now on its way: its sent() and received() are the transcript's.
    CommandExchange& exchange() { return m_exchange; }

signals:
    void position(int position);
    // The command at index was not confirmed in fast pacing: the rest of the run is classic.
    void fellBack(int index);
    void finished(const ActionResult& result);

protected:
    void connectNotify(const QMetaMethod& signal) override;

private:
    void sendCurrent();
    void onExchangeFinished(const ActionResult& exchange);
    void show(int at);
    void finish(ResultCode code, const ActionResult* last = nullptr);

    ConnectionKind m_connection;
    CommandExchange m_exchange;
    WaitTimer m_gap;
    SignalListeners m_positionListeners{QMetaMethod::fromSignal(&DownloadRun::position)}; // a window's progress bar
    DownloadPlan m_plan;
    Pacing m_pacing = Pacing::Classic;
    int m_gapMs = 0;
    int m_index = 0;
    int m_shown = 0;
    bool m_stopRequested = false;
};
