// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

// The window's file dialogs, through the prompt interface, each starting in the folder it last took a file
// from (remembered between runs under the dialog's name).
namespace FileDialogs {

// Dialog names. Opening and saving a project share one folder: the project's.
inline const QString Project = QStringLiteral("project");
inline const QString CloudExport = QStringLiteral("cloudExport");
inline const QString PointTableImport = QStringLiteral("pointTableImport");
inline const QString PointTableExport = QStringLiteral("pointTableExport");
inline const QString Transcript = QStringLiteral("transcript");

QString openFileName(QWidget* parent, const QString& dialog, const QString& title, const QString& filter);
QString saveFileName(QWidget* parent, const QString& dialog, const QString& title, const QString& filter,
                     const QString& defaultSuffix, bool confirmOverwrite = true);

} // namespace FileDialogs
