// SPDX-License-Identifier: MIT
#include "FileDialogs.h"

#include "UserSettings.h"

#include "ui/common/Prompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace FileDialogs {

namespace {

// A remembered folder that is gone is no place to start.
QString startFolder(const QString& dialog)
{
    // The folder is looked up by the dialog's own name, so an import never starts where an export
    // last went. An empty result gives the prompt no starting folder.
    const QString folder = UserSettings::lastFolder(dialog);
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QString();
}

} // namespace

QString openFileName(QWidget* parent, const QString& dialog, const QString& title, const QString& filter)
{
    const QString path = Prompt::openFileName(parent, title, filter, startFolder(dialog));
    // The path is handed on as the prompt returned it, an empty one included.
    UserSettings::rememberFolder(dialog, path);
    return path;
}

QString saveFileName(QWidget* parent, const QString& dialog, const QString& title, const QString& filter,
                     const QString& defaultSuffix, bool confirmOverwrite, const QString& suggestedName)
{
    const QString path = Prompt::saveFileName(parent, title, filter, defaultSuffix, confirmOverwrite,
                                              startFolder(dialog), suggestedName);
    UserSettings::rememberFolder(dialog, path);
    return path;
}

QString suggestedName(const QString& projectPath, const QString& what, const QString& suffix)
{
    // Only the last suffix is cut off: "/work/pump.v2.cloudv22" gives "pump.v2". An empty path
    // gives an empty base.
    const QString base = QFileInfo(projectPath).completeBaseName();
    // With base "pump" and what "云平台变量" the name is "pump-云平台变量"; with only one of them given,
    // that one stands alone without the dash.
    QString name = base.isEmpty() ? what : what.isEmpty() ? base : base + QLatin1Char('-') + what;
    if (name.isEmpty())
        name = QCoreApplication::translate("FileDialogs", "新工程");
    return name + QLatin1Char('.') + suffix;
}

QString projectFilter()
{
    return QCoreApplication::translate("FileDialogs", "工程文件|*.cloudv22");
}

QString projectSaveFilter()
{
    return QCoreApplication::translate("FileDialogs", "工程文件|*.cloudv22|工程的JSON形式|*.json");
}

QString projectOpenFilter()
{
    // Each label is followed by its patterns, separated by "|". The first entry joins both forms
    // with a space, so either kind of project is listed without changing the filter.
    return QCoreApplication::translate(
        "FileDialogs", "工程文件|*.cloudv22 *.json|工程文件（二进制）|*.cloudv22|工程的JSON形式|*.json");
}

QString cloudWorkbookFilter()
{
    return QCoreApplication::translate("FileDialogs", "云平台变量文件|*.xlsx");
}

QString textFilter()
{
    return QCoreApplication::translate("FileDialogs", "文本文件|*.txt");
}

QString pdfFilter()
{
    return QCoreApplication::translate("FileDialogs", "PDF文件|*.pdf");
}

} // namespace FileDialogs
