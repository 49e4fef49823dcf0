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
    return connection == ConnectionKind::Serial ? DeviceSessionText::tr("串口") : DeviceSessionText::tr("云服务器");
}

// "2025-01-31 08:00:00.123 串口 …": every transcript line starts with the time to the millisecond and the connection.
QString stamped(ConnectionKind connection, const QString& text)
{
    return QStringLiteral("%1 %2 %3")
        .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")),
             connectionName(connection), text);
}

QString attemptText(int attempt)
{
    return DeviceSessionText::tr("第%1次").arg(attempt);
}

} // namespace

DeviceSession::DeviceSession(QObject* parent) : QObject(parent)
{
    connect(&m_serial, &DeviceConnection::faulted, this,
            [this](const QString& message) { onConnectionFault(ConnectionKind::Serial, message); });
    connect(&m_relay, &DeviceConnection::faulted, this,
            [this](const QString& message) { onConnectionFault(ConnectionKind::Relay, message); });
    connect(&m_serial, &DeviceConnection::readyChanged, this,
            [this](bool ready) { onConnectionReady(ConnectionKind::Serial, ready); });
    connect(&m_relay, &DeviceConnection::readyChanged, this,
            [this](bool ready) { onConnectionReady(ConnectionKind::Relay, ready); });
    // The login carries the remote ID and password: only that it went out is logged, never its bytes.
    connect(&m_relay, &RelayConnection::loginSent, this, [this](int bytes) {
        if (!transcribing())
            return;
        QString text = DeviceSessionText::tr("登录 发送 %1（%2 字节）").arg(RedactedText::mask()).arg(bytes);
        if (m_loginCut)
            text += QLatin1Char(' ') + DeviceSessionText::tr("登录文本为奇数位，最后一位不发送");
        emit transcriptLine(stamped(ConnectionKind::Relay, text));
    });
}

DeviceSession::~DeviceSession()
{
    // Nothing may report into a caller that is going away with this session.
    blockSignals(true);
    dropAction();
}

