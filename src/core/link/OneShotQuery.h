#pragma once

#include "DeviceRoad.h"
#include "ExchangeTiming.h"
#include "WaitTimer.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// Sends a command once, waits the road's one-shot time (1 s serial, 2 s relay) and takes what arrived:
// leading NULs skipped, up to the next NUL, at most 1000 bytes. Serial road: the input is discarded first.
class OneShotQuery : public QObject
{
    Q_OBJECT
public:
    OneShotQuery(DeviceRoad& road, const ExchangeTiming& timing, QObject* parent = nullptr);

    // Returns at once; finished() follows.
    void start(const QByteArray& command);
    // Stops at once, without finished().
    void abandon();
    bool running() const { return m_wait.isActive(); }

signals:
    void sent(const QByteArray& bytes);
    void received(const QByteArray& bytes);
    // A link failure during the wait gives an empty answer and the link's message.
    void finished(const QByteArray& answer, const QString& linkError);

private:
    void onExpired();

    DeviceRoad& m_road;
    ExchangeTiming m_timing;
    WaitTimer m_wait;
};
