// SPDX-License-Identifier: MIT
#include "FleetColumns.h"

#include "project/ProjectOverrides.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

QString FleetColumns::cell(const QStringList& row, int column)
{
    // A column the header row lacks keeps the index -1, so callers can pass the field as it is and
    // get an empty cell.
    return column >= 0 && column < row.size() ? row.at(column) : QString();
}

namespace {

// The context of this file's texts in the translation catalogue.
struct FleetColumnsText
{
    Q_DECLARE_TR_FUNCTIONS(FleetColumns)
};

// True when every row below the header leaves the column empty: spreadsheet programs write such columns.
bool columnIsEmpty(const TextGrid& grid, int headerRow, int column)
{
    for (int r = headerRow + 1; r < grid.size(); ++r) {
        if (!FleetColumns::cell(grid.at(r), column).trimmed().isEmpty())
            return false;
    }
    return true;
}

} // namespace

bool FleetColumns::read(const TextGrid& grid, PointTableProblems& problems)
{
    headerRow = 0;
    // Blank rows above the header are skipped; if all are blank, headerRow ends at grid.size() and
    // there is no header to read.
    while (headerRow < grid.size() && isBlankRow(grid.at(headerRow)))
        ++headerRow;
    if (headerRow >= grid.size()) {
        problems.addLine(FleetColumnsText::tr(
            "清单是空的：应有一行列名（unit、project、port或relay、id、password……）和每台设备一行。"));
        return false;
    }
    headers = grid.at(headerRow);
    // Messages count rows and columns from 1: with headerRow 0, a problem in column index 2 is
    // reported at row 1, column 3.
    const int row = headerRow + 1;
    // Each name is paired with the address of its member, so a match below stores the column index
    // straight into it.
    const QList<std::pair<QString, int*>> fixed = {
        {QStringLiteral("unit"), &unit}, {QStringLiteral("project"), &project},
        {QStringLiteral("port"), &port}, {QStringLiteral("relay"), &relay},
        {QStringLiteral("id"), &id},     {QStringLiteral("password"), &password}};
    QSet<QString> seen;
    for (int c = 0; c < headers.size(); ++c) {
        const QString name = headers.at(c).trimmed();
        headers[c] = name;
        if (name.isEmpty()) {
            // A nameless column is tolerated only when nothing stands below it; otherwise its
            // values would be dropped without a word.
            if (!columnIsEmpty(grid, headerRow, c))
                problems.addCell(row, c + 1, QString(), FleetColumnsText::tr("列名为空，但下面有内容。"));
            continue;
        }
        // Checked before the name is matched, so the first column keeps its place: with "port" in
        // column 0 and "Port" in column 3, port stays 0 and the second is reported.
        if (seen.contains(name.toLower())) {
            problems.addCell(row, c + 1, name, FleetColumnsText::tr("列名重复。"));
            continue;
        }
        seen.insert(name.toLower());
        const auto known = std::find_if(fixed.begin(), fixed.end(),
                                        [&](const auto& f) { return name.compare(f.first, Qt::CaseInsensitive) == 0; });
        if (known != fixed.end())
            *known->second = c;
        else if (isProjectMemberPath(name))
            overrides.append({c, name});
        else
            problems.addCell(
                row, c + 1, name,
                FleetColumnsText::tr("未知的列：应为unit、project、port、relay、id、password，或工程JSON形式中"
                                     "某项设置的成员路径（如mqtt.clientId、uploadPeriod）。"));
    }
    if (unit < 0)
        problems.addLine(FleetColumnsText::tr("第%1行：缺少unit列（设备名称）。").arg(row));
    if (project < 0)
        problems.addLine(FleetColumnsText::tr("第%1行：缺少project列（工程文件）。").arg(row));
    // Either column is enough here; which connection a unit uses is settled row by row.
    if (port < 0 && id < 0)
        problems.addLine(FleetColumnsText::tr("第%1行：缺少port列（串口）或id和password列（中继服务器）。").arg(row));
    // True does not mean free of problems: unknown or repeated headers are only recorded, so the
    // caller can go on to check the rows and must still look at problems.
    return unit >= 0 && project >= 0;
}
