// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// How the simulated unit behaves, from its command line.
struct SimOptions
{
    enum class Mode { Serial, Relay };
    Mode mode = Mode::Serial;
    QString linkPath;    // serial: symlink to the pseudo-terminal
    quint16 port = 8585; // relay: listening port on 127.0.0.1 (0 picks a free one)
    QString id;          // relay: the login the first bytes must carry
    QString password;
    QString unitsFile;          // relay: many units, one "id,password" a line, each login reaching its own unit
    int count = 0;              // serial: this many units, each on a pseudo-terminal of its own (0: one)
    QString linkPrefix;         // serial, with count: symlinks PREFIX1 .. PREFIXn
    QStringList faultUnits;     // the units the fault switches apply to (IDs, or 1..n); empty: every unit
    QString logDir;             // one log a unit: ID.log or n.log
    QString logPath;            // every received command, exact bytes
    bool silent = false;        // never answer
    bool echo = false;          // send every command back before its answer, as a unit with echo on
    QString info;               // the text of the device information answer (empty: a sample one)
    int errorOn = 0;            // answer "ERROR" to this command (1-based; a repeat counts as the same command)
    bool split = false;         // send each reply in two pieces
    int splitGapMs = 500;       // time between the two pieces
    bool nulLead = false;       // lead every piece with NUL bytes
    int slowMs = 0;             // how long the unit takes to answer (--answer-delay-ms, --slow)
    int silentAfter = -1;       // answer this many commands, then none (-1: always answer)
    int ignoreOnce = 0;         // leave the first arrival of this command unanswered, answer its repeats (1-based)
    int hangupAfter = -1;       // hang up when a command arrives after this many (-1: never)
    bool hangupOnLogin = false; // relay: close the connection as soon as the login is complete
    int resetAfter = -1;        // relay: reset the connection (RST) when a command arrives after this many
    int exitAfter = -1;         // end the process at once when a command arrives after this many (unit unplugged)
    int floodBytes = 0;         // answer every command with this many bytes of garbage instead (0: off)
    bool nulOnly = false;       // answer every command with NUL bytes only
    QByteArray answerBytes;     // answer every command with exactly these bytes instead (empty: off)
    int timeoutSeconds = 0;     // stop by itself (0: never)
    int csq = 24;               // the rssi the signal query reports (0..31, 99 unknown)
    bool csqWalk = false;       // the rssi wanders from one query to the next, as when an antenna is moved

    // False with a reason on bad input.
    static bool parse(const QStringList& arguments, SimOptions* options, QString* error);
};
