/*
 * Sends a finished download plan command by command and stops at the first one without a
 * confirmation. Progress leaves through the callback, the details of a failure through the
 * optional failure record.
 */
#include "DownloadRun.h"

#include "link/CommandExchange.h"

bool RunDownload(DeviceRoad& road, const DownloadPlan& plan, const ExchangeTiming& timing,
                 const std::function<void(int)>& position, DownloadFailure* failure)
{
    int shown = plan.initialPosition;
    const auto show = [&](int p) {
        // A position equal to the one shown is not reported again, so a plan starting at its
        // initial position makes no call for it.
        if (p == shown)
            return;
        shown = p;
        if (position)
            position(p);
    };
    for (int i = 0; i < plan.commands.size(); ++i) {
        const DownloadCommand& command = plan.commands.at(i);
        show(command.positionBefore);
        QString linkError;
        if (!ExchangeCommand(road, command.text, "OK", "ERROR", timing, &linkError)) {
            if (failure)
                *failure = DownloadFailure{i, command.description, linkError};
            return false;
        }
        show(command.position);
    }
    return true;
}
