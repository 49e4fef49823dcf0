// SPDX-License-Identifier: MIT
#include "CliCommand.h"
#include "CliOutput.h"
#include "CliProject.h"

#include "project/ProjectLoader.h"

#include <memory>

namespace {

// Reads one project and writes it again, with the form of each side chosen by its file extension.
// The names are checked first, then IN is loaded into memory, then OUT is saved; the first step
// that fails gives the exit code. Success prints nothing.
class ConvertCommand : public CliCommand
{
    Q_DECLARE_TR_FUNCTIONS(ConvertCommand)
public:
    QString name() const override { return QStringLiteral("convert"); }
    QString description() const override { return tr("在 .cloudv22 和 .json 之间转换项目，格式按扩展名"); }
    QList<CliArgument> arguments() const override
    {
        return {{QStringLiteral("IN"), tr("读入的项目（.cloudv22 或 .json）")},
                {QStringLiteral("OUT"), tr("写出的项目（.cloudv22 或 .json）")}};
    }

    int execute(const QCommandLineParser& parsed, QIODevice&, QIODevice& err) override
    {
        const QStringList paths = parsed.positionalArguments();
        // Both names are checked before anything is read, so a wrong command line never half-works.
        for (const QString& path : paths) {
            // CliProject checks the extension too, but its check of OUT would come only after IN
            // had been read.
            if (projectFormatOf(path) == ProjectFormat::Unknown)
                return CliOutput::fail(err, unknownProjectFormatText(path), UsageExit);
        }
        Project project;
        // Returning here leaves OUT untouched when IN cannot be read.
        if (const int code = CliProject::load(paths.at(0), project, err))
            return code;
        return CliProject::save(paths.at(1), project, err);
    }
};

} // namespace

std::unique_ptr<CliCommand> makeConvertCommand()
{
    return std::make_unique<ConvertCommand>();
}
