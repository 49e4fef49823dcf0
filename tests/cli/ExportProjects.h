// SPDX-License-Identifier: MIT
#pragma once

#include "project/ProjectFile.h"

#include <QString>
#include <QtGlobal>

namespace ExportProjects {

// One 3X variable "流量"/F1, so the first cells show that the table reached the workbook.
inline Project oneVariableProject(bool systemVariables)
{
    Project project;
    project.systemVariables = systemVariables;
    VariableRecord& r = project.table.slotForNew();
    r.setRegType(2);
    r.setDataType(4);
    r.setText(VariableRecord::Text::VarName, QStringLiteral("流量"), nullptr);
    r.setText(VariableRecord::Text::BindName, QStringLiteral("F1"), nullptr);
    project.table.commitNew();
    return project;
}

} // namespace ExportProjects

// The project above written to path; the test ends when it cannot be written.
inline QString writeOneVariableProject(const QString& path, bool systemVariables)
{
    QString error;
    if (!writeProjectFile(path, ExportProjects::oneVariableProject(systemVariables), &error))
        qFatal("%s", qPrintable(error));
    return path;
}
