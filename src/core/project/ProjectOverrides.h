// SPDX-License-Identifier: MIT
#pragma once

#include "Project.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

// One setting of a project given a new value from outside (a cell of a fleet manifest), named by its member
// path in the JSON form: `uploadPeriod`, `mqtt.clientId`, `zty.deviceId`, `baud`, `variables[2].bindName`.
struct ProjectOverride
{
    QString path;
    QString value; // as typed: a number for a numeric member, a name where the JSON form accepts one
};

// Whether `path` names a member of the JSON form that has a value: a top-level setting (the serial line also
// as `baud`, `dataBits`, `parity` and `stopBits`), a field of any protocol's record, or a member of variable
// 0..127.
bool isProjectMemberPath(const QString& path);

// Whether the member is a secret (the MQTT password, the 组态云 device key): never to be shown.
bool isSecretMemberPath(const QString& path);

// Gives the members their values in the project's JSON form and reads the project back through the JSON
// reader, so every value is checked exactly as in a JSON project file. `protocol` is given first, so that the
// record members of the new protocol can follow it. Returns the refusals by the index of the override (-1 for
// one that only a combination of them causes, or a project that has no JSON form); on any refusal the
// project is unchanged.
QMap<int, QString> applyProjectOverrides(Project& project, const QList<ProjectOverride>& overrides);

// The overrides of many units that share one project (the rows of a fleet manifest): the project's JSON form
// is made once, not once for each unit.
class ProjectOverrider
{
public:
    explicit ProjectOverrider(const Project& base);

    const Project& base() const { return m_base; }
    // applyProjectOverrides on a copy of the base: *result becomes the base with the overrides given, or
    // stays as it was when any of them is refused.
    QMap<int, QString> apply(const QList<ProjectOverride>& overrides, Project* result) const;

private:
    Project m_base;
    QJsonObject m_form;  // the base's JSON form
    QString m_formError; // why the base has none, else empty
};
