// SPDX-License-Identifier: MIT
#include "DeviceActions.h"

#include "DeviceChoices.h"
#include "DeviceControls.h"
#include "DeviceLink.h"
#include "DownloadContentPrompt.h"
#include "TranscriptPane.h"
#include "ui/common/Prompt.h"

#include "device/DeviceSession.h"
#include "device/DeviceSteps.h"
#include "device/SessionReport.h"
#include "document/ProjectDocument.h"
#include "project/Cp936.h"
#include "protocol/ServiceCommands.h"

#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>

DeviceActions::DeviceActions(QObject* parent, DeviceSession* session, const ProjectDocument* document,
                             const DeviceChoices* choices, const Widgets& widgets, std::function<bool()> settingsReady)
    : QObject(parent), m_session(session), m_document(document), m_choices(choices), m_widgets(widgets),
      m_settingsReady(std::move(settingsReady))
{
    DeviceControls* device = widgets.device;
    connect(device->enterConfig(), &QPushButton::clicked, this, &DeviceActions::enterConfigMode);
    connect(device->restart(), &QPushButton::clicked, this, &DeviceActions::restartUnit);
    connect(device->readVersion(), &QPushButton::clicked, this, &DeviceActions::readDeviceInfo);
    connect(device->readStrength(), &QPushButton::clicked, this, &DeviceActions::readSignalStrength);
    connect(device->download(), &QPushButton::clicked, this, &DeviceActions::startDownload);
    connect(device->configureAll(), &QPushButton::clicked, this, &DeviceActions::configureAll);
    connect(device->stop(), &QPushButton::clicked, this, &DeviceActions::stopDownload);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window());
    escape->setObjectName(QStringLiteral("ShortcutStop"));
    connect(escape, &QShortcut::activated, this, &DeviceActions::stopDownload);

    connect(session, &DeviceSession::progress, widgets.progress, &QProgressBar::setValue);
    connect(session, &DeviceSession::busyChanged, this, &DeviceActions::updateStop);
    connect(session, &DeviceSession::finished, this, &DeviceActions::onFinished);
    connect(session, &DeviceSession::transcriptLine, widgets.transcript, &TranscriptPane::append);
}

QWidget* DeviceActions::window() const
{
    return m_widgets.device->window();
}

void DeviceActions::setTiming(const ExchangeTiming& timing)
{
    m_session->setTiming(timing);
}

QString DeviceActions::busyMessage()
{
    return DeviceSession::busyMessage();
}

bool DeviceActions::prepare(bool settingsFirst)
{
    QString refusal;
    emit actionStarting();
    if (m_session->busy()) {
        Prompt::message(window(), busyMessage());
        return false;
    }
    if (settingsFirst && !m_settingsReady())
        return false;
    // The session uses the connection chosen when the action starts, and keeps it if the choice changes meanwhile.
    if (!m_session->canStart(&refusal)) {
        Prompt::message(window(), refusal);
        return false;
    }
    // What an earlier action or the relay left in "设备返回信息" is no answer to this one.
    m_widgets.answers->clear();
    return true;
}

void DeviceActions::enterConfigMode()
{
    if (prepare(false))
        m_session->enterConfig(nullptr);
}

void DeviceActions::restartUnit()
{
    query(ServiceCommands::RebootCommand, tr("重启设备"));
}

void DeviceActions::readDeviceInfo()
{
    query(ServiceCommands::InfoCommand, tr("查询设备信息"));
}

void DeviceActions::readSignalStrength()
{
    query(ServiceCommands::SignalCommand, tr("查询信号强度"));
}

void DeviceActions::query(const QByteArray& command, const QString& name)
{
    m_queryRuns = prepare(false) && m_session->query(command, name, nullptr);
}

bool DeviceActions::planDownload(DownloadPlan* plan)
{
    if (!prepare(true))
        return false;
    const Project& project = m_document->project();
    QString error;
    // Every command is built and checked before the first one goes out.
    if (!buildDownloadPlan(m_choices->connection(), project.settings, project.table, plan, &error)) {
        Prompt::error(window(), error);
        return false;
    }
    return confirmDownloadContent(window(), m_choices->connection(), project);
}

DownloadPacing DeviceActions::chosenPacing() const
{
    DownloadPacing pacing;
    pacing.fast = m_choices->fastDownload();
    return pacing;
}

