// SPDX-License-Identifier: MIT
#include "CliProject.h"

#include "CliOutput.h"

#include "project/ProjectLoader.h"

namespace CliProject {

// Wraps loading and saving so that commands can pass the result on as their exit code. The
// extension is checked before the file is touched, which keeps a wrong command line (2) apart from
// a failed read or write (1, the default of fail()).
int load(const QString& path, Project& project, QIODevice& err)
{
    if (projectFormatOf(path) == ProjectFormat::Unknown)
        return CliOutput::fail(err, unknownProjectFormatText(path), 2);
    QString error;
    return loadProject(path, project, &error) ? 0 : CliOutput::fail(err, error);
}

int save(const QString& path, const Project& project, QIODevice& err)
{
    if (projectFormatOf(path) == ProjectFormat::Unknown)
        return CliOutput::fail(err, unknownProjectFormatText(path), 2);
    QString error;
    return saveProject(path, project, &error) ? 0 : CliOutput::fail(err, error);
}

} // namespace CliProject
