// SPDX-License-Identifier: MIT
#pragma once

#include "ConnectionKind.h"
#include "LinkFailure.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// The operations the command exchange needs from a connection. Both connections are non-blocking: sending only
// queues bytes, reading only reads what has already arrived. What happens on the connection is reported by signals,
// so an exchange waits as a state of its own instead of in a loop.
class DeviceConnection : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual ConnectionKind kind() const = 0;
    // Serial: the port is open. Relay: the socket is connected.
    virtual bool ready() const = 0;
    // Empties the pending input; only the serial connection does this before an attempt.
    virtual void discardInput() = 0;
    virtual void sendCommand(const QByteArray& command) = 0;
    // Reads up to maximum bytes that have already arrived; 0 when nothing is waiting.
    virtual qint64 readAvailable(char* buffer, qint64 maximum) = 0;
    // Whether bytes that arrived are waiting to be read; true when the connection cannot know (the reader then looks).
    // Bytes arriving later are signalled by inputArrived().
    virtual bool hasInput() const { return true; }
    // The link failure (socket error, port gone) since the last call, or none; clears it.
    virtual LinkFailure takeFault() = 0;

signals:
    // New bytes wait to be read.
    void inputArrived();
    // The connection became ready (port opened, relay connected) or stopped being so.
    void readyChanged(bool ready);
    // The link failed (socket error, port gone): reported once; the connection is then not ready.
    void faulted(const LinkFailure& failure);
};
