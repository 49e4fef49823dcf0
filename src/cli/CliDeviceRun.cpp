#include "CliDeviceRun.h"

#include "CliInterrupts.h"
#include "CliOutput.h"

#include "device/SessionReport.h"

CliDeviceRun::CliDeviceRun(const CliLink& link, QIODevice& out, QIODevice& err, CliCommand::Done done)
    : m_link(link), m_out(out), m_err(err), m_done(std::move(done))
{
    m_session.setTiming(CliLink::timing());
    m_session.setRoad(link.kind());
    m_connectTimeout.setSingleShot(true);
    connect(&m_connectTimeout, &QTimer::timeout, this, [this] { onRelayFault(QString()); });
    if (!link.logPath().isEmpty() || link.verbose())
        connect(&m_session, &DeviceSession::transcriptLine, this, &CliDeviceRun::writeTranscript);
    connect(&m_session, &DeviceSession::finished, this, &CliDeviceRun::onFinished);
    connect(&m_session.relayRoad(), &RelayRoad::connected, this, &CliDeviceRun::onRelayConnected);
    connect(&m_session.relayRoad(), &DeviceRoad::faulted, this, &CliDeviceRun::onRelayFault);
    connect(&CliInterrupts::instance(), &CliInterrupts::interrupted, this, &CliDeviceRun::onInterrupted);
}

CliDeviceRun* CliDeviceRun::forOptions(const QCommandLineParser& parsed, const CliCommand& command, QIODevice& out,
                                       QIODevice& err, const CliCommand::Done& done)
{
    CliLink link;
    if (const int code = link.read(parsed, command, err)) {
        done(code);
        return nullptr;
    }
    return new CliDeviceRun(link, out, err, done);
}

void CliDeviceRun::addStep(Step step, Report report)
{
    m_steps.append({std::move(step), std::move(report)});
}

void CliDeviceRun::start()
{
    QString error;
    if (!m_link.logPath().isEmpty()) {
        m_log.setFileName(m_link.logPath());
        if (!m_log.open(QIODevice::WriteOnly | QIODevice::Append)) {
            fail(tr("通讯记录文件 %1 打不开：%2").arg(m_link.logPath(), m_log.errorString()));
            return;
        }
    }
    if (m_link.kind() == Road::Serial) {
        if (!m_link.loadLine(&error) || !m_session.serialRoad().open(m_link.line(), &error)) {
            fail(error);
            return;
        }
        runNext();
        return;
    }
    RelayAddress address;
    if (!m_link.relayAddress(&address, &error) ||
        !m_session.connectRelay(address, m_link.id(), m_link.password(), &error)) {
        fail(error);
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

void CliDeviceRun::onRelayFault(const QString& message)
{
    if (!m_connecting)
        return;
    m_connecting = false;
    m_connectTimeout.stop();
    RelayAddress address;
    m_link.relayAddress(&address, nullptr);
    m_session.relayRoad().disconnectFromRelay();
    fail(tr("云服务器 %1 连接失败：%2").arg(address.text(), message.isEmpty() ? tr("超时") : message));
}

void CliDeviceRun::runNext()
{
    if (m_next >= m_steps.size()) {
        finish(0);
        return;
    }
    QString refusal;
    if (!m_steps.at(m_next).first(m_session, &refusal))
        fail(refusal);
}

void CliDeviceRun::onFinished(const SessionResult& result)
{
    if (m_finished)
        return;
    const int code = m_steps.at(m_next).second(result);
    ++m_next;
    if (code >= 0)
        finish(code);
    else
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
    fail(tr("已停止"), InterruptedExit);
}

void CliDeviceRun::writeTranscript(const QString& line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    if (m_log.isOpen()) {
        m_log.write(bytes);
        m_log.flush();
    }
    if (m_link.verbose())
        m_err.write(bytes);
}

int CliDeviceRun::fail(const QString& reason, int code)
{
    CliOutput::fail(m_err, reason, code);
    finish(code);
    return code;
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
