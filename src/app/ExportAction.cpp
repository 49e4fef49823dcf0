// SPDX-License-Identifier: MIT
#include "ExportAction.h"

#include "FileDialogs.h"

#include "ui/common/Prompt.h"

#include "export/CloudSheet.h"
#include "export/CloudWorkbook.h"
#include "project/Project.h"
#include <QCoreApplication>

namespace ExportAction {

void exportCloudWorkbook(QWidget* parent, const Project& project, bool systemVariables, const QString& projectPath)
{
    // Re-exporting over the previous workbook is the usual case, so the dialog does not ask before replacing;
    // the suggested name is the workbook's own, never the point table's.
    const QString path = FileDialogs::saveFileName(
        parent, FileDialogs::CloudExport, QCoreApplication::translate("ExportAction", "导出云文件"),
        FileDialogs::cloudWorkbookFilter(), QStringLiteral("xlsx"), false,
        FileDialogs::suggestedName(projectPath, QCoreApplication::translate("ExportAction", "云平台变量"),
                                   QStringLiteral("xlsx")));
    if (path.isEmpty())
        return;
    QString error;
    if (!writeCloudWorkbook(path, CloudSheet::build(project.table, systemVariables), &error)) {
        Prompt::error(parent, error);
        return;
    }
    Prompt::message(parent, QCoreApplication::translate("ExportAction", "云文件导出成功！"));
}

} // namespace ExportAction
