#pragma once

#include "DownloadPlan.h"

#include "link/DeviceRoad.h"
#include "link/ExchangeTiming.h"

#include <QString>

#include <functional>

// How a download ended when it did not succeed.
struct DownloadFailure
{
    int index = -1;    // the command that was not confirmed, in plan order
    QString command;   // its description, e.g. "清除变量命令"
    QString linkError; // set when the link itself failed (socket error, port gone)
};

// Sends the plan's commands in order on the road, each confirmed by "OK" (and refused by "ERROR")
// within three attempts; the first one that is not confirmed ends the run and no later command is
// sent. position() is told every new position of the progress bar. True when every command was
// confirmed.
bool RunDownload(DeviceRoad& road, const DownloadPlan& plan, const ExchangeTiming& timing,
                 const std::function<void(int)>& position, DownloadFailure* failure);
