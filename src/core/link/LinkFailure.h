// SPDX-License-Identifier: MIT
#pragma once

#include <QMetaType>
#include <QString>

// A failure of the connection itself (not an answer of the unit), as a value: what kind it is and the system's
// own text for it. SessionReport::linkFailure words it.
struct LinkFailure
{
    enum class Kind {
        None,
        PortLost,     // the serial port went away: unplugged, or the line hung up
        LoginRefused, // the relay closed the connection right after the login: the ID or the password was not accepted
        SocketError,  // the relay connection failed
    };

    Kind kind = Kind::None;
    QString systemText; // the system's or Qt's own words, as they were reported; may be empty
    QString port;       // PortLost: the port's name

    bool happened() const { return kind != Kind::None; }
    bool operator==(const LinkFailure&) const = default;
};

Q_DECLARE_METATYPE(LinkFailure)
