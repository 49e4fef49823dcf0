// SPDX-License-Identifier: MIT
#pragma once

#include "link/RelayAddress.h"

#include <QString>

// The relay server the window starts with, and who chose it: `--relay`, else the environment variable
// DTUCONF_RELAY, else the one remembered from the last connection, else the default. The window's entry
// "EditRelayServer" shows it; a server given by the command line or the environment is fixed for the run.
struct RelayServerChoice
{
    enum class Source { CommandLine, Environment, Remembered, Default };

    RelayAddress address{RelayAddress::defaultHost(), RelayAddress::defaultPort};
    Source source = Source::Default;

    // A value given on the command line or in the environment that does not read is passed over (error says
    // why; the remembered or default server follows), so that the entry is left for the user to correct.
    static RelayServerChoice choose(const QString& commandLineValue, QString* error);

    // Whether the command line or the environment fixed the server.
    bool fixed() const { return source == Source::CommandLine || source == Source::Environment; }
};
