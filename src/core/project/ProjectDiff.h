// SPDX-License-Identifier: MIT
#pragma once

#include "Project.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

// What differs between two projects, in the terms of their JSON form: every setting by its member path
// (`uploadPeriod`, `mqtt.clientId`), and every variable matched by its name, then by its slot.
struct ProjectDiff
{
    struct Value
    {
        QString path;      // the setting's member path, or the variable's field
        QJsonValue before; // undefined when the member is absent on that side (another protocol's record)
        QJsonValue after;
        bool secret = false; // the values are never to be shown, only that they changed
    };

    struct Variable
    {
        enum class Change { Added, Removed, Moved, Changed };
        Change change = Change::Changed;
        int beforeSlot = -1; // 0-based, as in variables[n]; -1 when added
        int afterSlot = -1;  // -1 when removed
        QString name;        // the variable name (the new one when it changed)
        QList<Value> fields; // the fields that differ (a moved variable may have some too)
    };

    QList<Value> settings;
    QList<Variable> variables;

    bool isEqual() const { return settings.isEmpty() && variables.isEmpty(); }

    // False with the reason when a project has no JSON form (a stored text that is not code page 936).
    static bool compare(const Project& before, const Project& after, ProjectDiff* diff, QString* error);

    // One line a change in the interface language, secrets shown as changed only.
    QStringList lines() const;
    // {"equal", "settings": [{"path", "old", "new"} | {"path", "secret": true}],
    //  "variables": [{"change", "name", "oldSlot", "newSlot", "fields": [{"field", "old", "new"}]}]}
    QJsonObject toJson() const;
};
