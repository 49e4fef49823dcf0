// SPDX-License-Identifier: MIT
#include "CliDeviceRun.h"

#include "CliInterrupts.h"

#include "device/SessionReport.h"

CliDeviceRun::CliDeviceRun(const CliLink& link, std::shared_ptr<StepReporter> reporter, QIODevice* transcriptEcho,
                           CliCommand::Done done)
    : m_link(link), m_reporter(std::move(reporter)), m_transcriptEcho(link.verbose() ? transcriptEcho : nullptr),
      m_done(std::move(done))
{
    m_session.setTiming(CliLink::timing());
    m_session.setConnection(link.kind());
    m_connectTimeout.setSingleShot(true);
    connect(&m_connectTimeout, &QTimer::timeout, this, [this] { onRelayFault(LinkFailure()); });
    if (!link.logPath().isEmpty() || m_transcriptEcho)
        connect(&m_session, &DeviceSession::transcriptLine, this, &CliDeviceRun::writeTranscript);
    connect(&m_session, &DeviceSession::finished, this, &CliDeviceRun::onFinished);
    connect(&m_session.relayConnection(), &RelayConnection::connected, this, &CliDeviceRun::onRelayConnected);
    connect(&m_session.relayConnection(), &DeviceConnection::faulted, this, &CliDeviceRun::onRelayFault);
    connect(&CliInterrupts::instance(), &CliInterrupts::interrupted, this, &CliDeviceRun::onInterrupted);
}

void CliDeviceRun::addStep(DeviceStep step, Start start, bool answerRequired)
{
    m_steps.append({step, std::move(start), answerRequired});
}

DeviceStep CliDeviceRun::currentStep() const
{
    return m_next >= 0 && m_next < m_steps.size() ? m_steps.at(m_next).step : DeviceStep::Connect;
}

void CliDeviceRun::start()
{
    QString error;
    m_reporter->started(DeviceStep::Connect);
    if (!m_link.logPath().isEmpty()) {
        m_log.setFileName(m_link.logPath());
        if (!m_log.open(QIODevice::WriteOnly | QIODevice::Append)) {
            fail(DeviceStep::Connect, ResultCode::TranscriptFailed,
                 tr("通讯记录文件 %1 打不开：%2").arg(m_link.logPath(), m_log.errorString()));
            return;
        }
    }
    if (m_link.kind() == ConnectionKind::Serial) {
        if (!m_link.loadLine(&error) || !m_session.serialConnection().open(m_link.line(), &error)) {
            fail(DeviceStep::Connect, ResultCode::NoConnection, error);
            return;
        }
        runNext();
        return;
    }
    RelayAddress address;
    if (!m_link.relayAddress(&address, &error) ||
        !m_session.connectRelay(address, m_link.id(), m_link.password(), &error)) {
        fail(DeviceStep::Connect, ResultCode::NoConnection, error);
        return;
    }
    m_connecting = true;
    m_connectTimeout.start(ConnectTimeoutMs);
}

void CliDeviceRun::onRelayConnected()
{
    if (!m_connecting)
        return;
    m_connecting = false;
    m_connectTimeout.stop();
    runNext();
}

void CliDeviceRun::onRelayFault(const LinkFailure& failure)
{
    if (!m_connecting)
        return;
    m_connecting = false;
    m_connectTimeout.stop();
    RelayAddress address;
    m_link.relayAddress(&address, nullptr);
    m_session.relayConnection().disconnectFromRelay();
    fail(DeviceStep::Connect, ResultCode::NoConnection,
         tr("中继服务器 %1 连接失败：%2")
             .arg(address.text(), failure.happened() ? SessionReport::linkFailure(failure) : tr("超时")));
}

void CliDeviceRun::runNext()
{
    ++m_next;
    if (m_next >= m_steps.size()) {
        finish(0);
        return;
    }
    const Step& step = m_steps.at(m_next);
    m_reporter->started(step.step);
    QString refusal;
    if (step.start(m_session, &refusal))
        return;
    // A connection that is no longer ready was lost between two steps; anything else is the session's check.
    QString notReady;
    const bool connectionGone = !m_session.busy() && !m_session.canStart(&notReady);
    fail(step.step, connectionGone ? ResultCode::LinkLost : ResultCode::RefusedByCheck, refusal);
}

void CliDeviceRun::onFinished(const ActionResult& result)
{
    if (m_finished || m_next < 0 || m_next >= m_steps.size())
        return;
    const Step& step = m_steps.at(m_next);
    // Before the first step is done on the relay connection, nothing shows that the relay took the login.
    const bool loginUnproven = m_next == 0;
    if (const std::optional<StepFailure> failure =
            classifyStep(step.step, result, step.answerRequired, loginUnproven)) {
        finish(m_reporter->failed(*failure));
        return;
    }
    m_reporter->succeeded(step.step, result);
    runNext();
}

void CliDeviceRun::onInterrupted()
{
    if (m_finished)
        return;
    ++m_interrupts;
    if (m_session.busy()) {
        // The first stops between two commands; a second one does not wait for the running attempt.
        if (m_interrupts == 1)
            m_session.cancel();
        else
            m_session.cancelNow();
        return;
    }
    if (m_idleInterruptExit >= 0) {
        finish(m_idleInterruptExit);
        return;
    }
    fail(currentStep(), ResultCode::Cancelled, SessionReport::stopped(), InterruptedExit);
}

void CliDeviceRun::writeTranscript(const TranscriptLine& line)
{
    const QByteArray bytes = line.saved().toUtf8() + '\n';
    if (m_log.isOpen()) {
        m_log.write(bytes);
        m_log.flush();
    }
    if (m_transcriptEcho)
        m_transcriptEcho->write(bytes);
}

void CliDeviceRun::fail(DeviceStep step, ResultCode reason, const QString& refusal, int code)
{
    StepFailure f;
    f.step = step;
    f.result.code = reason;
    f.result.connection = m_link.kind();
    if (reason != ResultCode::Cancelled)
        f.failedCommand = deviceStepName(step, m_link.kind() == ConnectionKind::Relay);
    f.refusal = refusal;
    f.exitCode = code;
    finish(m_reporter->failed(f));
}

void CliDeviceRun::finish(int code)
{
    if (m_finished)
        return;
    m_finished = true;
    m_connectTimeout.stop();
    m_log.close();
    // Told from the event loop: the caller may tear down what this run still stands on.
    const CliCommand::Done done = m_done;
    deleteLater();
    done(code);
}
