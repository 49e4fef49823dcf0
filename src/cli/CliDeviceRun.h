// SPDX-License-Identifier: MIT
#pragma once

#include "CliCommand.h"
#include "CliLink.h"
#include "DeviceStep.h"
#include "StepFailure.h"

#include "device/DeviceSession.h"

#include <QFile>
#include <QIODevice>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

// One device command of dtuconf-cli, or one unit of a batch, from the event loop: opens the connection of the link,
// runs its steps one after the other on a device session, writes the transcript where the link says, and
// reports each step's end and every failure, as values, to its reporter. SIGINT or SIGTERM stops it as the
// window's stop button does (a second one at once), exit status 130.
class CliDeviceRun : public QObject
{
    Q_OBJECT
public:
    static constexpr int InterruptedExit = CliCommand::InterruptedExit;
    static constexpr int ConnectTimeoutMs = 15000;

    // Starts one action of the session on its connection; false with the session's refusal when it cannot start.
    using Start = std::function<bool(DeviceSession& session, QString* refusal)>;

    // transcriptEcho: where -v copies the transcript (stderr), or null.
    CliDeviceRun(const CliLink& link, std::shared_ptr<StepReporter> reporter, QIODevice* transcriptEcho,
                 CliCommand::Done done);

    DeviceSession& session() { return m_session; }
    // answerRequired: a query step without an answer fails (a restart's need not answer).
    void addStep(DeviceStep step, Start start, bool answerRequired = true);
    // Opens the log and the connection, then runs the steps. Deletes itself once done has been called.
    void start();
    // An interrupt while no action runs ends the run with this exit code and no message (a watch ends so);
    // otherwise it is a stop: "已停止", exit 130. An interrupt during an action cancels it either way.
    void setIdleInterruptExit(int code) { m_idleInterruptExit = code; }
    // Ends the run with the reason, exit 1: for a step whose action starts later (after a wait) and is refused.
    void abort(const QString& reason) { fail(currentStep(), ResultCode::RefusedByCheck, reason); }

private:
    struct Step
    {
        DeviceStep step;
        Start start;
        bool answerRequired;
    };

    void onRelayConnected();
    void onRelayFault(const LinkFailure& failure);
    void runNext();
    void onFinished(const ActionResult& result);
    void onInterrupted();
    void writeTranscript(const TranscriptLine& line);
    // A failure that no action's result words: the refusal says it.
    void fail(DeviceStep step, ResultCode reason, const QString& refusal, int code = 1);
    void finish(int code);
    DeviceStep currentStep() const;

    CliLink m_link;
    std::shared_ptr<StepReporter> m_reporter;
    QIODevice* m_transcriptEcho;
    CliCommand::Done m_done;
    DeviceSession m_session;
    QFile m_log;
    QTimer m_connectTimeout;
    QList<Step> m_steps;
    int m_next = -1; // the step running, -1 while the connection opens
    bool m_connecting = false;
    bool m_finished = false;
    int m_interrupts = 0;
    int m_idleInterruptExit = -1;
};
