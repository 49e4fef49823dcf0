// SPDX-License-Identifier: MIT
#include "EpollEventDispatcher.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimerEvent>

#include <cerrno>
#include <ctime>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <vector>

namespace {

// What wakes the loop: as many ready descriptors as one wait returns, the rest come with the next.
constexpr int eventsPerWait = 256;

// What activates each kind of notifier, as in Qt's own dispatcher: a hang-up or an error activates every kind.
constexpr quint32 readEvents = EPOLLIN | EPOLLHUP | EPOLLERR;
constexpr quint32 writeEvents = EPOLLOUT | EPOLLHUP | EPOLLERR;
constexpr quint32 exceptionEvents = EPOLLPRI | EPOLLHUP | EPOLLERR;

// Splits a wait into whole seconds and the rest: 1500000000 gives 1 s and 500000000 ns. Callers
// pass zero or more; a negative wait means no timeout and is handled before it gets here.
timespec toTimespec(qint64 nanoseconds)
{
    return {time_t(nanoseconds / 1000000000), long(nanoseconds % 1000000000)};
}

} // namespace

EpollEventDispatcher::EpollEventDispatcher(QObject* parent) : QAbstractEventDispatcher(parent)
{
    m_epoll = epoll_create1(EPOLL_CLOEXEC);
    // Non-blocking, so that reading a counter that is already zero returns at once and does not
    // hang the loop.
    m_wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // The eventfd sits in the epoll set beside the sockets, which lets wakeUp() end an epoll wait.
    // If it cannot be added it is closed and set to -1, so isValid() turns false and the
    // destructor does not close it a second time.
    if (m_epoll >= 0 && m_wake >= 0) {
        epoll_event event{};
        event.events = EPOLLIN;
        event.data.fd = m_wake;
        if (epoll_ctl(m_epoll, EPOLL_CTL_ADD, m_wake, &event) != 0) {
            close(m_wake);
            m_wake = -1;
        }
    }
}

EpollEventDispatcher::~EpollEventDispatcher()
{
    if (m_wake >= 0)
        close(m_wake);
    if (m_epoll >= 0)
        close(m_epoll);
}

// Nanoseconds on the monotonic clock, the scale of Timer::due. Setting the system time therefore
// moves no timer.
qint64 EpollEventDispatcher::now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

bool EpollEventDispatcher::processEvents(QEventLoop::ProcessEventsFlags flags)
{
    // Cleared before the posted events go out, so that an interrupt() made by one of their
    // handlers still counts for this round.
    m_interrupted.storeRelaxed(0);
    emit awake();
    QCoreApplication::sendPostedEvents();

    const bool includeTimers = !(flags & QEventLoop::X11ExcludeTimers);
    const bool includeNotifiers = !(flags & QEventLoop::ExcludeSocketNotifiers);
    const bool canWait = (flags & QEventLoop::WaitForMoreEvents) && !m_interrupted.loadRelaxed();
    if (canWait)
        emit aboutToBlock();
    // Tested again because a slot connected to aboutToBlock() may have called interrupt(). One
    // that comes later still ends the wait through the eventfd.
    if (m_interrupted.loadRelaxed())
        return false;

    // -1: until woken or a socket is ready.
    qint64 wait = canWait ? (includeTimers ? timeToNextTimer() : -1) : 0;
    int events = 0;
    if (includeNotifiers) {
        applyChanges();
        epoll_event ready[eventsPerWait];
        int n;
        if (wait < 0) {
            n = epoll_wait(m_epoll, ready, eventsPerWait, -1);
        } else {
            const timespec timeout = toTimespec(wait);
            n = epoll_pwait2(m_epoll, ready, eventsPerWait, &timeout, nullptr);
            if (n < 0 && errno == ENOSYS) // a kernel before 5.11: whole milliseconds, rounded up
                n = epoll_wait(m_epoll, ready, eventsPerWait, int((wait + 999999) / 1000000));
        }
        for (int i = 0; i < n; ++i) {
            const int fd = ready[i].data.fd;
            const quint32 what = ready[i].events;
            if (fd == m_wake) {
                eventfd_t count;
                eventfd_read(m_wake, &count);
                // Reset only after the counter is read. The other way round, a wakeUp() in between
                // would set m_woken and have its write consumed here, leaving the flag at 1 with
                // an empty counter; later calls would then write nothing and the loop would sleep
                // on.
                m_woken.storeRelease(0);
                continue;
            }
            const auto it = m_watches.constFind(fd);
            if (it == m_watches.constEnd())
                continue;
            // Notifiers are only queued here. Their handlers run after the loop, so none of them
            // can change m_watches while the ready list is being walked.
            if (it->read && (what & readEvents))
                m_pending.append(it->read);
            if (it->write && (what & writeEvents))
                m_pending.append(it->write);
            if (it->exception && (what & exceptionEvents))
                m_pending.append(it->exception);
        }
        events += activateSocketNotifiers();
    } else {
        // Sockets left out: only a wakeUp() or the next timer ends the wait.
        pollfd wake{m_wake, POLLIN, 0};
        const timespec timeout = toTimespec(qMax<qint64>(wait, 0));
        // A null timeout makes ppoll wait without limit, which is what a negative wait asks for.
        if (ppoll(&wake, 1, wait < 0 ? nullptr : &timeout, nullptr) > 0) {
            eventfd_t count;
            eventfd_read(m_wake, &count);
            m_woken.storeRelease(0);
        }
    }
    if (includeTimers)
        events += activateTimers();
    // True when a notifier or a timer with a nonzero interval was delivered; posted events do not
    // count.
    return events > 0;
}

