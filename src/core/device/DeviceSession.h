// SPDX-License-Identifier: MIT
#pragma once

#include "DownloadPacing.h"
#include "RedactedText.h"
#include "TranscriptLine.h"

#include "link/ActionResult.h"
#include "link/CommandExchange.h"
#include "link/ExchangeTiming.h"
#include "link/RelayAddress.h"
#include "link/RelayConnection.h"
#include "link/SerialConnection.h"
#include "link/SignalListeners.h"
#include "protocol/DownloadPlan.h"

#include <QObject>
#include <QPointer>

class CommandExchange;
class DownloadRun;
class OneShotQuery;

// Everything the program does with a unit: the serial connection and the relay connection, which of them an action
// uses, the one action that may run at a time, and the actions themselves (enter configuration mode, the
// one-shot queries, the download). Each action is a state of its own moved on by timers and the connections'
// signals, so the caller's event loop is the only loop: a window can show a modal box meanwhile, and one
// process can drive several sessions. Everything is reported by signals.
class DeviceSession : public QObject
{
    Q_OBJECT
public:
    explicit DeviceSession(QObject* parent = nullptr);
    ~DeviceSession() override;

    static QString busyMessage();

    SerialConnection& serialConnection() { return m_serial; }
    RelayConnection& relayConnection() { return m_relay; }
    const SerialConnection& serialConnection() const { return m_serial; }
    const RelayConnection& relayConnection() const { return m_relay; }

    // The connection the next action uses (the window's mode box); a running action keeps the one it started on.
    void setConnection(ConnectionKind connection) { m_connection = connection; }
    ConnectionKind connection() const { return m_connection; }

    // The relay login carries the remote ID and password: the transcript shows it as one mask with its length, and
    // once a session that a login text of an odd length leaves its last digit out.
    bool connectRelay(const RelayAddress& address, const QString& id, const QString& password, QString* error);

    // Tests shorten the waits; the unit's real ones otherwise.
    void setTiming(const ExchangeTiming& timing) { m_timing = timing; }

    bool busy() const { return m_busy; }
    bool downloading() const;

    // False with the text to show when an action cannot start now: another one runs, or the chosen connection is
    // not ready ("请先打开串口！" / "请先连接中继服务器！").
    bool canStart(QString* refusal) const;
    // Each starts an action on the chosen connection and returns at once; finished() follows. False (nothing sent)
    // with canStart()'s refusal.
    // Fast pacing ends on the acknowledgement or the answer as soon as it is complete (see OneShotQuery).
    bool enterConfig(QString* refusal, Pacing pacing = Pacing::Classic);
    // name labels the command in the transcript, e.g. "查询信号强度".
    bool query(const QByteArray& command, const QString& name, QString* refusal, Pacing pacing = Pacing::Classic);
    // A plan built for the other connection is refused: the serial connection's sequence carries the cloud channel and
    // the device ID, which the relay connection never sends.
    bool download(const DownloadPlan& plan, const DownloadPacing& pacing, QString* refusal);

    // A download stops between two commands (the running attempt is finished first, so the unit's answer is
    // read and nothing half-sent is left behind); other actions stop at once. Nothing is closed.
    void cancel();
    // Stops whatever runs at once (a second interrupt), with the same result as cancel().
    void cancelNow();

signals:
    void progress(int position);
    void transcriptLine(const TranscriptLine& line);
    // The serial port opened or closed, the relay connected or disconnected.
    void connectionStateChanged(ConnectionKind connection, bool ready);
    // A failure of a connection that no running action waits on (the action reports its own).
    void linkFault(ConnectionKind connection, const LinkFailure& failure);
    void busyChanged(bool busy);
    void finished(const ActionResult& result);

protected:
    void connectNotify(const QMetaMethod& signal) override;

private:
    DeviceConnection& connectionOf(ConnectionKind connection);
    // A step as the transcript names it: its fixed name ("info", "3/12") and its words ("查询设备信息").
    struct StepName
    {
        QString name;
        QString words;
    };

    bool begin(ActionResult::Action action, const StepName& step, const QString& title, QString* refusal);
    void end(const ActionResult& result);
    // Transcript lines are built only for a listener: a batch without transcripts runs many sessions at once.
    bool transcribing() const { return m_transcriptListeners.any(); }
    // A line on the connection of the running action (else the chosen one); text follows the connection's name.
    void log(TranscriptLine::Event event, const QString& step, const QString& text, int attempt = 0,
             const QByteArray& data = QByteArray());
    void logOn(ConnectionKind connection, TranscriptLine::Event event, const QString& step, const QString& text,
               int attempt = 0, const QByteArray& data = QByteArray());
    // A sent command shows with the secret fields it carries masked; the answers that follow mask the same
    // fields where they echo it, and nothing else.
    void logSent(const StepName& step, int attempt, const QByteArray& bytes, const QList<SecretSpan>& secrets = {});
    void logReceived(const StepName& step, int attempt, const QByteArray& bytes);
    void logReceivedBytes(const QByteArray& masked);
    void flushReceived();
    void onLoginSent(int bytes);
    void onExchangeFinished(const ActionResult& exchange);
    void onQueryFinished(const ActionResult& query);
    void onDownloadFinished(const ActionResult& run);
    void onConnectionFault(ConnectionKind connection, const LinkFailure& failure);
    void onConnectionReady(ConnectionKind connection, bool ready);
    StepName stepOf(int index) const;
    void dropAction();

    SerialConnection m_serial;
    RelayConnection m_relay;
    ConnectionKind m_connection = ConnectionKind::Serial;
    ConnectionKind m_actionConnection = ConnectionKind::Serial;
    ExchangeTiming m_timing = ExchangeTiming::standard();
    RedactedText m_receivedText;
    SignalListeners m_transcriptListeners{QMetaMethod::fromSignal(&DeviceSession::transcriptLine)};
    DownloadPlan m_plan;       // the running download's, kept once it runs
    bool m_loginCut = false;   // the login text has an odd length: its last digit is not sent
    bool m_loginNoted = false; // the transcript has said what that means
    bool m_busy = false;
    ActionResult::Action m_action = ActionResult::Action::Query;
    StepName m_actionStep; // the running action, for its start and end lines
    StepName m_step;       // the running service command
    int m_rxAttempt = 0;   // the attempt whose answer the transcript is showing
    StepName m_rxStep;
    QPointer<CommandExchange> m_exchange;
    QPointer<OneShotQuery> m_query;
    QPointer<DownloadRun> m_download;
};
