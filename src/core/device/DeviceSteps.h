// SPDX-License-Identifier: MIT
#pragma once

#include "DeviceSession.h"
#include "DeviceStep.h"
#include "DownloadPacing.h"
#include "StepFailure.h"

#include "protocol/DownloadPlan.h"

#include <QList>
#include <QObject>

#include <functional>

// A job with a unit as steps run one after another on a device session: each step starts one action of the session
// (enter configuration mode, a download, a query), the next starts once the session reports that it ended well, and
// the first that fails ends the job. The command line's device commands, a batch's units and the window's 一键配置
// run their steps so. One pacing rule for every step: classic by default; with fast pacing the download confirms
// each command as soon as its "OK" is complete, and the acknowledgement of configuration mode and the queries end
// as soon as their answer is.
class DeviceSteps : public QObject
{
    Q_OBJECT
public:
    // Starts the step's action on the session; false with the session's refusal when it cannot start.
    using Start = std::function<bool(DeviceSession& session, QString* refusal)>;

    explicit DeviceSteps(DeviceSession& session, QObject* parent = nullptr);

    // The pacing of the steps added from now on.
    void setPacing(const DownloadPacing& pacing) { m_pacing = pacing; }
    void addEnterConfig();
    void addDownload(const DownloadPlan& plan);
    // Info, Signal or Reboot: sent once; Info and Signal must be answered.
    void addQuery(DeviceStep step);
    // answerRequired: a query step without an answer fails. A step may be added while the job runs (from
    // stepSucceeded): it runs after the others.
    void addStep(DeviceStep step, Start start, bool answerRequired = true);

    // The connection was opened just for this job: before the unit has answered anything, a relay connection that
    // closes is the relay refusing the login.
    void setLoginUnproven(bool unproven) { m_loginUnproven = unproven; }

    // Runs the first step; each step then reports stepStarted and stepSucceeded, and the job ends with finished()
    // or failed(), once (also from inside start() when the first step is refused at once).
    void start();
    bool running() const { return m_next >= 0 && !m_ended; }
    // The step running; Connect before the first.
    DeviceStep current() const;
    // Ends the job with a failure of the step running: for a step whose action starts later and is refused, or a
    // stop between two steps.
    void abort(ResultCode reason, const QString& refusal);
    // Stop: the action running is cancelled (a download between two commands), which ends the job; between two
    // steps (one that starts later) the job ends at once.
    void cancel();

signals:
    void stepStarted(DeviceStep step);
    void stepSucceeded(DeviceStep step, const ActionResult& result);
    void failed(const StepFailure& failure);
    void finished();

private:
    struct Step
    {
        DeviceStep step;
        Start start;
        bool answerRequired;
    };

    Pacing servicePacing() const { return m_pacing.fast ? Pacing::Fast : Pacing::Classic; }
    void runNext();
    void onFinished(const ActionResult& result);
    void fail(const StepFailure& failure);

    DeviceSession& m_session;
    DownloadPacing m_pacing;
    QList<Step> m_steps;
    int m_next = -1; // the step running, -1 before the first
    bool m_loginUnproven = false;
    bool m_ended = false;
};
