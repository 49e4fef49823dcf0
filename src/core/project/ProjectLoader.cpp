#include "ProjectLoader.h"

#include "FileBytes.h"
#include "ProjectFile.h"
#include "ProjectJson.h"

#include <QFileInfo>

ProjectFormat ProjectFormatOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("cloudv22"))
        return ProjectFormat::Binary;
    if (suffix == QLatin1String("json"))
        return ProjectFormat::Json;
    return ProjectFormat::Unknown;
}

QString UnknownProjectFormatText(const QString& path)
{
    return QStringLiteral("“%1”不是工程文件（请使用.cloudv22或.json）。").arg(FileBytes::displayName(path));
}

bool LoadProject(const QString& path, Project& project, QString* error)
{
    switch (ProjectFormatOf(path)) {
    case ProjectFormat::Binary:
        return ReadProjectFile(path, project, error);
    case ProjectFormat::Json:
        return ReadProjectJson(path, project, error);
    case ProjectFormat::Unknown:
        break;
    }
    if (error)
        *error = UnknownProjectFormatText(path);
    return false;
}

bool SaveProject(const QString& path, const Project& project, QString* error)
{
    switch (ProjectFormatOf(path)) {
    case ProjectFormat::Binary:
        return WriteProjectFile(path, project, error);
    case ProjectFormat::Json:
        return WriteProjectJson(path, project, error);
    case ProjectFormat::Unknown:
        break;
    }
    if (error)
        *error = UnknownProjectFormatText(path);
    return false;
}
