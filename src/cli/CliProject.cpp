#include "CliProject.h"

#include "CliOutput.h"

#include "project/ProjectLoader.h"

namespace CliProject {

int load(const QString& path, Project& project, QIODevice& err)
{
    if (ProjectFormatOf(path) == ProjectFormat::Unknown)
        return CliOutput::fail(err, UnknownProjectFormatText(path), 2);
    QString error;
    return LoadProject(path, project, &error) ? 0 : CliOutput::fail(err, error);
}

int save(const QString& path, const Project& project, QIODevice& err)
{
    if (ProjectFormatOf(path) == ProjectFormat::Unknown)
        return CliOutput::fail(err, UnknownProjectFormatText(path), 2);
    QString error;
    return SaveProject(path, project, &error) ? 0 : CliOutput::fail(err, error);
}

} // namespace CliProject
