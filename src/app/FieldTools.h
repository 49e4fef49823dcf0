// SPDX-License-Identifier: MIT
#pragma once

class ReportAction;
class SignalWatcher;
class UnitReadout;

// What the installer uses at the cabinet, in the window: the signal and identity read-out under the unit's
// answers, the signal watch and the commissioning report in the file menu.
struct FieldTools
{
    UnitReadout* readout = nullptr;
    SignalWatcher* watcher = nullptr;
    ReportAction* report = nullptr;
};
