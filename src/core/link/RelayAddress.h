// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Where the relay server is: a setting, never built in. Read from the command line ("HOST[:PORT]"),
// else from the environment variable DTUCONF_RELAY, else the default host; the port defaults to 8585.
struct RelayAddress
{
    static constexpr quint16 defaultPort = 8585;
    static QString defaultHost();

    QString host;
    quint16 port = defaultPort;

    // Parses "HOST", "HOST:PORT" or "[IPv6]:PORT"; false with a reason for an empty host or a bad port.
    static bool parse(const QString& text, RelayAddress* address, QString* error);
    // The command-line value when given, else DTUCONF_RELAY, else the default host.
    static bool resolve(const QString& commandLineValue, RelayAddress* address, QString* error);

    QString text() const;
};
