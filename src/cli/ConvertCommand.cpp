#include "CliCommand.h"
#include "CliOutput.h"
#include "CliProject.h"

#include "project/ProjectLoader.h"

#include <memory>

namespace {

class ConvertCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("convert"); }
    QString usage() const override { return QStringLiteral("convert IN OUT"); }
    QString description() const override
    {
        return QStringLiteral("convert a project between .cloudv22 and .json (chosen by the extensions)");
    }

    int execute(const QStringList& args, QIODevice&, QIODevice& err) override
    {
        if (args.size() != 2)
            return CliOutput::fail(err, QStringLiteral("usage: dtuconf-cli ") + usage(), 2);
        // Both names are checked before anything is read, so a wrong command line never half-works.
        for (const QString& path : args) {
            if (projectFormatOf(path) == ProjectFormat::Unknown)
                return CliOutput::fail(err, unknownProjectFormatText(path), 2);
        }
        Project project;
        if (const int code = CliProject::load(args.at(0), project, err))
            return code;
        return CliProject::save(args.at(1), project, err);
    }
};

} // namespace

std::unique_ptr<CliCommand> makeConvertCommand()
{
    return std::make_unique<ConvertCommand>();
}
