#include "CliCommand.h"
#include "CliOutput.h"

#include "project/ProjectFile.h"
#include "project/ProjectJson.h"

#include <QFileInfo>

#include <memory>

namespace {

enum class Format { Unknown, ProjectFile, Json };

Format formatOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("cloudv22"))
        return Format::ProjectFile;
    if (suffix == QLatin1String("json"))
        return Format::Json;
    return Format::Unknown;
}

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
        const QString& in = args.at(0);
        const QString& out = args.at(1);
        const Format inFormat = formatOf(in);
        const Format outFormat = formatOf(out);
        for (const auto& [path, format] : {std::pair{in, inFormat}, std::pair{out, outFormat}}) {
            if (format == Format::Unknown)
                return CliOutput::fail(err,
                                       QStringLiteral("'%1': unknown file type (use .cloudv22 or .json)").arg(path), 2);
        }
        Project project;
        QString error;
        const bool read =
            inFormat == Format::Json ? ReadProjectJson(in, project, &error) : ReadProjectFile(in, project, &error);
        if (!read)
            return CliOutput::fail(err, error);
        const bool written =
            outFormat == Format::Json ? WriteProjectJson(out, project, &error) : WriteProjectFile(out, project, &error);
        if (!written)
            return CliOutput::fail(err, error);
        return 0;
    }
};

} // namespace

std::unique_ptr<CliCommand> MakeConvertCommand()
{
    return std::make_unique<ConvertCommand>();
}
