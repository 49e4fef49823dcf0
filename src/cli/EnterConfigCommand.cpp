#include "CliCommand.h"
#include "CliLink.h"
#include "CliOutput.h"

#include "link/CommandExchange.h"
#include "protocol/ServiceCommands.h"

#include <memory>

namespace {

class EnterConfigCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("enter-config"); }
    QString usage() const override { return QStringLiteral("enter-config ") + CliLink::usage(); }
    QString description() const override
    {
        return QStringLiteral("put the unit into configuration mode (\"+++++\", acknowledged within three attempts)");
    }

    int execute(const QStringList& arguments, QIODevice& out, QIODevice& err) override
    {
        CliLink link;
        int exitCode = 0;
        if (!link.setUp(arguments, usage(), err, &exitCode))
            return exitCode;
        QString linkError;
        const bool entered =
            ExchangeCommand(link.road(), ServiceCommands::EnterConfigCommand, ServiceCommands::EnterConfigAck,
                            QByteArray(), CliLink::timing(), &linkError);
        if (!linkError.isEmpty())
            return CliOutput::fail(err, linkError);
        if (!entered)
            return CliOutput::fail(err, ServiceCommands::configModeFailed(link.kind()));
        CliOutput::line(out, ServiceCommands::configModeEntered());
        return 0;
    }
};

} // namespace

std::unique_ptr<CliCommand> MakeEnterConfigCommand()
{
    return std::make_unique<EnterConfigCommand>();
}
