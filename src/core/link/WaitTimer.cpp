#include "WaitTimer.h"

WaitTimer::WaitTimer(QObject* parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &WaitTimer::onTimeout);
}

void WaitTimer::start(int milliseconds)
{
    m_milliseconds = qMax(0, milliseconds);
    m_clock.start();
    m_timer.start(int(m_milliseconds));
}

void WaitTimer::stop()
{
    m_timer.stop();
}

void WaitTimer::onTimeout()
{
    const qint64 left = m_milliseconds - m_clock.elapsed();
    if (left > 0) {
        m_timer.start(int(left));
        return;
    }
    emit expired();
}
