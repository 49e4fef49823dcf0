#include "DeviceActions.h"

#include "DeviceControls.h"
#include "DeviceLink.h"
#include "DownloadContentPrompt.h"
#include "MainWindow.h"
#include "SettingsPage.h"
#include "TranscriptPane.h"
#include "UserSettings.h"
#include "ui/common/Prompt.h"

#include "device/DeviceSession.h"
#include "device/SessionReport.h"
#include "project/Cp936.h"
#include "project/Secrets.h"
#include "protocol/ServiceCommands.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>

DeviceActions::DeviceActions(TFormMain* form, DeviceSession* session) : QObject(form), m_form(form), m_session(session)
{
    DeviceControls* device = form->settingsPage()->device();
    connect(device->enterConfig(), &QPushButton::clicked, this, &DeviceActions::Button1Click);
    connect(device->restart(), &QPushButton::clicked, this, &DeviceActions::Button2Click);
    connect(device->readVersion(), &QPushButton::clicked, this, &DeviceActions::ButtonReadVerClick);
    connect(device->readStrength(), &QPushButton::clicked, this, &DeviceActions::ButtonReadStrongClick);
    connect(device->download(), &QPushButton::clicked, this, &DeviceActions::ButtonDownloadClick);
    connect(device->stop(), &QPushButton::clicked, this, &DeviceActions::stopClick);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), form);
    escape->setObjectName(QStringLiteral("ShortcutStop"));
    connect(escape, &QShortcut::activated, this, &DeviceActions::stopClick);

    device->fastDownload()->setChecked(UserSettings::fastDownload());
    connect(device->fastDownload(), &QCheckBox::toggled, this, [](bool on) { UserSettings::setFastDownload(on); });

    QProgressBar* bar = form->settingsPage()->progressBar1();
    connect(session, &DeviceSession::progress, bar, &QProgressBar::setValue);
    connect(session, &DeviceSession::busyChanged, this, &DeviceActions::updateStop);
    connect(session, &DeviceSession::finished, this, &DeviceActions::onFinished);
    connect(session, &DeviceSession::transcriptLine, form->transcriptPane(), &TranscriptPane::appendLine);
}

void DeviceActions::setTiming(const ExchangeTiming& timing)
{
    m_session->setTiming(timing);
}

QString DeviceActions::busyMessage()
{
    return DeviceSession::busyMessage();
}

bool DeviceActions::prepare(bool gatherFirst)
{
    QString refusal;
    if (m_session->busy()) {
        Prompt::message(m_form, busyMessage());
        return false;
    }
    if (gatherFirst && !m_form->GatherCommSettings())
        return false;
    // The road is chosen once, when the action starts; it keeps it if the mode box changes meanwhile.
    m_session->setRoad(m_form->configMode() == 0 ? Road::Serial : Road::Relay);
    m_session->setSecrets(Secrets::values(m_form->project().settings));
    if (!m_session->canStart(&refusal)) {
        Prompt::message(m_form, refusal);
        return false;
    }
    return true;
}

void DeviceActions::Button1Click()
{
    if (prepare(false))
        m_session->enterConfig(nullptr);
}

void DeviceActions::Button2Click()
{
    query(ServiceCommands::RebootCommand, QStringLiteral("重启设备"));
}

void DeviceActions::ButtonReadVerClick()
{
    query(ServiceCommands::InfoCommand, QStringLiteral("查询设备信息"));
}

void DeviceActions::ButtonReadStrongClick()
{
    query(ServiceCommands::SignalCommand, QStringLiteral("查询信号强度"));
}

void DeviceActions::query(const QByteArray& command, const QString& name)
{
    if (prepare(false))
        m_session->query(command, name, nullptr);
}

void DeviceActions::ButtonDownloadClick()
{
    if (!prepare(true))
        return;
    const Project& project = m_form->project();
    DownloadPlan plan;
    QString error;
    // Every command is built and checked before the first one goes out.
    if (!BuildDownloadPlan(m_session->road(), project.settings, m_form->pageValues(), project.table, &plan, &error)) {
        Prompt::message(m_form, error);
        return;
    }
    if (!ConfirmDownloadContent(m_form, m_session->road(), project))
        return;
    DownloadPacing pacing;
    pacing.fast = m_form->settingsPage()->device()->fastDownload()->isChecked();
    QProgressBar* bar = m_form->settingsPage()->progressBar1();
    bar->setValue(plan.initialPosition);
    bar->show();
    m_session->download(plan, pacing, nullptr);
}

void DeviceActions::stopClick()
{
    if (!m_session->downloading())
        return;
    m_session->cancel();
    // Stopping: the running attempt still ends first.
    m_form->settingsPage()->device()->stop()->setEnabled(false);
}

void DeviceActions::updateStop()
{
    m_form->settingsPage()->device()->stop()->setEnabled(m_session->downloading());
}

void DeviceActions::onFinished(const SessionResult& result)
{
    switch (result.action) {
    case SessionResult::Action::Download:
        showDownloadResult(result);
        break;
    case SessionResult::Action::EnterConfig:
        if (!result.linkError.isEmpty())
            showLinkError(result);
        else
            Prompt::message(m_form, result.outcome == SessionResult::Outcome::Confirmed
                                        ? ServiceCommands::configModeEntered()
                                        : ServiceCommands::configModeFailed(result.road));
        break;
    case SessionResult::Action::Query:
        m_form->settingsPage()->richEdit1()->setPlainText(Cp936::decode(result.answer));
        if (!result.linkError.isEmpty())
            showLinkError(result);
        break;
    }
    emit actionFinished();
}

void DeviceActions::showLinkError(const SessionResult& result)
{
    Prompt::error(m_form, result.linkError,
                  result.road == Road::Serial ? DeviceLink::serialErrorCaption() : DeviceLink::relayErrorCaption());
}

void DeviceActions::showDownloadResult(const SessionResult& result)
{
    QString text;
    switch (result.outcome) {
    case SessionResult::Outcome::Confirmed:
        text = SessionReport::downloadSucceeded();
        break;
    case SessionResult::Outcome::Cancelled:
        text = SessionReport::downloadStopped(result);
        break;
    case SessionResult::Outcome::Refused:
    case SessionResult::Outcome::LinkLost:
        text = SessionReport::downloadFailed() + QLatin1Char('\n') + SessionReport::failureDetail(result);
        break;
    }
    Prompt::message(m_form, text);
    // The bar keeps its last position while the box is open and goes away with it, also after a link
    // failure, so it never stays behind as if a download were still running.
    m_form->settingsPage()->progressBar1()->hide();
}
