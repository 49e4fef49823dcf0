// SPDX-License-Identifier: MIT
#pragma once

#include "ModbusReply.h"
#include "ModbusRequest.h"
#include "RtuTiming.h"

#include "link/LinkFailure.h"
#include "link/WaitTimer.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

class DeviceConnection;

// How one request ended.
struct RtuOutcome
{
    enum class Kind {
        Reply,    // see reply: normal, exception or bad
        NoAnswer, // nothing arrived within the wait
        PortLost, // the port went away or was not open; link says how when the connection reported it
    };
    Kind kind = Kind::NoAnswer;
    ModbusReply reply;
    QByteArray received; // every byte that arrived for this request
    double replyMs = -1; // from the request handed to the port to the reply's last byte; -1 without a reply
    LinkFailure link;
};

// The RTU master on a serial connection: one request at a time. A request goes out once the line has been
// quiet for 3.5 characters (stale input is thrown away first); its reply is read as it arrives and checked
// against it, and finished() reports the outcome once, from the event loop: the reply as soon as its frame is
// whole, a bad reply once the line has gone quiet behind it (so its tail does not lead the next reply), no
// answer when the wait has run out. A vanished port ends the request at once.
class RtuMaster : public QObject
{
    Q_OBJECT
public:
    explicit RtuMaster(DeviceConnection& connection, QObject* parent = nullptr);

    // The line's settings decide the silences.
    void setLine(const LineSettings& line);
    const RtuTiming& timing() const { return m_timing; }

    // False while a request is in flight.
    bool send(const ModbusRequest& request, int waitMs);
    bool busy() const { return m_state != State::Idle; }
    // Drops the request in flight without reporting its end.
    void cancel();

signals:
    void finished(const RtuOutcome& outcome);

private:
    enum class State { Idle, Quieting, Waiting, Draining, Refused };

    void transmit();
    void onInput();
    void onFault(const LinkFailure& failure);
    void onStep();
    void onDeadline();
    void finish(RtuOutcome::Kind kind, const ModbusReply& reply, const LinkFailure& link = LinkFailure());
    void markActivity(double extraUs = 0);

    DeviceConnection& m_connection;
    RtuTiming m_timing;
    State m_state = State::Idle;
    ModbusRequest m_request;
    int m_waitMs = 0;
    QByteArray m_received;
    ModbusReply m_verdict;
    LinkFailure m_portFailure;
    QElapsedTimer m_clock;
    qint64 m_quietFromNs = 0; // when the line went quiet: the last byte received, or the end of the last request
    qint64 m_sentNs = 0;
    qint64 m_lastByteNs = 0;
    WaitTimer m_step;     // the silence before a request, the quiet behind a bad reply
    WaitTimer m_deadline; // the reply wait
};
