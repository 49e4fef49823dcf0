// SPDX-License-Identifier: MIT
#include "DeviceSession.h"

#include "DownloadRun.h"
#include "SessionReport.h"

#include "link/CommandExchange.h"
#include "link/OneShotQuery.h"
#include "link/RelayLogin.h"
#include "protocol/ServiceCommands.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMetaMethod>

namespace {

// The context of this file's texts in the translation catalogue.
struct DeviceSessionText
{
    Q_DECLARE_TR_FUNCTIONS(DeviceSession)
};

} // namespace

namespace {

QString connectionName(ConnectionKind connection)
{
    return connection == ConnectionKind::Serial ? DeviceSessionText::tr("串口") : DeviceSessionText::tr("中继服务器");
}

QString attemptText(int attempt)
{
    return DeviceSessionText::tr("第%1次").arg(attempt);
}

// The transcript's fixed name of a query: what it asks, not the words the caller labels it with.
QString queryStep(const QByteArray& command)
{
    if (command == ServiceCommands::InfoCommand)
        return QStringLiteral("info");
    if (command == ServiceCommands::SignalCommand)
        return QStringLiteral("signal");
    if (command == ServiceCommands::RebootCommand)
        return QStringLiteral("reboot");
    return QStringLiteral("query");
}

// The end line's data: the result's code, and for a download how many of its commands the unit confirmed.
QByteArray endData(const ActionResult& result)
{
    QByteArray data = resultCodeName(result.code).toLatin1();
    if (result.action == ActionResult::Action::Download)
        data += ',' + QByteArray::number(result.confirmed) + '/' + QByteArray::number(result.total);
    return data;
}

QByteArray faultData(const LinkFailure& failure)
{
    switch (failure.kind) {
    case LinkFailure::Kind::PortLost:
        return "port-lost";
    case LinkFailure::Kind::LoginRefused:
        return "login-refused";
    case LinkFailure::Kind::SocketError:
    case LinkFailure::Kind::None:
        break;
    }
    return "socket-error";
}

} // namespace

DeviceSession::DeviceSession(QObject* parent) : QObject(parent)
{
    connect(&m_serial, &DeviceConnection::faulted, this,
            [this](const LinkFailure& failure) { onConnectionFault(ConnectionKind::Serial, failure); });
    connect(&m_relay, &DeviceConnection::faulted, this,
            [this](const LinkFailure& failure) { onConnectionFault(ConnectionKind::Relay, failure); });
    connect(&m_serial, &DeviceConnection::readyChanged, this,
            [this](bool ready) { onConnectionReady(ConnectionKind::Serial, ready); });
    connect(&m_relay, &DeviceConnection::readyChanged, this,
            [this](bool ready) { onConnectionReady(ConnectionKind::Relay, ready); });
    connect(&m_relay, &RelayConnection::loginSent, this, &DeviceSession::onLoginSent);
}

DeviceSession::~DeviceSession()
{
    // Nothing may report into a caller that is going away with this session.
    blockSignals(true);
    dropAction();
}

void DeviceSession::connectNotify(const QMetaMethod& signal)
{
    // transcribing() asks this listener record, so a transcript connected in the middle of an
    // action starts with the next line that is logged.
    m_transcriptListeners.connected(signal);
}

QString DeviceSession::busyMessage()
{
    return DeviceSessionText::tr("设备正忙，请等待当前操作完成后再试！");
}

DeviceConnection& DeviceSession::connectionOf(ConnectionKind connection)
{
    return connection == ConnectionKind::Serial ? static_cast<DeviceConnection&>(m_serial) : m_relay;
}

bool DeviceSession::connectRelay(const RelayAddress& address, const QString& id, const QString& password,
                                 QString* error)
{
    // Set before connectTo(), because the loginSent handler reads it to decide whether the
    // transcript line mentions the digit left out.
    m_loginCut = relayLoginCut(id, password);
    return m_relay.connectTo(address, id, password, error);
}

bool DeviceSession::canStart(QString* refusal) const
{
    if (m_busy) {
        if (refusal)
            *refusal = busyMessage();
        return false;
    }
    return requireReadyConnection(
        m_connection == ConnectionKind::Serial ? static_cast<const DeviceConnection&>(m_serial) : m_relay, refusal);
}

