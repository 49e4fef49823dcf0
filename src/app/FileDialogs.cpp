// SPDX-License-Identifier: MIT
#include "FileDialogs.h"

#include "UserSettings.h"

#include "ui/common/Prompt.h"

#include <QDir>

namespace FileDialogs {

namespace {

// A remembered folder that is gone is no place to start.
QString startFolder(const QString& dialog)
{
    const QString folder = UserSettings::lastFolder(dialog);
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QString();
}

} // namespace

QString openFileName(QWidget* parent, const QString& dialog, const QString& title, const QString& filter)
{
    const QString path = Prompt::openFileName(parent, title, filter, startFolder(dialog));
    UserSettings::rememberFolder(dialog, path);
    return path;
}

QString saveFileName(QWidget* parent, const QString& dialog, const QString& title, const QString& filter,
                     const QString& defaultSuffix, bool confirmOverwrite)
{
    const QString path =
        Prompt::saveFileName(parent, title, filter, defaultSuffix, confirmOverwrite, startFolder(dialog));
    UserSettings::rememberFolder(dialog, path);
    return path;
}

} // namespace FileDialogs
