// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;
struct Project;

namespace ExportAction {

// The "导出云文件" command (menu items NExport and excel2): asks for the target file, writes the cloud
// variable workbook of the project's table, with the nine system rows when systemVariables (the state of
// the "系统参数" box) is set, and reports the result. A cancelled dialog does nothing.
// The dialog suggests the project's base name (projectPath: its file, empty for none).
void exportCloudWorkbook(QWidget* parent, const Project& project, bool systemVariables,
                         const QString& projectPath = QString());

} // namespace ExportAction
