#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// A wait of at least the given time, ended by expired() from the event loop. A timer may fire a fraction
// early; a read that must come no earlier than the stated time after a send waits out the rest.
class WaitTimer : public QObject
{
    Q_OBJECT
public:
    explicit WaitTimer(QObject* parent = nullptr);

    // Starts (or restarts) the wait.
    void start(int milliseconds);
    void stop();
    bool isActive() const { return m_timer.isActive(); }

signals:
    void expired();

private:
    void onTimeout();

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_milliseconds = 0;
};
