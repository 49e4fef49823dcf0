#include "DeviceActions.h"

#include "DeviceControls.h"
#include "DeviceLink.h"
#include "DownloadContentPrompt.h"
#include "Prompt.h"
#include "SettingsPage.h"
#include "TFormMain.h"

#include "link/ActionGuard.h"
#include "link/CommandExchange.h"
#include "project/Cp936.h"
#include "protocol/DownloadRun.h"
#include "protocol/ServiceCommands.h"

#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

DeviceActions::DeviceActions(TFormMain* form, DeviceLink* link) : QObject(form), m_form(form), m_link(link)
{
    DeviceControls* device = form->settingsPage()->device();
    connect(device->enterConfig(), &QPushButton::clicked, this, &DeviceActions::Button1Click);
    connect(device->restart(), &QPushButton::clicked, this, &DeviceActions::Button2Click);
    connect(device->readVersion(), &QPushButton::clicked, this, &DeviceActions::ButtonReadVerClick);
    connect(device->readStrength(), &QPushButton::clicked, this, &DeviceActions::ButtonReadStrongClick);
    connect(device->download(), &QPushButton::clicked, this, &DeviceActions::ButtonDownloadClick);
}

QString DeviceActions::busyMessage()
{
    return QStringLiteral("设备正忙，请等待当前操作完成后再试！");
}

bool DeviceActions::requireChannel(DeviceRoad& road)
{
    QString message;
    if (RequireChannel(road, &message))
        return true;
    Prompt::message(m_form, message);
    return false;
}

void DeviceActions::Button1Click()
{
    ActionGuard guard(m_link->busy());
    if (!guard.acquired()) {
        Prompt::message(m_form, busyMessage());
        return;
    }
    DeviceRoad& road = m_link->currentRoad();
    if (!requireChannel(road))
        return;
    QString linkError;
    const bool entered = ExchangeCommand(road, ServiceCommands::EnterConfigCommand, ServiceCommands::EnterConfigAck,
                                         QByteArray(), m_timing, &linkError);
    if (!linkError.isEmpty())
        Prompt::message(m_form, linkError);
    else
        Prompt::message(m_form, entered ? ServiceCommands::configModeEntered()
                                        : ServiceCommands::configModeFailed(road.kind()));
}

void DeviceActions::Button2Click()
{
    query(ServiceCommands::RebootCommand);
}
void DeviceActions::ButtonReadVerClick()
{
    query(ServiceCommands::InfoCommand);
}
void DeviceActions::ButtonReadStrongClick()
{
    query(ServiceCommands::SignalCommand);
}

void DeviceActions::query(const QByteArray& command)
{
    ActionGuard guard(m_link->busy());
    if (!guard.acquired()) {
        Prompt::message(m_form, busyMessage());
        return;
    }
    DeviceRoad& road = m_link->currentRoad();
    if (!requireChannel(road))
        return;
    QString linkError;
    const QByteArray answer = QueryOnce(road, command, m_timing, &linkError);
    m_form->settingsPage()->richEdit1()->setPlainText(Cp936::decode(answer));
    if (!linkError.isEmpty())
        Prompt::message(m_form, linkError);
}

void DeviceActions::ButtonDownloadClick()
{
    ActionGuard guard(m_link->busy());
    if (!guard.acquired()) {
        Prompt::message(m_form, busyMessage());
        return;
    }
    if (!m_form->GatherCommSettings())
        return;
    DeviceRoad& road = m_link->currentRoad();
    if (!requireChannel(road))
        return;
    runDownload(road);
}

void DeviceActions::runDownload(DeviceRoad& road)
{
    const Project& project = m_form->project();
    DownloadPlan plan;
    QString error;
    // Every command is built and checked before the first one goes out.
    if (!BuildDownloadPlan(road.kind(), project.settings, m_form->pageValues(), project.table, &plan, &error)) {
        Prompt::message(m_form, error);
        return;
    }
    if (!ConfirmDownloadContent(m_form, road.kind(), project))
        return;
    QProgressBar* bar = m_form->settingsPage()->progressBar1();
    bar->setValue(plan.initialPosition);
    bar->show();
    DownloadFailure failure;
    const bool ok = RunDownload(
        road, plan, m_timing, [bar](int position) { bar->setValue(position); }, &failure);
    if (!failure.linkError.isEmpty())
        Prompt::message(m_form, failure.linkError);
    else
        Prompt::message(m_form, ok ? QStringLiteral("下载成功！") : QStringLiteral("下载失败！"));
    // The bar keeps its last position while the box is open and goes away with it, also after a link
    // failure, so it never stays behind as if a download were still running.
    bar->hide();
}
