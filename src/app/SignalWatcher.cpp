// SPDX-License-Identifier: MIT
#include "SignalWatcher.h"

#include "DeviceActions.h"
#include "DeviceChoices.h"
#include "UnitReadout.h"
#include "ui/common/Prompt.h"

#include "device/DeviceSession.h"
#include "protocol/ServiceCommands.h"

#include <QCheckBox>
#include <QDateTime>
#include <QEvent>
#include <QWidget>

SignalWatcher::SignalWatcher(QWidget* page, DeviceSession* session, DeviceActions* actions,
                             const DeviceChoices* choices, UnitReadout* readout)
    : QObject(page), m_page(page), m_session(session), m_choices(choices), m_readout(readout)
{
    connect(&m_timer, &QTimer::timeout, this, &SignalWatcher::tick);
    connect(readout->watchToggle(), &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            start();
        else
            stop();
    });
    connect(actions, &DeviceActions::actionStarting, this, &SignalWatcher::onActionStarting);
    connect(session, &DeviceSession::finished, this, [this](const ActionResult& result) {
        if (!m_reading || result.action != ActionResult::Action::Query)
            return;
        m_reading = false;
        if (result.code == ResultCode::Cancelled)
            return;
        m_readout->showSignal(result.answer, QDateTime::currentDateTime(), true);
        if (result.link.happened())
            stop();
    });
    // Leaving the settings page (another tab, the window hidden) ends the watch.
    page->installEventFilter(this);
}

bool SignalWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && watching())
        stop();
    return QObject::eventFilter(watched, event);
}

void SignalWatcher::start()
{
    if (watching())
        return;
    m_readout->startPlot();
    m_timer.start(ServiceCommands::signalWatchIntervalMs(m_choices->connection()));
    // The toggle shows the watch however it was started (its own toggled() finds it running).
    m_readout->watchToggle()->setChecked(true);
    tick();
}

void SignalWatcher::stop()
{
    m_timer.stop();
    m_readout->watchToggle()->setChecked(false);
}

void SignalWatcher::tick()
{
    if (!watching() || m_session->busy())
        return; // another action runs: this reading is passed over
    QString refusal;
    if (!m_session->canStart(&refusal)) {
        stop();
        Prompt::message(m_page->window(), refusal);
        return;
    }
    m_reading = m_session->query(ServiceCommands::SignalCommand, tr("查询信号强度"), nullptr);
}

void SignalWatcher::onActionStarting()
{
    if (!watching() && !m_reading)
        return;
    // A reading on its way is let finish: cut short, its answer could still arrive and be mistaken for the next
    // command's "OK". The action asked for meanwhile is refused as busy, as any action is while another runs.
    stop();
}
