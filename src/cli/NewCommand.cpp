#include "CliCommand.h"
#include "CliOutput.h"
#include "CliProject.h"

#include "project/PageDefaults.h"
#include "project/ProjectLoader.h"
#include "project/VariableVocabulary.h"

#include <QFileInfo>

#include <memory>

namespace {

class NewCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("new"); }
    QString usage() const override
    {
        return QStringLiteral("new OUT.json|OUT.cloudv22 [--protocol mqtt|tcp|zty|http]");
    }
    QString description() const override
    {
        return QStringLiteral("write a new project (never over an existing file) with the settings page's defaults "
                              "and one example variable");
    }

    int execute(const QStringList& arguments, QIODevice& out, QIODevice& err) override
    {
        QStringList args = arguments;
        int protocol = CommSettings::ProtocolMqtt;
        const qsizetype at = args.indexOf(QStringLiteral("--protocol"));
        if (at >= 0) {
            if (at + 1 >= args.size() || !VariableVocabulary::parseProtocol(args.at(at + 1), &protocol))
                return usageError(err, QStringLiteral("--protocol must be mqtt, tcp, zty or http"));
            args.remove(at, 2);
        }
        if (args.size() != 1 || args.first().startsWith(QLatin1String("--")))
            return usageError(err, QString());
        const QString path = args.first();
        if (projectFormatOf(path) == ProjectFormat::Unknown)
            return CliOutput::fail(err, unknownProjectFormatText(path), 2);
        // A new project never replaces one that exists: that project would be lost without a word.
        if (QFileInfo::exists(path))
            return CliOutput::fail(err, QStringLiteral("“%1”已存在，没有覆盖。").arg(path));
        if (const int code = CliProject::save(path, PageDefaults::newProject(protocol), err))
            return code;
        CliOutput::line(out, QStringLiteral("%1: %2, 1 variable").arg(path, CommSettings::protocolName(protocol)));
        return 0;
    }

private:
    int usageError(QIODevice& err, const QString& reason) const
    {
        const QString usageLine = QStringLiteral("usage: dtuconf-cli ") + usage();
        return CliOutput::fail(err, reason.isEmpty() ? usageLine : reason + QStringLiteral("; ") + usageLine, 2);
    }
};

} // namespace

std::unique_ptr<CliCommand> makeNewCommand()
{
    return std::make_unique<NewCommand>();
}
