// SPDX-License-Identifier: MIT
#pragma once

#include "ActionResult.h"
#include "DeviceConnection.h"
#include "ExchangeTiming.h"
#include "SignalListeners.h"
#include "WaitTimer.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>

// Refuses an action whose connection is not ready: false with the text to show in *message.
bool requireReadyConnection(const DeviceConnection& connection, QString* message);

// Appends one poll's bytes to the reply: leading NULs skipped, the chunk ends at the next NUL.
void appendPollChunk(QByteArray& reply, const char* chunk, qint64 count);

// Where an attempt stands after a poll.
enum class ReplyVerdict { Pending, Confirmed, Refused };

// One poll of an attempt: appends the chunk to the attempt's reply, then looks for the markers over the
// whole reply, success first (a reply holding both is confirmed). A poll that brought nothing tests
// nothing. failure may be empty. Pure, so the accumulation can be exercised with any bytes.
ReplyVerdict readPollChunk(QByteArray& reply, const char* chunk, qint64 count, const QByteArray& success,
                           const QByteArray& failure);

// How an attempt looks for its answer. Classic: ten polls a poll wait apart, the first one poll wait after
// the send, as the unit has always been driven. Fast: every byte is looked at as it arrives, so a command is
// confirmed as soon as its marker is complete; the attempt still gives up after all its polls' time.
enum class Pacing { Classic, Fast };

// Sends one command and waits for its success marker with up to three attempts, as a state of its own:
// timers and the connection's signals move it on, and finished() reports the end. Serial connection: the input is
// discarded before each attempt. A link failure ends the command at once with the failure; a connection
// that stops being ready ends it as lost.
//
// The result's code is the exchange's own verdict on the unit's bytes as they came: Ok (the success marker
// seen), ErrorAnswer (the last attempt ended on the failure marker; without one, it contained the unit's "ERROR"),
// NoAnswer (nothing came to the last attempt), UnexpectedAnswer (something else came), LinkLost, or Cancelled
// (stopAfterAttempt() was asked for and the attempt ended unconfirmed). Its answer is what the unit sent during
// the last attempt, as accumulated.
class CommandExchange : public QObject
{
    Q_OBJECT
public:
    CommandExchange(DeviceConnection& connection, const ExchangeTiming& timing, QObject* parent = nullptr);

    // failure may be empty (no failure marker). In fast pacing the first attempt that is not confirmed
    // switches the rest to classic (fellBack()). Returns at once.
    void start(const QByteArray& command, const QByteArray& success, const QByteArray& failure, Pacing pacing);
    // Starts no further attempt: the running one goes to its end, so the unit's answer is read, then finished().
    void stopAfterAttempt();
    // Stops at once, without finished(); the answer, if any, stays on the connection.
    void abandon();
    bool running() const { return m_running; }
    // The pacing now in force: fast falls back to classic.
    Pacing pacing() const { return m_pacing; }

signals:
    // attempt counts from 1.
    void sent(const QByteArray& bytes, int attempt);
    void received(const QByteArray& bytes, int attempt);
    // A fast attempt was not confirmed; the remaining attempts run classic.
    void fellBack(int attempt);
    void finished(const ActionResult& result);

protected:
    void connectNotify(const QMetaMethod& signal) override;

private:
    void startAttempt();
    void onPoll();
    void onInput();
    // Looks at one chunk read; true when it ended the attempt or the command.
    bool readChunk(const char* chunk, qint64 count);
    void onConnectionFault();
    void endAttempt();
    void finish(ResultCode code, const LinkFailure& link = LinkFailure());
    // Why the attempts ran out: the last one's verdict.
    ResultCode unconfirmed() const;
    void onDeadline();
    bool inFastAttempt() const { return m_running && m_inAttempt && m_pacing == Pacing::Fast; }

    DeviceConnection& m_connection;
    ExchangeTiming m_timing;
    // The bytes are copied for sent() and received() only when someone listens (the transcript).
    SignalListeners m_sentListeners{QMetaMethod::fromSignal(&CommandExchange::sent)};
    SignalListeners m_receivedListeners{QMetaMethod::fromSignal(&CommandExchange::received)};
    WaitTimer m_poll; // classic: the wait before each poll
    // Fast: the end of an attempt that never sees its marker. Left running between attempts and moved on when it
    // ends early (see onDeadline): a thousand units confirm a command every few milliseconds each.
    WaitTimer m_deadline;
    QElapsedTimer m_attemptClock;
    QByteArray m_command;
    QByteArray m_success;
    QByteArray m_failure;
    QByteArray m_reply;
    Pacing m_pacing = Pacing::Classic;
    int m_attempt = 0;
    int m_polls = 0;
    qint64 m_read = 0; // bytes read in this attempt
    bool m_running = false;
    bool m_inAttempt = false;
    bool m_refused = false; // the attempt saw the failure marker
    bool m_stopAfterAttempt = false;
};