// Records the notifier without a system call; applyChanges() tells the kernel. A descriptor may be
// listed twice in m_changed, in which case the second give() finds the mask unchanged and returns.
void EpollEventDispatcher::registerSocketNotifier(QSocketNotifier* notifier)
{
    const int fd = int(notifier->socket());
    Watch& watch = m_watches[fd];
    switch (notifier->type()) {
    case QSocketNotifier::Read:
        watch.read = notifier;
        break;
    case QSocketNotifier::Write:
        watch.write = notifier;
        break;
    case QSocketNotifier::Exception:
        watch.exception = notifier;
        break;
    }
    m_changed.append(fd);
}

void EpollEventDispatcher::unregisterSocketNotifier(QSocketNotifier* notifier)
{
    m_pending.removeOne(notifier);
    const int fd = int(notifier->socket());
    const auto it = m_watches.find(fd);
    if (it == m_watches.end())
        return;
    if (it->read == notifier)
        it->read = nullptr;
    else if (it->write == notifier)
        it->write = nullptr;
    else if (it->exception == notifier)
        it->exception = nullptr;
    // Another notifier still uses the descriptor, so it stays in the set with a smaller mask: with
    // read and write present, removing write leaves EPOLLIN.
    if (wanted(*it) != 0) {
        m_changed.append(fd);
        return;
    }
    // At once, not before the next wait: the descriptor may be closed and its number reused by a new socket
    // before then, and the kernel would still watch the old one under it.
    if (it->given != 0)
        epoll_ctl(m_epoll, EPOLL_CTL_DEL, fd, nullptr);
    // The number may still be listed in m_changed; applyChanges() skips numbers that have no
    // watch.
    m_watches.erase(it);
}

// Zero means no notifier is left. EPOLLHUP and EPOLLERR are not requested, as epoll reports them
// regardless.
quint32 EpollEventDispatcher::wanted(const Watch& watch)
{
    return (watch.read ? quint32(EPOLLIN) : 0) | (watch.write ? quint32(EPOLLOUT) : 0) |
           (watch.exception ? quint32(EPOLLPRI) : 0);
}

void EpollEventDispatcher::applyChanges()
{
    for (const int fd : std::as_const(m_changed)) {
        const auto it = m_watches.find(fd);
        if (it != m_watches.end())
            give(fd, *it);
    }
    m_changed.clear();
}

void EpollEventDispatcher::give(int fd, Watch& watch)
{
    const quint32 events = wanted(watch);
    if (events == watch.given)
        return;
    epoll_event event{};
    event.events = events;
    event.data.fd = fd;
    // The last mask given decides between adding and modifying. EEXIST or ENOENT shows that the
    // kernel's set differs from that record, and the opposite operation is tried.
    if (watch.given == 0) {
        if (epoll_ctl(m_epoll, EPOLL_CTL_ADD, fd, &event) != 0 && errno == EEXIST)
            epoll_ctl(m_epoll, EPOLL_CTL_MOD, fd, &event);
    } else if (epoll_ctl(m_epoll, EPOLL_CTL_MOD, fd, &event) != 0 && errno == ENOENT) {
        epoll_ctl(m_epoll, EPOLL_CTL_ADD, fd, &event);
    }
    watch.given = events;
}

int EpollEventDispatcher::activateSocketNotifiers()
{
    int count = 0;
    // One at a time: each may disable, remove or delete one still waiting its turn (unregistering takes it out).
    while (!m_pending.isEmpty()) {
        // Taken off the list before delivery: a handler may run a nested event loop, which works
        // on the same m_pending and must not deliver this one again.
        QSocketNotifier* notifier = m_pending.takeFirst();
        QEvent event(QEvent::SockAct);
        QCoreApplication::sendEvent(notifier, &event);
        ++count;
    }
    return count;
}

void EpollEventDispatcher::registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject* object)
{
    const auto old = m_timers.find(timerId);
    // Registering a known id replaces its timer. The old one is removed first so that no entry of
    // it stays in the timeline.
    if (old != m_timers.end())
        removeTimer(old);
    Timer& timer = m_timers[timerId];
    timer.object = object;
    timer.interval = interval;
    timer.type = timerType;
    timer.serial = ++m_lastSerial;
    // end() marks a timer that has no timeline entry yet; schedule() and removeTimer() test for it
    // before erasing.
    timer.place = m_timeline.end();
    schedule(timerId, timer, now() + interval * 1000000);
}

