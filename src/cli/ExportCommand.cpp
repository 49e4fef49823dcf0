// SPDX-License-Identifier: MIT
#include "CliCommand.h"
#include "CliOutput.h"
#include "CliProject.h"

#include "export/CloudSheet.h"
#include "export/CloudWorkbook.h"

#include <memory>
#include <optional>

namespace {

// Loads a project and writes its variable table as a workbook, with or without the system
// variables. Whether they are included is settled from the two options first and from the
// project's own setting otherwise. A line with the path and the counts goes to out once the file
// has been written.
class ExportCommand : public CliCommand
{
    Q_DECLARE_TR_FUNCTIONS(ExportCommand)
public:
    QString name() const override { return QStringLiteral("export"); }
    QString description() const override
    {
        return tr("导出云平台变量表（.xlsx）；九个系统变量随项目的“系统参数”设置，除非选项另有指定");
    }
    QList<CliArgument> arguments() const override
    {
        return {{QStringLiteral("FILE"), tr("项目（.cloudv22 或 .json）")},
                {QStringLiteral("OUT.xlsx"), tr("写出的变量表")}};
    }
    QList<QCommandLineOption> options() const override
    {
        return {QCommandLineOption(QStringLiteral("system-vars"), tr("加上九个系统变量")),
                QCommandLineOption(QStringLiteral("no-system-vars"), tr("不加系统变量"))};
    }

    int execute(const QCommandLineParser& parsed, QIODevice& out, QIODevice& err) override
    {
        const QStringList paths = parsed.positionalArguments();
        // Three states are needed: empty means the command line said nothing, which a plain bool
        // could not tell from an explicit "no".
        std::optional<bool> systemVariables;
        // Refused before the project is loaded, so contradictory options neither read nor write a
        // file.
        if (parsed.isSet(QStringLiteral("system-vars")) && parsed.isSet(QStringLiteral("no-system-vars")))
            return usageError(err, tr("--system-vars 和 --no-system-vars 只能给一个"));
        // With --no-system-vars alone the inner test is false, so the optional holds false and
        // overrides the project; with neither option it stays empty.
        if (parsed.isSet(QStringLiteral("system-vars")) || parsed.isSet(QStringLiteral("no-system-vars")))
            systemVariables = parsed.isSet(QStringLiteral("system-vars"));

        Project project;
        if (const int code = CliProject::load(paths.at(0), project, err))
            return code;
        QString error;
        // value_or() falls back to the project's setting for an empty optional, which is why this
        // has to wait until the project is loaded.
        const bool withSystem = systemVariables.value_or(project.systemVariables);
        if (!writeCloudWorkbook(paths.at(1), CloudSheet::build(project.table, withSystem), &error))
            return CliOutput::fail(err, error);
        // Built from the same flag as the workbook, so the message matches what was written. The
        // system rows are counted separately from the table's own: a table with 20 variables
        // reports 20 and, beside it, SystemRowCount.
        const QString written = withSystem ? tr("%1：%2 个变量和 %3 个系统变量")
                                                 .arg(paths.at(1))
                                                 .arg(project.table.variableCount())
                                                 .arg(CloudSheet::SystemRowCount)
                                           : tr("%1：%2 个变量").arg(paths.at(1)).arg(project.table.variableCount());
        CliOutput::line(out, written);
        return 0;
    }
};

} // namespace

std::unique_ptr<CliCommand> makeExportCommand()
{
    return std::make_unique<ExportCommand>();
}
