// SPDX-License-Identifier: MIT
#include "WaitTimer.h"

#include <QElapsedTimer>
#include <QTimer>

#include <queue>
#include <vector>

// The waits of the thread, earliest first, behind one event-loop timer. A stopped or restarted wait leaves its
// old end in the queue; it is passed over when it comes up.
class WaitSchedule
{
public:
    static WaitSchedule& instance()
    {
        // Never destroyed: its timer must not outlive the event loop's dispatcher at exit.
        static WaitSchedule* schedule = new WaitSchedule;
        return *schedule;
    }

    // A slot for a new wait, kept until it is destroyed.
    int allocateSlot()
    {
        if (m_freeSlots.empty()) {
            m_slots.push_back(0);
            return int(m_slots.size() - 1);
        }
        const int slot = m_freeSlots.back();
        m_freeSlots.pop_back();
        return slot;
    }

    void releaseSlot(int slot)
    {
        m_slots[size_t(slot)] = 0;
        m_freeSlots.push_back(slot);
    }

    void add(WaitTimer* wait, qint64 milliseconds)
    {
        const qint64 due = m_clock.nsecsElapsed() + milliseconds * 1000000;
        // Numbered across all waits: a wait that later gets the slot of a deleted one never gets its ends.
        const quint64 generation = ++m_lastGeneration;
        m_slots[size_t(wait->m_slot)] = generation;
        m_queue.push({due, generation, wait->m_slot, wait});
        if (!m_timer.isActive() || due < m_armedFor)
            arm();
    }

    void forget(WaitTimer* wait) { m_slots[size_t(wait->m_slot)] = 0; }

private:
    struct End
    {
        qint64 due; // nanoseconds on m_clock
        quint64 generation;
        int slot;
        WaitTimer* wait; // valid while its slot holds the generation
        bool operator>(const End& other) const { return due > other.due; }
    };

    WaitSchedule()
    {
        m_clock.start();
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { fire(); });
    }

    bool current(const End& end) const { return m_slots[size_t(end.slot)] == end.generation; }

    void arm()
    {
        while (!m_queue.empty() && !current(m_queue.top()))
            m_queue.pop();
        if (m_queue.empty()) {
            m_timer.stop();
            return;
        }
        m_armedFor = m_queue.top().due;
        const qint64 left = m_armedFor - m_clock.nsecsElapsed();
        // Rounded up: a wait ends no earlier than asked.
        m_timer.start(left <= 0 ? 0 : int((left + 999999) / 1000000));
    }

    void fire()
    {
        const qint64 now = m_clock.nsecsElapsed();
        std::vector<End> ended;
        while (!m_queue.empty() && m_queue.top().due <= now) {
            ended.push_back(m_queue.top());
            m_queue.pop();
        }
        // Each fired in turn: one may stop, restart or delete another that ends in the same round.
        for (const End& end : ended) {
            if (!current(end))
                continue;
            m_slots[size_t(end.slot)] = 0;
            end.wait->m_active = false;
            // A copy: the handler may delete its wait, and with it the handler itself.
            const std::function<void()> expired = end.wait->m_expired;
            expired();
        }
        arm();
    }

    QElapsedTimer m_clock;
    QTimer m_timer;
    qint64 m_armedFor = 0;
    quint64 m_lastGeneration = 0;
    std::priority_queue<End, std::vector<End>, std::greater<End>> m_queue;
    // By slot, one for each wait in existence: the start whose end is awaited, 0 when it is not running. An array,
    // not a table by address: a thousand units start a wait for every command.
    std::vector<quint64> m_slots;
    std::vector<int> m_freeSlots;
};

WaitTimer::WaitTimer(std::function<void()> expired)
    : m_expired(std::move(expired)), m_slot(WaitSchedule::instance().allocateSlot())
{
}

WaitTimer::~WaitTimer()
{
    WaitSchedule::instance().releaseSlot(m_slot);
}

void WaitTimer::start(int milliseconds)
{
    m_active = true;
    WaitSchedule::instance().add(this, qMax(0, milliseconds));
}

void WaitTimer::stop()
{
    if (!m_active)
        return;
    m_active = false;
    WaitSchedule::instance().forget(this);
}
