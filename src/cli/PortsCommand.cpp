#include "CliCommand.h"
#include "CliOutput.h"

#include "link/SerialPortList.h"

#include <memory>

namespace {

class PortsCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("ports"); }
    QString usage() const override { return QStringLiteral("ports"); }
    QString description() const override
    {
        return QStringLiteral("list the serial ports present (name, then description), as the window offers them");
    }

    int execute(const QStringList& args, QIODevice& out, QIODevice& err) override
    {
        if (!args.isEmpty())
            return CliOutput::fail(err, QStringLiteral("usage: dtuconf-cli ") + usage(), 2);
        for (const PortEntry& entry : listSerialPorts())
            CliOutput::line(out, entry.portName + QLatin1Char('\t') + entry.displayText);
        return 0;
    }
};

} // namespace

std::unique_ptr<CliCommand> makePortsCommand()
{
    return std::make_unique<PortsCommand>();
}
