// SPDX-License-Identifier: MIT
#pragma once

#include "FleetUnit.h"

#include <QList>
#include <QString>
#include <QStringList>

// A fleet manifest: a CSV sheet (UTF-8 with or without a byte-order mark, or code page 936) with a header row
// and one unit a row. `unit` names the unit (unique; also the name of its transcript file); `project` is its
// project file, relative to the manifest's folder; then either `port` (a serial device) or `relay`
// (HOST[:PORT], else DTUCONF_RELAY), `id` and `password` (`env:NAME` reads the environment variable NAME). Every
// further column gives one setting of that unit's project by its member path in the JSON form; an empty cell
// keeps the project's value, and `env:NAME` also serves the secret members (`mqtt.password`, `zty.deviceKey`).
struct FleetManifest
{
    static constexpr int MaxUnits = 1000;

    QList<FleetUnit> units;
    // Every refusal, "第R行 第C列（列名）：原因" (up to 50 and how many more); empty when every row was accepted.
    QStringList problems;
    // What the content check found in rows that force let through: "第R行（unit）：…".
    QStringList notes;
};

// Reads and checks the whole manifest before anything is sent: a row whose number of cells differs from the
// header's, more than MaxUnits units, unknown columns, missing or unreadable projects, repeated units, ports or
// relay logins, remote IDs and passwords that are not hex digits, overrides that the JSON form's checks refuse
// or that a download would send otherwise than given (raised, lowered, cut), and projects (with their
// overrides) that a download would refuse or whose content the check before a download finds faults in (unless
// force). False when the manifest is refused: *error is the heading (or, for a file that cannot be read, the
// reason) and manifest->problems lists the rows. A relay row's settings that its connection does not send are
// named in the unit's notes.
bool readFleetManifest(const QString& path, bool force, FleetManifest* manifest, QString* error);

// "env:NAME": the name, or empty for a cell that is not such a reference.
QString environmentReference(const QString& cell);