// The login carries the remote ID and password: only that it went out is logged, never its bytes.
void DeviceSession::onLoginSent(int bytes)
{
    if (!transcribing())
        return;
    logOn(ConnectionKind::Relay, TranscriptLine::Event::Login, QString(),
          DeviceSessionText::tr("登录 发送 %1（%2 字节）").arg(RedactedText::mask()).arg(bytes));
    // How the login is packed is no fault: said once, for the first login it applies to.
    if (m_loginCut && !m_loginNoted) {
        m_loginNoted = true;
        logOn(ConnectionKind::Relay, TranscriptLine::Event::Note, QString(),
              DeviceSessionText::tr("说明：登录包把登录文本每两位打包成一个字节，登录文本为奇数位时最后一位不发送，"
                                    "这是登录包的格式，不是故障。"));
    }
}

bool DeviceSession::begin(ActionResult::Action action, const StepName& step, const QString& title, QString* refusal)
{
    if (!canStart(refusal))
        return false;
    m_busy = true;
    m_action = action;
    m_actionStep = step;
    m_actionConnection = m_connection;
    m_rxStep = StepName();
    m_rxAttempt = 0;
    emit busyChanged(true);
    log(TranscriptLine::Event::Start, step.name, DeviceSessionText::tr("开始") + QLatin1Char(' ') + title);
    return true;
}

bool DeviceSession::enterConfig(QString* refusal, Pacing pacing)
{
    const StepName step{QStringLiteral("enter-config"), DeviceSessionText::tr("进入配置")};
    if (!begin(ActionResult::Action::EnterConfig, step, step.words, refusal))
        return false;
    m_step = step;
    m_exchange = new CommandExchange(connectionOf(m_actionConnection), m_timing, this);
    connect(m_exchange, &CommandExchange::sent, this,
            [this](const QByteArray& bytes, int attempt) { logSent(m_step, attempt, bytes); });
    connect(m_exchange, &CommandExchange::received, this,
            [this](const QByteArray& bytes, int attempt) { logReceived(m_step, attempt, bytes); });
    connect(m_exchange, &CommandExchange::finished, this, &DeviceSession::onExchangeFinished);
    m_exchange->start(ServiceCommands::EnterConfigCommand, ServiceCommands::EnterConfigAck, QByteArray(), pacing);
    return true;
}

bool DeviceSession::query(const QByteArray& command, const QString& name, QString* refusal, Pacing pacing)
{
    const StepName step{queryStep(command), name};
    if (!begin(ActionResult::Action::Query, step, name, refusal))
        return false;
    m_step = step;
    m_query = new OneShotQuery(connectionOf(m_actionConnection), m_timing, this);
    connect(m_query, &OneShotQuery::sent, this, [this](const QByteArray& bytes) { logSent(m_step, 1, bytes); });
    connect(m_query, &OneShotQuery::received, this, [this](const QByteArray& bytes) { logReceived(m_step, 1, bytes); });
    connect(m_query, &OneShotQuery::finished, this, &DeviceSession::onQueryFinished);
    m_query->start(command, pacing);
    return true;
}

