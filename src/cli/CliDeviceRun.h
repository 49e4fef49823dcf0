// SPDX-License-Identifier: MIT
#pragma once

#include "CliCommand.h"
#include "CliLink.h"
#include "StepReporter.h"

#include "device/DeviceSession.h"
#include "device/DeviceSteps.h"

#include <QFile>
#include <QIODevice>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

// One device command of dtuconf-cli, or one unit of a batch, from the event loop: opens the connection of the link,
// runs its steps (DeviceSteps) one after the other on a device session, writes the transcript where the link says, and
// reports each step's end and every failure, as values, to its reporter. SIGINT or SIGTERM stops it as the
// window's stop button does (a second one at once), exit status 130.
class CliDeviceRun : public QObject
{
    Q_OBJECT
public:
    static constexpr int InterruptedExit = CliCommand::InterruptedExit;
    static constexpr int ConnectTimeoutMs = 15000;

    // transcriptEcho: where -v copies the transcript (stderr), or null.
    CliDeviceRun(const CliLink& link, std::shared_ptr<StepReporter> reporter, QIODevice* transcriptEcho,
                 CliCommand::Done done);

    DeviceSession& session() { return m_session; }
    // The steps to run once the connection is open, added before start() (or while they run).
    DeviceSteps& steps() { return m_steps; }
    // Opens the log and the connection, then runs the steps. Deletes itself once done has been called.
    void start();
    // An interrupt while no action runs ends the run with this exit code and no message (a watch ends so);
    // otherwise it is a stop: "已停止", exit 130. An interrupt during an action cancels it either way.
    void setIdleInterruptExit(int code) { m_idleInterruptExit = code; }
    // Ends the run with the reason, exit 1: for a step whose action starts later (after a wait) and is refused.
    void abort(const QString& reason) { m_steps.abort(ResultCode::RefusedByCheck, reason); }

private:
    void onRelayConnected();
    void onRelayFault(const LinkFailure& failure);
    void onInterrupted();
    void writeTranscript(const TranscriptLine& line);
    // The connection did not open: the refusal says why.
    void failToConnect(ResultCode reason, const QString& refusal);
    void finish(int code);

    CliLink m_link;
    std::shared_ptr<StepReporter> m_reporter;
    QIODevice* m_transcriptEcho;
    CliCommand::Done m_done;
    DeviceSession m_session;
    DeviceSteps m_steps{m_session};
    QFile m_log;
    QTimer m_connectTimeout;
    bool m_connecting = false;
    bool m_finished = false;
    int m_interrupts = 0;
    int m_idleInterruptExit = -1;
};