void DeviceActions::startDownload()
{
    DownloadPlan plan;
    if (!planDownload(&plan))
        return;
    QProgressBar* bar = m_widgets.progress;
    bar->setValue(plan.initialPosition);
    QString error;
    // The connection may have dropped, or another action started, while the content question was open.
    if (!m_session->download(plan, chosenPacing(), &error)) {
        Prompt::error(window(), error);
        return;
    }
    bar->show();
}

void DeviceActions::configureAll()
{
    DownloadPlan plan;
    if (!planDownload(&plan))
        return;
    QString refusal;
    // As for a download: the connection may have changed while the content question was open.
    if (!m_session->canStart(&refusal)) {
        Prompt::message(window(), refusal);
        return;
    }
    auto* steps = new DeviceSteps(*m_session, this);
    m_configureAll = steps;
    steps->setPacing(chosenPacing());
    steps->addEnterConfig();
    steps->addDownload(plan);
    steps->addQuery(DeviceStep::Reboot);
    m_configuredDownload = ActionResult();
    connect(steps, &DeviceSteps::stepSucceeded, this, [this](DeviceStep step, const ActionResult& result) {
        if (step == DeviceStep::Download)
            m_configuredDownload = result;
    });
    connect(steps, &DeviceSteps::finished, this,
            [this] { endConfigureAll(SessionReport::configurationDone(m_configuredDownload), false); });
    connect(steps, &DeviceSteps::failed, this, [this](const StepFailure& failure) {
        endConfigureAll(SessionReport::configurationEndedAt(deviceStepName(failure.step), failure.message()),
                        failure.reason() != ResultCode::Cancelled);
    });
    // One bar for the three steps: where the download starts until it moves, full once it is done.
    m_widgets.progress->setValue(plan.initialPosition);
    m_widgets.progress->show();
    steps->start();
    updateStop();
}

void DeviceActions::endConfigureAll(const QString& line, bool failure)
{
    m_configureAll->deleteLater();
    m_configureAll = nullptr;
    updateStop();
    emit actionEnding();
    if (failure)
        Prompt::error(window(), line);
    else
        Prompt::message(window(), line);
    m_widgets.progress->hide();
    emit actionFinished();
}

bool DeviceActions::downloading() const
{
    return m_configureAll || m_session->downloading();
}

void DeviceActions::stopDownload()
{
    if (!downloading())
        return;
    if (m_configureAll)
        m_configureAll->cancel();
    else
        m_session->cancel();
    // Stopping: the running attempt still ends first.
    m_widgets.device->stop()->setEnabled(false);
}

void DeviceActions::updateStop()
{
    m_widgets.device->stop()->setEnabled(downloading());
}

void DeviceActions::onFinished(const ActionResult& result)
{
    // A step of 一键配置: the steps report, once, at their end.
    if (m_configureAll)
        return;
    emit actionEnding();
    switch (result.action) {
    case ActionResult::Action::Download:
        showDownloadResult(result);
        break;
    case ActionResult::Action::EnterConfig:
        if (result.link.happened())
            showLinkError(result);
        else if (result.succeeded())
            Prompt::message(window(), ServiceCommands::configModeEntered());
        else
            Prompt::error(window(), SessionReport::words(result).headline);
        break;
    case ActionResult::Action::Query:
        m_widgets.answers->setPlainText(Cp936::decode(result.answer));
        if (result.link.happened())
            showLinkError(result);
        if (std::exchange(m_queryRuns, false))
            emit queryAnswered(result);
        break;
    }
    emit actionFinished();
}

void DeviceActions::showLinkError(const ActionResult& result)
{
    Prompt::error(window(), SessionReport::linkFailure(result.link),
                  result.connection == ConnectionKind::Serial ? DeviceLink::serialErrorCaption()
                                                              : DeviceLink::relayErrorCaption());
}

void DeviceActions::showDownloadResult(const ActionResult& result)
{
    const QString text = SessionReport::words(result).box();
    // Only a confirmed or stopped download is no failure.
    if (result.succeeded() || result.code == ResultCode::Cancelled)
        Prompt::message(window(), text);
    else
        Prompt::error(window(), text);
    // The bar keeps its last position while the box is open and goes away with it, also after a link
    // failure, so it never stays behind as if a download were still running.
    m_widgets.progress->hide();
}
