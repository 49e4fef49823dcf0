// SPDX-License-Identifier: MIT
#include "ExportAction.h"

#include "FileDialogs.h"

#include "ui/common/Prompt.h"

#include "export/CloudSheet.h"
#include "export/CloudWorkbook.h"
#include "project/Project.h"
#include <QCoreApplication>

namespace ExportAction {

void exportCloudWorkbook(QWidget* parent, const Project& project, bool systemVariables)
{
    // Re-exporting over the previous workbook is the usual case, so the dialog does not ask before replacing.
    const QString path = FileDialogs::saveFileName(parent, FileDialogs::CloudExport,
                                                   QCoreApplication::translate("ExportAction", "导出云文件"),
                                                   QStringLiteral("export File|*.xlsx"), QStringLiteral("xlsx"), false);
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
