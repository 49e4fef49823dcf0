// SPDX-License-Identifier: MIT
#pragma once

class QWidget;
struct Project;

namespace ExportAction {

// The "导出云文件" command (menu items NExport and excel2): asks for the target file, writes the cloud
// variable workbook of the project's table, with the nine system rows when systemVariables (the state of
// the "系统参数" box) is set, and reports the result. A cancelled dialog does nothing.
void exportCloudWorkbook(QWidget* parent, const Project& project, bool systemVariables);

} // namespace ExportAction
