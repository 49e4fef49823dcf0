#include "CliCommand.h"
#include "CliOutput.h"
#include "CliProject.h"

#include "export/CloudSheet.h"
#include "export/CloudWorkbook.h"

#include <memory>
#include <optional>

namespace {

class ExportCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("export"); }
    QString usage() const override { return QStringLiteral("export FILE OUT.xlsx [--system-vars|--no-system-vars]"); }
    QString description() const override
    {
        return QStringLiteral("write the cloud variable workbook of a project file; the system variables follow "
                              "the file's \"系统参数\" flag unless an option says otherwise");
    }

    int execute(const QStringList& args, QIODevice& out, QIODevice& err) override
    {
        QStringList paths;
        std::optional<bool> systemVariables;
        for (const QString& arg : args) {
            if (arg == QLatin1String("--system-vars") || arg == QLatin1String("--no-system-vars")) {
                const bool on = arg == QLatin1String("--system-vars");
                if (systemVariables && *systemVariables != on)
                    return CliOutput::fail(err, QStringLiteral("--system-vars and --no-system-vars exclude each other"),
                                           2);
                systemVariables = on;
            } else if (arg.startsWith(QLatin1String("--"))) {
                return CliOutput::fail(
                    err, QStringLiteral("unknown option '%1'; usage: dtuconf-cli %2").arg(arg, usage()), 2);
            } else {
                paths << arg;
            }
        }
        if (paths.size() != 2)
            return CliOutput::fail(err, QStringLiteral("usage: dtuconf-cli ") + usage(), 2);

        Project project;
        if (const int code = CliProject::load(paths.at(0), project, err))
            return code;
        QString error;
        const bool withSystem = systemVariables.value_or(project.systemVariables);
        if (!writeCloudWorkbook(paths.at(1), CloudSheet::build(project.table, withSystem), &error))
            return CliOutput::fail(err, error);
        CliOutput::line(out,
                        QStringLiteral("%1: %2 variables%3")
                            .arg(paths.at(1))
                            .arg(project.table.variableCount())
                            .arg(withSystem ? QStringLiteral(" + %1 system variables").arg(CloudSheet::SystemRowCount)
                                            : QString()));
        return 0;
    }
};

} // namespace

std::unique_ptr<CliCommand> makeExportCommand()
{
    return std::make_unique<ExportCommand>();
}
