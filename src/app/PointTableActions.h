// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;
class VariableTable;

// "文件" → "导入变量表…" and "导出变量表…": the variables as a point table (.csv or .xlsx), out and in.
namespace PointTableActions {

// Asks for the file and writes the table's variables to it; a cancelled dialog does nothing.
// The dialog suggests the project's base name (projectPath: its file, empty for none).
void exportTable(QWidget* parent, const VariableTable& table, const QString& projectPath = QString());

// Asks for the file, reads and checks it and, when table already holds variables, whether the rows replace
// them or follow them. True with the table the import gives in imported; a refused table lists every faulty
// cell and gives nothing.
bool importTable(QWidget* parent, const VariableTable& table, VariableTable* imported);

} // namespace PointTableActions
