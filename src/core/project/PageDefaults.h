// SPDX-License-Identifier: MIT
#pragma once

#include "Project.h"

// What the settings page shows before anything is opened, as a settings block: 9600 baud, 8 data bits, no
// parity, 1 stop bit, a reply wait of 100 ms with the interval at twice that, an upload period of 8 s, the
// MQTT protocol, and every protocol's entries as the page starts with them. The window's controls start
// from here, and `dtuconf-cli new` writes it.
namespace PageDefaults {

CommSettings settings();

// The address the four address entries start with.
QString serverAddress();

// A new project of `protocol` (0..3) with the page's defaults and one example variable: the one the New
// dialog writes when it is first confirmed unchanged.
Project newProject(int protocol);

} // namespace PageDefaults
