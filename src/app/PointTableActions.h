#pragma once

class QWidget;
class VariableTable;

// "文件" → "导入变量表…" and "导出变量表…": the variables as a point table (.csv or .xlsx), out and in.
namespace PointTableActions {

// Asks for the file and writes the table's variables to it; a cancelled dialog does nothing.
void exportTable(QWidget* parent, const VariableTable& table);

// Asks for the file, reads and checks it and, when the table already holds variables, whether the rows
// replace them or follow them. A refused table lists every faulty cell and changes nothing. True when the
// table changed.
bool importTable(QWidget* parent, VariableTable& table);

} // namespace PointTableActions
