// SPDX-License-Identifier: MIT
#pragma once

#include "PointTableImport.h"

#include "project/VariableTable.h"

#include <QString>

// A point table on disk, as CSV or as an .xlsx workbook, chosen by the file's extension.
enum class PointTableFormat { Unknown, Csv, Xlsx };

PointTableFormat pointTableFormatOf(const QString& path);

// "“x.txt”不是变量表文件（请使用.csv或.xlsx）。"
QString unknownPointTableFormatText(const QString& path);

// Writes the table's variables (see pointTableGrid) atomically: a failed write leaves the previous file as
// it was. The error names the file and the reason.
bool writePointTableFile(const QString& path, const VariableTable& table, QString* error);

// Reads and checks the file (see importPointTable). False, with the error naming the file and the reason,
// when the file cannot be read as a sheet at all; otherwise `result` says whether its rows were accepted.
bool importPointTableFile(const QString& path, const VariableTable* appendTo, PointTableImport* result, QString* error);

// The heading of a refusal, above its problems: "变量表“x.csv”有错误，没有导入任何变量：".
QString pointTableRefusalHeading(const QString& path);
