// SPDX-License-Identifier: MIT
#pragma once

#include "CliDeviceRun.h"
#include "DeviceStep.h"

#include "device/DownloadPacing.h"
#include "protocol/DownloadPlan.h"

// The one builder of the steps of `download`, the service commands and a batch's units, with one pacing rule
// for all of them: classic by default; with fast pacing the download confirms each command as soon as its
// "OK" is complete, and the acknowledgement of configuration mode and the queries end as soon as their
// answer is.
class CliDeviceSteps
{
public:
    CliDeviceSteps(CliDeviceRun& run, const DownloadPacing& pacing) : m_run(run), m_pacing(pacing) {}

    void addEnterConfig();
    void addDownload(const DownloadPlan& plan);
    // Info, Signal or Reboot: sent once; Info and Signal must be answered.
    void addQuery(DeviceStep step);

private:
    Pacing servicePacing() const { return m_pacing.fast ? Pacing::Fast : Pacing::Classic; }

    CliDeviceRun& m_run;
    DownloadPacing m_pacing;
};
