// SPDX-License-Identifier: MIT
#pragma once

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

// Points QSettings at a folder of the test's own, never the user's settings, for as long as the process runs.
inline void UseTemporarySettings()
{
    static QTemporaryDir folder;
    QStandardPaths::setTestModeEnabled(true);
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, folder.path());
        QSettings::setPath(format, QSettings::SystemScope, folder.path());
    }
}

// Including this header is enough: the settings folder is the test's own from the start, before any window
// reads its remembered choices.
inline const bool temporarySettingsInUse = (UseTemporarySettings(), true);
