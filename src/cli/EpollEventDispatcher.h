// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractEventDispatcher>
#include <QAtomicInt>
#include <QHash>
#include <QList>

#include <map>

class QSocketNotifier;

// An event dispatcher for Linux on epoll, for the command-line program. Qt's own dispatcher polls every socket
// notifier on every wakeup; a batch holds a socket per unit, a thousand of them, and the kernel looked at all of
// them each time one answered. Here the kernel keeps the set and reports only the sockets with something to do.
// Same delivery as Qt's: posted events first, then the sockets that became ready (a notifier disabled or removed
// before its turn does not fire), then the timers due (each at most once a round; one started during the round
// waits for the next). Every timer is kept precisely. Changes to what a socket is watched for are handed to the
// kernel just before the next wait, so a write notification switched on and off again costs nothing.
class EpollEventDispatcher : public QAbstractEventDispatcher
{
    Q_OBJECT
public:
    explicit EpollEventDispatcher(QObject* parent = nullptr);
    ~EpollEventDispatcher() override;

    // False where the kernel refuses an epoll instance or an eventfd: Qt's own dispatcher is then used.
    bool isValid() const { return m_epoll >= 0 && m_wake >= 0; }

    bool processEvents(QEventLoop::ProcessEventsFlags flags) override;

    void registerSocketNotifier(QSocketNotifier* notifier) override;
    void unregisterSocketNotifier(QSocketNotifier* notifier) override;

    void registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject* object) override;
    bool unregisterTimer(int timerId) override;
    bool unregisterTimers(QObject* object) override;
    QList<TimerInfo> registeredTimers(QObject* object) const override;
    int remainingTime(int timerId) override;

    void wakeUp() override;
    void interrupt() override;

private:
    struct Watch
    {
        QSocketNotifier* read = nullptr;
        QSocketNotifier* write = nullptr;
        QSocketNotifier* exception = nullptr;
        quint32 given = 0; // the events the kernel has for the descriptor
    };
    struct Timer
    {
        QObject* object = nullptr;
        qint64 interval = 0; // milliseconds
        Qt::TimerType type = Qt::CoarseTimer;
        qint64 due = 0;      // nanoseconds, monotonic clock
        quint64 serial = 0;  // which registration of the id this is
        bool firing = false; // its event is being delivered: a loop run inside it does not fire it again
        std::multimap<qint64, int>::iterator place; // in m_timeline
    };

    static qint64 now();
    static quint32 wanted(const Watch& watch);
    void schedule(int timerId, Timer& timer, qint64 due);
    // Takes the timer out of the table and the timeline; the next entry of the table.
    QHash<int, Timer>::iterator removeTimer(QHash<int, Timer>::iterator it);
    void applyChanges();
    void give(int fd, Watch& watch);
    int activateSocketNotifiers();
    int activateTimers();
    // Nanoseconds until the earliest timer (0 when one is due), or -1 with none.
    qint64 timeToNextTimer() const;

    int m_epoll = -1;
    int m_wake = -1; // eventfd: wakeUp() from any thread
    QAtomicInt m_woken;
    QAtomicInt m_interrupted;
    QHash<int, Watch> m_watches;
    QList<int> m_changed;              // descriptors whose watch changed since the last wait
    QList<QSocketNotifier*> m_pending; // activated in this round, in turn; removed when unregistered
    QHash<int, Timer> m_timers;
    std::multimap<qint64, int> m_timeline; // due -> timer id, earliest first
    quint64 m_lastSerial = 0;
};