void DeviceSession::connectNotify(const QMetaMethod& signal)
{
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

bool DeviceSession::begin(SessionResult::Action action, const QString& title, QString* refusal)
{
    if (!canStart(refusal))
        return false;
    m_busy = true;
    m_action = action;
    m_actionConnection = m_connection;
    m_rxStep.clear();
    m_rxAttempt = 0;
    emit busyChanged(true);
    log(DeviceSessionText::tr("开始"), title);
    return true;
}

bool DeviceSession::enterConfig(QString* refusal, Pacing pacing)
{
    if (!begin(SessionResult::Action::EnterConfig, DeviceSessionText::tr("进入配置"), refusal))
        return false;
    m_step = DeviceSessionText::tr("进入配置");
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
    if (!begin(SessionResult::Action::Query, name, refusal))
        return false;
    m_step = name;
    m_queryCommand = command;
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
    if (!begin(SessionResult::Action::Download,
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
        log(stepOf(index), DeviceSessionText::tr("快速节奏下未得到确认，本次下载余下的命令改用经典节奏"));
    });
    connect(m_download, &DownloadRun::finished, this, &DeviceSession::onDownloadFinished);
    m_download->start(plan, pacing);
    return true;
}

bool DeviceSession::downloading() const
{
    return m_busy && m_action == SessionResult::Action::Download;
}

void DeviceSession::cancel()
{
    if (!m_busy)
        return;
    if (m_action != SessionResult::Action::Download) {
        cancelNow();
        return;
    }
    log(DeviceSessionText::tr("停止"), DeviceSessionText::tr("已请求停止：正在进行的这次尝试结束后不再发送命令"));
    m_download->requestStop();
}

void DeviceSession::cancelNow()
{
    if (!m_busy)
        return;
    SessionResult result;
    result.action = m_action;
    result.outcome = SessionResult::Outcome::Cancelled;
    result.connection = m_actionConnection;
    result.total = int(m_plan.commands.size());
    if (m_download) {
        result.confirmed = m_download->confirmed();
        m_download->abandon();
    }
    if (m_exchange)
        m_exchange->abandon();
    if (m_query)
        m_query->abandon();
    end(result);
}

QString DeviceSession::stepOf(int index) const
{
    return QStringLiteral("%1/%2").arg(index + 1).arg(m_plan.commands.size());
}

void DeviceSession::log(const QString& step, const QString& text)
{
    if (!transcribing())
        return;
    emit transcriptLine(stamped(m_busy ? m_actionConnection : m_connection, step + QLatin1Char(' ') + text));
}

void DeviceSession::logSent(const QString& step, int attempt, const QByteArray& bytes, const QList<SecretSpan>& secrets)
{
    if (transcribing())
        flushReceived();
    // Also without a transcript: the result's last answer is shown with the same masking.
    m_receivedText.setEchoOf(bytes, secrets);
    if (!transcribing())
        return;
    log(step,
        DeviceSessionText::tr("%1 发送 %2").arg(attemptText(attempt), RedactedText::renderCommand(bytes, secrets)));
}

void DeviceSession::logReceived(const QString& step, int attempt, const QByteArray& bytes)
{
    if (!transcribing())
        return;
    if (step != m_rxStep || attempt != m_rxAttempt)
        flushReceived();
    m_rxStep = step;
    m_rxAttempt = attempt;
    // Nothing to show yet when the whole piece could still be the start of an echo.
    if (const QString text = m_receivedText.feed(bytes); !text.isEmpty())
        log(step, DeviceSessionText::tr("%1 接收 %2").arg(attemptText(attempt), text));
}

void DeviceSession::flushReceived()
{
    const QString rest = m_receivedText.flush();
    if (!rest.isEmpty())
        log(m_rxStep, DeviceSessionText::tr("%1 接收 %2").arg(attemptText(m_rxAttempt), rest));
}

void DeviceSession::onExchangeFinished(const ExchangeResult& exchange)
{
    SessionResult result;
    result.action = SessionResult::Action::EnterConfig;
    result.connection = m_actionConnection;
    result.linkError = exchange.linkError;
    result.lastAnswer = m_receivedText.renderAnswer(exchange.reply);
    switch (exchange.outcome) {
    case ExchangeResult::Outcome::Confirmed:
        result.outcome = SessionResult::Outcome::Confirmed;
        break;
    case ExchangeResult::Outcome::ConnectionGone:
        result.outcome = SessionResult::Outcome::LinkLost;
        break;
    case ExchangeResult::Outcome::NotConfirmed:
    case ExchangeResult::Outcome::Stopped:
        result.outcome = SessionResult::Outcome::Refused;
        break;
    }
    end(result);
}

void DeviceSession::onQueryFinished(const QByteArray& answer, const QString& linkError)
{
    SessionResult result;
    result.action = SessionResult::Action::Query;
    result.connection = m_actionConnection;
    result.outcome = linkError.isEmpty() ? SessionResult::Outcome::Confirmed : SessionResult::Outcome::LinkLost;
    result.answer = answer;
    result.linkError = linkError;
    end(result);
}

void DeviceSession::onDownloadFinished(const SessionResult& run)
{
    SessionResult result = run;
    // The answer may echo the command it answers, with that command's secret fields.
    if (run.failedIndex >= 0 && run.failedIndex < m_plan.commands.size()) {
        const PlannedCommand& failed = m_plan.commands.at(run.failedIndex);
        m_receivedText.setEchoOf(failed.text, failed.secrets);
    }
    result.lastAnswer = m_receivedText.renderAnswer(run.answer);
    end(result);
}

void DeviceSession::end(SessionResult result)
{
    if (result.action == SessionResult::Action::Query)
        result.command = m_queryCommand;
    flushReceived();
    log(DeviceSessionText::tr("结果"), SessionReport::summary(result));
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
    m_exchange.clear();
    m_query.clear();
    m_download.clear();
}

void DeviceSession::onConnectionFault(ConnectionKind connection, const QString& message)
{
    if (transcribing())
        emit transcriptLine(stamped(connection, DeviceSessionText::tr("链路故障 %1").arg(message)));
    // The action waiting on this connection reports the failure itself, once, when it ends.
    if (!(m_busy && connection == m_actionConnection))
        emit linkFault(connection, message);
}

void DeviceSession::onConnectionReady(ConnectionKind connection, bool ready)
{
    if (transcribing()) {
        const QString state = connection == ConnectionKind::Serial
                                  ? (ready ? DeviceSessionText::tr("已打开") : DeviceSessionText::tr("已关闭"))
                                  : (ready ? DeviceSessionText::tr("已连接") : DeviceSessionText::tr("已断开"));
        emit transcriptLine(stamped(connection, state));
    }
    emit connectionStateChanged(connection, ready);
}