bool DeviceSession::download(const DownloadPlan& plan, const DownloadPacing& pacing, QString* refusal)
{
    const QString pace = pacing.fast ? DeviceSessionText::tr("快速节奏，命令间隔 %1 ms").arg(pacing.gapMs)
                                     : DeviceSessionText::tr("经典节奏");
    if (plan.connection != m_connection && !m_busy) {
        if (refusal)
            *refusal = DeviceSessionText::tr("这份下载计划是为%1编排的，不能经%2发送。")
                           .arg(connectionName(plan.connection), connectionName(m_connection));
        return false;
    }
    const int planSize = int(plan.commands.size());
    if (!begin(ActionResult::Action::Download, {QStringLiteral("download"), QString()},
               DeviceSessionText::tr("下载配置：%1 条命令，%2").arg(planSize).arg(pace), refusal))
        return false;
    // Only once it runs: a refused plan must not renumber the transcript of the download that is running.
    m_plan = plan;
    m_download = new DownloadRun(connectionOf(m_actionConnection), m_timing, this);
    // Only for a listener, which connects before the download: a batch moves a thousand positions at once.
    static const QMetaMethod progressSignal = QMetaMethod::fromSignal(&DeviceSession::progress);
    if (isSignalConnected(progressSignal))
        connect(m_download, &DownloadRun::position, this, &DeviceSession::progress);
    DownloadRun* run = m_download;
    // Only a listener makes the transcript, which follows every command as it goes: a batch without transcripts
    // runs a thousand downloads at once. The result's last answer is masked by the failed command's fields in
    // either case (onDownloadFinished).
    if (transcribing()) {
        connect(&run->exchange(), &CommandExchange::sent, this, [this, run](const QByteArray& bytes, int attempt) {
            const int index = run->confirmed();
            logSent(stepOf(index), attempt, bytes, m_plan.commands.value(index).secrets);
        });
        connect(&run->exchange(), &CommandExchange::received, this, [this, run](const QByteArray& bytes, int attempt) {
            logReceived(stepOf(run->confirmed()), attempt, bytes);
        });
    }
    connect(m_download, &DownloadRun::fellBack, this, [this](int index) {
        const StepName step = stepOf(index);
        log(TranscriptLine::Event::FellBack, step.name,
            step.words + QLatin1Char(' ') +
                DeviceSessionText::tr("快速节奏下未得到确认，本次下载余下的命令改用经典节奏"));
    });
    connect(m_download, &DownloadRun::finished, this, &DeviceSession::onDownloadFinished);
    m_download->start(plan, pacing);
    return true;
}

bool DeviceSession::downloading() const
{
    return m_busy && m_action == ActionResult::Action::Download;
}

void DeviceSession::cancel()
{
    if (!m_busy)
        return;
    if (m_action != ActionResult::Action::Download) {
        cancelNow();
        return;
    }
    log(TranscriptLine::Event::Stop, m_actionStep.name,
        DeviceSessionText::tr("停止") + QLatin1Char(' ') +
            DeviceSessionText::tr("已请求停止：正在进行的这次尝试结束后不再发送命令"));
    m_download->requestStop();
}

void DeviceSession::cancelNow()
{
    if (!m_busy)
        return;
    ActionResult result;
    result.action = m_action;
    result.code = ResultCode::Cancelled;
    result.connection = m_actionConnection;
    result.total = int(m_plan.commands.size());
    if (m_download) {
        result.confirmed = m_download->confirmed();
        m_download->abandon();
    }
    if (m_exchange)
        m_exchange->abandon();
    if (m_query) {
        result.command = m_query->command(); // a stopped query's result still says what it asked
        m_query->abandon();
    }
    end(result);
}

DeviceSession::StepName DeviceSession::stepOf(int index) const
{
    const QString name = QStringLiteral("%1/%2").arg(index + 1).arg(m_plan.commands.size());
    return {name, name};
}

void DeviceSession::log(TranscriptLine::Event event, const QString& step, const QString& text, int attempt,
                        const QByteArray& data)
{
    logOn(m_busy ? m_actionConnection : m_connection, event, step, text, attempt, data);
}

void DeviceSession::logOn(ConnectionKind connection, TranscriptLine::Event event, const QString& step,
                          const QString& text, int attempt, const QByteArray& data)
{
    if (!transcribing())
        return;
    TranscriptLine line;
    line.time = QDateTime::currentDateTime();
    line.connection = connection;
    line.event = event;
    line.step = step;
    line.attempt = attempt;
    line.data = data;
    line.words = connectionName(connection) + QLatin1Char(' ') + text;
    emit transcriptLine(line);
}

void DeviceSession::logSent(const StepName& step, int attempt, const QByteArray& bytes,
                            const QList<SecretSpan>& secrets)
{
    if (transcribing())
        flushReceived();
    // Also without a transcript: the result's last answer is shown with the same masking.
    m_receivedText.setEchoOf(bytes, secrets);
    if (!transcribing())
        return;
    const QByteArray masked = SecretFields::maskedCommand(bytes, secrets);
    log(TranscriptLine::Event::Sent, step.name,
        step.words + QLatin1Char(' ') +
            DeviceSessionText::tr("%1 发送 %2").arg(attemptText(attempt), RedactedText::render(masked)),
        attempt, masked);
}

