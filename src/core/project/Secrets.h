// SPDX-License-Identifier: MIT
#pragma once

#include "CommSettings.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The secrets of a project: the MQTT password and the 组态云 device key (the relay password is an entry of
// the window and never part of a project). The project file, its JSON form and the unit keep them as they
// are; whatever is shown to a person or logged masks them.
namespace Secrets {

// What stands for a secret that is set; an empty secret shows empty.
QString mask(const QByteArray& secret);

bool isSecretField(const SettingsRecord& record, int field);

// Every secret of settings that is set, in every protocol's record, as stored.
QList<QByteArray> values(const CommSettings& settings);

// A copy of settings with every secret that is set replaced by the mask, so that a display built from it
// shows everything else exactly as the unit would receive it.
CommSettings masked(const CommSettings& settings);

} // namespace Secrets
