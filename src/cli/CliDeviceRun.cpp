// SPDX-License-Identifier: MIT
#include "CliDeviceRun.h"

#include "CliInterrupts.h"

#include "device/SessionReport.h"

// Drives one run from opening the connection to its exit code. start() opens the log, then the
// serial port or the relay; a serial port starts the steps at once, a relay only when it reports
// connected. Signals from the steps go to the reporter, and the code it returns for a failure
// becomes the exit code. Every ending, whether success, failure, timeout or interrupt, goes
// through finish(), which acts once.
CliDeviceRun::CliDeviceRun(const CliLink& link, std::shared_ptr<StepReporter> reporter, QIODevice* transcriptEcho,
                           CliCommand::Done done)
    : m_link(link), m_reporter(std::move(reporter)), m_transcriptEcho(link.verbose() ? transcriptEcho : nullptr),
      m_done(std::move(done))
{
    m_session.setTiming(CliLink::timing());
    m_session.setConnection(link.kind());
    m_connectTimeout.setSingleShot(true);
    // A timeout is passed on as an empty LinkFailure, which onRelayFault words as "超时".
    connect(&m_connectTimeout, &QTimer::timeout, this, [this] { onRelayFault(LinkFailure()); });
    if (!link.logPath().isEmpty() || m_transcriptEcho)
        connect(&m_session, &DeviceSession::transcriptLine, this, &CliDeviceRun::writeTranscript);
    // The connection is opened for this run: before the unit has answered, a relay that closes refused the login.
    m_steps.setLoginUnproven(true);
    connect(&m_steps, &DeviceSteps::stepStarted, this, [this](DeviceStep step) { m_reporter->started(step); });
    connect(&m_steps, &DeviceSteps::stepSucceeded, this,
            [this](DeviceStep step, const ActionResult& result) { m_reporter->succeeded(step, result); });
    connect(&m_steps, &DeviceSteps::failed, this,
            [this](const StepFailure& failure) { finish(m_reporter->failed(failure)); });
    connect(&m_steps, &DeviceSteps::finished, this, [this] { finish(0); });
    connect(&m_session.relayConnection(), &RelayConnection::connected, this, &CliDeviceRun::onRelayConnected);
    connect(&m_session.relayConnection(), &DeviceConnection::faulted, this, &CliDeviceRun::onRelayFault);
    connect(&CliInterrupts::instance(), &CliInterrupts::interrupted, this, &CliDeviceRun::onInterrupted);
}

void CliDeviceRun::start()
{
    QString error;
    m_reporter->started(DeviceStep::Connect);
    if (!m_link.logPath().isEmpty()) {
        m_log.setFileName(m_link.logPath());
        // Append keeps the transcripts of earlier runs in the same file.
        if (!m_log.open(QIODevice::WriteOnly | QIODevice::Append)) {
            failToConnect(ResultCode::TranscriptFailed,
                          tr("通讯记录文件 %1 打不开：%2").arg(m_link.logPath(), m_log.errorString()));
            return;
        }
    }
    if (m_link.kind() == ConnectionKind::Serial) {
        // The port is opened only if the line settings loaded; whichever call fails leaves its
        // reason in error.
        if (!m_link.loadLine(&error) || !m_session.serialConnection().open(m_link.line(), &error)) {
            failToConnect(ResultCode::NoConnection, error);
            return;
        }
        m_steps.start();
        return;
    }
    RelayAddress address;
    if (!m_link.relayAddress(&address, &error) ||
        !m_session.connectRelay(address, m_link.id(), m_link.password(), &error)) {
        failToConnect(ResultCode::NoConnection, error);
        return;
    }
    // From here the first of connected, fault or the 15-second timeout settles the attempt;
    // clearing this flag makes the later ones return at once.
    m_connecting = true;
    m_connectTimeout.start(ConnectTimeoutMs);
}

void CliDeviceRun::onRelayConnected()
{
    if (!m_connecting)
        return;
    m_connecting = false;
    m_connectTimeout.stop();
    m_steps.start();
}

void CliDeviceRun::onRelayFault(const LinkFailure& failure)
{
    // After the connection is up, a fault is not handled here: failToConnect would report it under
    // the wrong step.
    if (!m_connecting)
        return;
    // Cleared before disconnecting, so a fault raised by the disconnect itself returns at the
    // check above.
    m_connecting = false;
    m_connectTimeout.stop();
    RelayAddress address;
    m_link.relayAddress(&address, nullptr);
    m_session.relayConnection().disconnectFromRelay();
    failToConnect(ResultCode::NoConnection,
                  tr("中继服务器 %1 连接失败：%2")
                      .arg(address.text(), failure.happened() ? SessionReport::linkFailure(failure) : tr("超时")));
}

void CliDeviceRun::onInterrupted()
{
    // The object outlives finish() until the event loop deletes it, so an interrupt can still
    // arrive.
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
    // Comes after the busy check, so this exit code applies only between actions.
    if (m_idleInterruptExit >= 0) {
        finish(m_idleInterruptExit);
        return;
    }
    // Without running steps the connection is still being opened, so the stop is reported against
    // the Connect step.
    if (m_steps.running())
        m_steps.abort(ResultCode::Cancelled, SessionReport::stopped());
    else
        failToConnect(ResultCode::Cancelled, SessionReport::stopped());
}

void CliDeviceRun::writeTranscript(const TranscriptLine& line)
{
    const QByteArray bytes = line.saved().toUtf8() + '\n';
    if (m_log.isOpen()) {
        m_log.write(bytes);
        // Flushed line by line so that the file is current even if the process is killed.
        m_log.flush();
    }
    if (m_transcriptEcho)
        m_transcriptEcho->write(bytes);
}

void CliDeviceRun::failToConnect(ResultCode reason, const QString& refusal)
{
    finish(m_reporter->failed(StepFailure::refused(DeviceStep::Connect, reason, refusal, m_link.kind())));
}

void CliDeviceRun::finish(int code)
{
    // Several endings can follow one another, such as an abort and a late signal; only the first
    // reaches done.
    if (m_finished)
        return;
    m_finished = true;
    m_connectTimeout.stop();
    m_log.close();
    // Reported from the event loop: the caller may tear down what this run still stands on.
    const CliCommand::Done done = m_done;
    // Only schedules the deletion, so this object stays valid while done runs and the calling
    // slots return.
    deleteLater();
    done(code);
}
