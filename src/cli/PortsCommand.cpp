// SPDX-License-Identifier: MIT
#include "CliCommand.h"
#include "CliOutput.h"

#include "link/SerialPortList.h"

#include <memory>

namespace {

// Prints one line per entry of listSerialPorts(): the port name, a tab, then the display text.
// With no ports it prints nothing and still exits with 0, so an empty list is not an error.
class PortsCommand : public CliCommand
{
    Q_DECLARE_TR_FUNCTIONS(PortsCommand)
public:
    QString name() const override { return QStringLiteral("ports"); }
    QString description() const override { return tr("列出现有的串口（名称、制表符、说明），与窗口所列相同"); }

    int execute(const QCommandLineParser&, QIODevice& out, QIODevice&) override
    {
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
