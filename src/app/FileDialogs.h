// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

// The window's file dialogs, through the prompt interface, each starting in the folder it last took a file
// from (remembered between runs under the dialog's name). Filters are in the interface language.
namespace FileDialogs {

// Dialog names. Opening and saving a project share one folder: the project's.
inline const QString Project = QStringLiteral("project");
inline const QString CloudExport = QStringLiteral("cloudExport");
inline const QString PointTableImport = QStringLiteral("pointTableImport");
inline const QString PointTableExport = QStringLiteral("pointTableExport");
inline const QString Report = QStringLiteral("report");
inline const QString Transcript = QStringLiteral("transcript");

QString openFileName(QWidget* parent, const QString& dialog, const QString& title, const QString& filter);
// suggestedName stands in the dialog's name entry (empty: none).
QString saveFileName(QWidget* parent, const QString& dialog, const QString& title, const QString& filter,
                     const QString& defaultSuffix, bool confirmOverwrite = true,
                     const QString& suggestedName = QString());

// A name for a file made from the project: the project's base name, then "-" and what when both are given,
// then "." and suffix. Without a project file, what alone, and without what either, "新工程".
QString suggestedName(const QString& projectPath, const QString& what, const QString& suffix);

// The filters, read when a dialog opens (after the interface language is installed).
QString projectFilter();       // a new project: the project file
QString projectSaveFilter();   // saving: the project file or its JSON form
QString projectOpenFilter();   // opening: the project file or its JSON form
QString cloudWorkbookFilter(); // the cloud platform's workbook
QString textFilter();          // the transcript
QString pdfFilter();           // the commissioning report

} // namespace FileDialogs
