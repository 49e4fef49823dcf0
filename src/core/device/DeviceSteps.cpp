// SPDX-License-Identifier: MIT
#include "DeviceSteps.h"

#include "SessionReport.h"

DeviceSteps::DeviceSteps(DeviceSession& session, QObject* parent) : QObject(parent), m_session(session)
{
    connect(&m_session, &DeviceSession::finished, this, &DeviceSteps::onFinished);
}

void DeviceSteps::addEnterConfig()
{
    const Pacing pacing = servicePacing();
    addStep(DeviceStep::EnterConfig,
            [pacing](DeviceSession& session, QString* refusal) { return session.enterConfig(refusal, pacing); });
}

void DeviceSteps::addDownload(const DownloadPlan& plan)
{
    const DownloadPacing pacing = m_pacing;
    addStep(DeviceStep::Download, [plan, pacing](DeviceSession& session, QString* refusal) {
        return session.download(plan, pacing, refusal);
    });
}

void DeviceSteps::addQuery(DeviceStep step)
{
    const Pacing pacing = servicePacing();
    const QByteArray command = queryCommand(step);
    // The transcript names the command as the window's button does.
    const QString name = deviceStepName(step);
    addStep(
        step,
        [command, name, pacing](DeviceSession& session, QString* refusal) {
            return session.query(command, name, refusal, pacing);
        },
        step != DeviceStep::Reboot);
}

void DeviceSteps::addStep(DeviceStep step, Start start, bool answerRequired)
{
    m_steps.append({step, std::move(start), answerRequired});
}

DeviceStep DeviceSteps::current() const
{
    return m_next >= 0 && m_next < m_steps.size() ? m_steps.at(m_next).step : DeviceStep::Connect;
}

void DeviceSteps::start()
{
    if (m_next < 0)
        runNext();
}

void DeviceSteps::runNext()
{
    ++m_next;
    if (m_next >= m_steps.size()) {
        m_ended = true;
        emit finished();
        return;
    }
    const Step& step = m_steps.at(m_next);
    emit stepStarted(step.step);
    QString refusal;
    if (step.start(m_session, &refusal))
        return;
    // A connection that is no longer ready was lost between two steps; anything else is the session's check.
    const bool connectionGone = !m_session.busy() && !m_session.canStart(nullptr);
    abort(connectionGone ? ResultCode::LinkLost : ResultCode::RefusedByCheck, refusal);
}

void DeviceSteps::onFinished(const ActionResult& result)
{
    if (!running() || m_next >= m_steps.size())
        return;
    const Step& step = m_steps.at(m_next);
    // Before the first step is done on a connection just opened, nothing shows that the relay took the login.
    const bool loginUnproven = m_loginUnproven && m_next == 0;
    if (const std::optional<StepFailure> failure =
            classifyStep(step.step, result, step.answerRequired, loginUnproven)) {
        fail(*failure);
        return;
    }
    emit stepSucceeded(step.step, result);
    if (!m_ended)
        runNext();
}

void DeviceSteps::abort(ResultCode reason, const QString& refusal)
{
    if (m_ended)
        return;
    fail(StepFailure::refused(current(), reason, refusal, m_session.connection()));
}

void DeviceSteps::cancel()
{
    if (!running())
        return;
    // A stopped action ends its step as cancelled, and the job with it.
    if (m_session.busy())
        m_session.cancel();
    else
        abort(ResultCode::Cancelled, SessionReport::stopped());
}

void DeviceSteps::fail(const StepFailure& failure)
{
    m_ended = true;
    emit failed(failure);
}