void DeviceSession::logReceived(const StepName& step, int attempt, const QByteArray& bytes)
{
    if (!transcribing())
        return;
    if (step.name != m_rxStep.name || attempt != m_rxAttempt)
        flushReceived();
    m_rxStep = step;
    m_rxAttempt = attempt;
    // Nothing to show yet when the whole piece could still be the start of an echo.
    logReceivedBytes(m_receivedText.feedMasked(bytes));
}

void DeviceSession::logReceivedBytes(const QByteArray& masked)
{
    if (masked.isEmpty())
        return;
    log(TranscriptLine::Event::Received, m_rxStep.name,
        m_rxStep.words + QLatin1Char(' ') +
            DeviceSessionText::tr("%1 接收 %2").arg(attemptText(m_rxAttempt), RedactedText::render(masked)),
        m_rxAttempt, masked);
}

void DeviceSession::flushReceived()
{
    logReceivedBytes(m_receivedText.flushMasked());
}

void DeviceSession::onExchangeFinished(const ActionResult& exchange)
{
    ActionResult result = exchange;
    result.action = ActionResult::Action::EnterConfig;
    result.lastAnswer = m_receivedText.renderAnswer(exchange.answer);
    end(result);
}

void DeviceSession::onQueryFinished(const ActionResult& query)
{
    end(query);
}

void DeviceSession::onDownloadFinished(const ActionResult& run)
{
    ActionResult result = run;
    // The answer may echo the command it answers, with that command's secret fields.
    if (run.failedIndex >= 0 && run.failedIndex < m_plan.commands.size()) {
        const PlannedCommand& failed = m_plan.commands.at(run.failedIndex);
        m_receivedText.setEchoOf(failed.text, failed.secrets);
    }
    result.lastAnswer = m_receivedText.renderAnswer(run.answer);
    end(result);
}

void DeviceSession::end(const ActionResult& result)
{
    flushReceived();
    // Worded only for a listener: a batch without transcripts ends a thousand downloads at once.
    if (transcribing())
        log(TranscriptLine::Event::End, m_actionStep.name,
            DeviceSessionText::tr("结果") + QLatin1Char(' ') + SessionReport::summary(result), 0, endData(result));
    dropAction();
    m_busy = false;
    emit busyChanged(false);
    emit finished(result);
}

void DeviceSession::dropAction()
{
    // Deleted from the event loop: the end is usually reported from inside the action's own signal.
    for (QObject* action :
         {static_cast<QObject*>(m_exchange), static_cast<QObject*>(m_query), static_cast<QObject*>(m_download)}) {
        if (action)
            action->deleteLater();
    }
    // Cleared now, because a QPointer becomes null by itself only when the object is really
    // deleted. Until then cancelNow() would find the ended action beside a new one.
    m_exchange.clear();
    m_query.clear();
    m_download.clear();
}

void DeviceSession::onConnectionFault(ConnectionKind connection, const LinkFailure& failure)
{
    if (transcribing())
        logOn(connection, TranscriptLine::Event::Fault, QString(),
              DeviceSessionText::tr("链路故障 %1").arg(SessionReport::linkFailure(failure)), 0, faultData(failure));
    // The action waiting on this connection reports the failure itself, once, when it ends.
    if (!(m_busy && connection == m_actionConnection))
        emit linkFault(connection, failure);
}

void DeviceSession::onConnectionReady(ConnectionKind connection, bool ready)
{
    if (transcribing()) {
        const bool serial = connection == ConnectionKind::Serial;
        const QString state = serial ? (ready ? DeviceSessionText::tr("已打开") : DeviceSessionText::tr("已关闭"))
                                     : (ready ? DeviceSessionText::tr("已连接") : DeviceSessionText::tr("已断开"));
        const TranscriptLine::Event event =
            serial ? (ready ? TranscriptLine::Event::Open : TranscriptLine::Event::Close)
                   : (ready ? TranscriptLine::Event::Connect : TranscriptLine::Event::Disconnect);
        // Which port or which unit: what the report says the download went over.
        const QString which = !ready ? QString() : serial ? m_serial.portName() : m_relay.remoteId();
        logOn(connection, event, QString(), state, 0, which.toUtf8());
    }
    emit connectionStateChanged(connection, ready);
}