// A multimap key cannot be changed in place, so a new due time means erasing the entry and
// inserting another. Timers due at the same nanosecond each keep their own entry.
void EpollEventDispatcher::schedule(int timerId, Timer& timer, qint64 due)
{
    if (timer.place != m_timeline.end())
        m_timeline.erase(timer.place);
    timer.due = due;
    timer.place = m_timeline.emplace(due, timerId);
}

QHash<int, EpollEventDispatcher::Timer>::iterator EpollEventDispatcher::removeTimer(QHash<int, Timer>::iterator it)
{
    if (it->place != m_timeline.end())
        m_timeline.erase(it->place);
    return m_timers.erase(it);
}

bool EpollEventDispatcher::unregisterTimer(int timerId)
{
    const auto it = m_timers.find(timerId);
    if (it == m_timers.end())
        return false;
    removeTimer(it);
    return true;
}

bool EpollEventDispatcher::unregisterTimers(QObject* object)
{
    bool any = false;
    for (auto it = m_timers.begin(); it != m_timers.end();) {
        if (it->object == object) {
            it = removeTimer(it);
            any = true;
        } else {
            ++it;
        }
    }
    return any;
}

QList<QAbstractEventDispatcher::TimerInfo> EpollEventDispatcher::registeredTimers(QObject* object) const
{
    QList<TimerInfo> timers;
    for (auto it = m_timers.cbegin(); it != m_timers.cend(); ++it) {
        if (it->object == object)
            timers.append(TimerInfo(it.key(), int(it->interval), it->type));
    }
    return timers;
}

// Gives -1 for an unknown id and 0 for an overdue timer. The rest is cut to whole milliseconds:
// 1999999 ns left reads as 1.
int EpollEventDispatcher::remainingTime(int timerId)
{
    const auto it = m_timers.constFind(timerId);
    if (it == m_timers.constEnd())
        return -1;
    const qint64 left = it->due - now();
    return left <= 0 ? 0 : int(left / 1000000); // whole milliseconds, as Qt's own dispatcher reports it
}

qint64 EpollEventDispatcher::timeToNextTimer() const
{
    if (m_timeline.empty())
        return -1;
    return qMax<qint64>(0, m_timeline.begin()->first - now());
}

int EpollEventDispatcher::activateTimers()
{
    if (m_timeline.empty())
        return 0;
    const qint64 at = now();
    // The timers due now, fired in the order they fell due; one (re)started while they fire waits for the next
    // round, and one stopped before its turn does not fire.
    std::vector<std::pair<int, quint64>> due;
    // Ids and serials are copied out first, because handlers may change both the timeline and the
    // table while the timers fire.
    for (auto it = m_timeline.begin(); it != m_timeline.end() && it->first <= at; ++it)
        due.emplace_back(it->second, m_timers.value(it->second).serial);
    int count = 0;
    for (const auto& [timerId, serial] : due) {
        auto it = m_timers.find(timerId);
        // An earlier handler may have stopped this timer (no entry), registered its id anew
        // (another serial) or run a nested loop that already fired it (due moved past this round).
        // The firing flag covers a nested loop inside the timer's own handler.
        if (it == m_timers.end() || it->serial != serial || it->due > at || it->firing)
            continue;
        // The next end counts from this one, or from now when the loop fell behind, as Qt keeps precise timers.
        qint64 next = it->due + it->interval * 1000000;
        // With an interval of 20 ms and an end at 100 ms, a round at 105 ms sets the next end to
        // 120. A round at 150 ms finds 120 already past and sets 170, so missed ends are not made
        // up one by one.
        if (next < at)
            next = at + it->interval * 1000000;
        QObject* object = it->object;
        // Zero-interval timers fire but are not counted, so a round that delivered nothing else
        // returns false.
        if (it->interval > 0)
            ++count;
        schedule(timerId, *it, next);
        it->firing = true;
        QTimerEvent event(timerId);
        QCoreApplication::sendEvent(object, &event);
        // The handler may have removed the timer or made the table rehash, so the old iterator
        // cannot be used. The serial keeps a new timer under the same id untouched.
        it = m_timers.find(timerId);
        if (it != m_timers.end() && it->serial == serial)
            it->firing = false;
    }
    return count;
}

void EpollEventDispatcher::wakeUp()
{
    // Only the call that turns the flag from 0 to 1 writes, so a burst of wake-ups costs one
    // system call.
    if (m_woken.testAndSetAcquire(0, 1))
        eventfd_write(m_wake, 1);
}

void EpollEventDispatcher::interrupt()
{
    // The flag stops a round that has not started waiting; the wake-up ends one that has.
    m_interrupted.storeRelaxed(1);
    wakeUp();
}
