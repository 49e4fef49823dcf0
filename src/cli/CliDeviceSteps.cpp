// SPDX-License-Identifier: MIT
#include "CliDeviceSteps.h"

// Queues steps on a CliDeviceRun; nothing is sent until the run reaches them. Each step's function
// captures its pacing, plan or command by value, because it is called later, when this builder may
// be gone.
void CliDeviceSteps::addEnterConfig()
{
    const Pacing pacing = servicePacing();
    m_run.addStep(DeviceStep::EnterConfig,
                  [pacing](DeviceSession& session, QString* refusal) { return session.enterConfig(refusal, pacing); });
}

void CliDeviceSteps::addDownload(const DownloadPlan& plan)
{
    const DownloadPacing pacing = m_pacing;
    m_run.addStep(DeviceStep::Download, [plan, pacing](DeviceSession& session, QString* refusal) {
        return session.download(plan, pacing, refusal);
    });
}

void CliDeviceSteps::addQuery(DeviceStep step)
{
    const Pacing pacing = servicePacing();
    // Command and name are worked out now, so the step itself only sends.
    const QByteArray command = queryCommand(step);
    // The transcript names the command as the window's button does.
    const QString name = deviceStepName(step);
    m_run.addStep(
        step,
        [command, name, pacing](DeviceSession& session, QString* refusal) {
            return session.query(command, name, refusal, pacing);
        },
        step != DeviceStep::Reboot);
}
