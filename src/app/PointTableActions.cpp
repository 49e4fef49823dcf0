// SPDX-License-Identifier: MIT
#include "PointTableActions.h"

#include "FileDialogs.h"

#include "ui/common/Prompt.h"

#include "project/VariableTable.h"
#include "table/PointTableFile.h"
#include <QCoreApplication>

namespace PointTableActions {

namespace {

// Read when a dialog opens, after the interface language is installed.
QString tableFilter()
{
    return QCoreApplication::translate("PointTableActions", "变量表|*.xlsx *.csv");
}

// Which way the rows go: 0 replace, 1 append, -1 cancelled. An empty table is simply filled.
int askHowToImport(QWidget* parent, const VariableTable& table)
{
    if (table.variableCount() == 0)
        return 0;
    // The answer is the button's position in this list: 0 替换, 1 追加, 2 取消. The first two are
    // returned as they are, so reordering the buttons would change what an import does.
    const int choice = Prompt::choose(
        parent,
        QCoreApplication::translate("PointTableActions", "现有%1个变量。导入的变量替换现有变量，还是加在现有变量之后？")
            .arg(table.variableCount()),
        QCoreApplication::translate("PointTableActions", "导入变量表"),
        {QCoreApplication::translate("PointTableActions", "替换"),
         QCoreApplication::translate("PointTableActions", "追加"),
         QCoreApplication::translate("PointTableActions", "取消")},
        2, 2);
    return choice == 2 ? -1 : choice;
}

} // namespace

void exportTable(QWidget* parent, const VariableTable& table, const QString& projectPath)
{
    const QString path = FileDialogs::saveFileName(
        parent, FileDialogs::PointTableExport, QCoreApplication::translate("PointTableActions", "导出变量表"),
        tableFilter(), QStringLiteral("xlsx"), true,
        FileDialogs::suggestedName(projectPath, QCoreApplication::translate("PointTableActions", "变量表"),
                                   QStringLiteral("xlsx")));
    // An empty path means the dialog was cancelled: nothing is written and no message appears.
    if (path.isEmpty())
        return;
    QString error;
    if (!writePointTableFile(path, table, &error)) {
        Prompt::error(parent, error, QCoreApplication::translate("PointTableActions", "导出变量表失败！"));
        return;
    }
    Prompt::message(
        parent,
        QCoreApplication::translate("PointTableActions", "变量表导出成功！（%1个变量）").arg(table.variableCount()));
}

// Every refusal returns before imported is assigned, so on false the caller's object still holds
// what it held.
bool importTable(QWidget* parent, const VariableTable& table, VariableTable* imported)
{
    const QString path =
        FileDialogs::openFileName(parent, FileDialogs::PointTableImport,
                                  QCoreApplication::translate("PointTableActions", "导入变量表"), tableFilter());
    if (path.isEmpty())
        return false;
    // Asked before the file is read, because the answer decides what the reading below is given.
    const int how = askHowToImport(parent, table);
    if (how < 0)
        return false;
    const bool append = how == 1;
    PointTableImport result;
    QString error;
    // The present table is handed over only when the rows are to follow it; for a replacement the
    // pointer is null, since its variables are about to go.
    if (!importPointTableFile(path, append ? &table : nullptr, &result, &error)) {
        Prompt::error(parent, error, QCoreApplication::translate("PointTableActions", "导入变量表失败！"));
        return false;
    }
    // The file was read but its contents are refused. Unlike the single error above, this lists
    // the problems one per line under a heading.
    if (!result.accepted()) {
        Prompt::error(parent,
                      pointTableRefusalHeading(path) + QLatin1Char('\n') + result.problems.join(QLatin1Char('\n')),
                      QCoreApplication::translate("PointTableActions", "导入变量表失败！"));
        return false;
    }
    *imported = table;
    // Works on the copy just made, so table itself stays unchanged and the caller decides when to
    // take over the result.
    applyPointTable(*imported, result.records, append);
    // The first number counts the imported rows, the second the resulting table: 3 rows appended
    // to 5 variables report 3 and 8, while replacing them reports 3 and 3.
    Prompt::message(parent, QCoreApplication::translate("PointTableActions", "已导入%1个变量，现有%2个变量。")
                                .arg(result.records.size())
                                .arg(imported->variableCount()));
    return true;
}

} // namespace PointTableActions
