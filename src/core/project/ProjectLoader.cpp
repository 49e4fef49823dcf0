// SPDX-License-Identifier: MIT
#include "ProjectLoader.h"

#include "FileBytes.h"
#include "ProjectFile.h"
#include "ProjectJson.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The context of this file's texts in the translation catalogue.
struct ProjectLoaderText
{
    Q_DECLARE_TR_FUNCTIONS(ProjectLoader)
};

} // namespace

ProjectFormat projectFormatOf(const QString& path)
{
    // Only the name counts, not the content, and only the part after the last dot: "a.b.JSON" is
    // Json, while "a.json.bak" is Unknown.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("cloudv22"))
        return ProjectFormat::Binary;
    if (suffix == QLatin1String("json"))
        return ProjectFormat::Json;
    return ProjectFormat::Unknown;
}

QString unknownProjectFormatText(const QString& path)
{
    return ProjectLoaderText::tr("“%1”不是工程文件（请使用.cloudv22或.json）。").arg(FileBytes::displayName(path));
}

bool loadProject(const QString& path, Project& project, QString* error)
{
    // There is no default case, so a compiler can warn when a new format is not handled here.
    // Unknown leaves the switch for the shared refusal below, before any file is opened.
    switch (projectFormatOf(path)) {
    case ProjectFormat::Binary:
        return readProjectFile(path, project, error);
    case ProjectFormat::Json:
        return readProjectJson(path, project, error);
    case ProjectFormat::Unknown:
        break;
    }
    if (error)
        *error = unknownProjectFormatText(path);
    return false;
}

bool saveProject(const QString& path, const Project& project, QString* error)
{
    switch (projectFormatOf(path)) {
    case ProjectFormat::Binary:
        return writeProjectFile(path, project, error);
    case ProjectFormat::Json:
        return writeProjectJson(path, project, error);
    case ProjectFormat::Unknown:
        break;
    }
    // Reached only for an unknown extension, with nothing written. The other formats report
    // through their own writers.
    if (error)
        *error = unknownProjectFormatText(path);
    return false;
}
