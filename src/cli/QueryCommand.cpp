#include "CliCommand.h"
#include "CliDeviceRun.h"
#include "CliDeviceSteps.h"
#include "CliLink.h"

#include "protocol/ServiceCommands.h"

#include <memory>

namespace {

// reboot, info and signal: send once, wait, print whatever the unit answered.
class QueryCommand : public CliCommand
{
public:
    QueryCommand(QString name, QByteArray command, QString caption, QString description, bool answerRequired)
        : m_name(std::move(name)), m_command(std::move(command)), m_caption(std::move(caption)),
          m_description(std::move(description)), m_answerRequired(answerRequired)
    {
    }

    QString name() const override { return m_name; }
    QString usage() const override { return m_name + QLatin1Char(' ') + CliLink::usage(); }
    QString description() const override { return m_description; }

    void start(const QStringList& arguments, QIODevice& out, QIODevice& err, const Done& done) override
    {
        CliDeviceRun* run = CliDeviceRun::forOptions(arguments, usage(), out, err, done);
        if (!run)
            return;
        CliDeviceSteps::addQuery(*run, m_command, m_caption, m_answerRequired, out, err);
        run->start();
    }

private:
    QString m_name;
    QByteArray m_command;
    QString m_caption; // the window's button, which names the command in the transcript
    QString m_description;
    bool m_answerRequired;
};

} // namespace

std::unique_ptr<CliCommand> makeRebootCommand()
{
    return std::make_unique<QueryCommand>(QStringLiteral("reboot"), ServiceCommands::RebootCommand,
                                          QStringLiteral("重启设备"),
                                          QStringLiteral("restart the unit and print its answer"), false);
}

std::unique_ptr<CliCommand> makeInfoCommand()
{
    return std::make_unique<QueryCommand>(QStringLiteral("info"), ServiceCommands::InfoCommand,
                                          QStringLiteral("查询设备信息"),
                                          QStringLiteral("print the unit's device information (AT+MINFO)"), true);
}

std::unique_ptr<CliCommand> makeSignalCommand()
{
    return std::make_unique<QueryCommand>(QStringLiteral("signal"), ServiceCommands::SignalCommand,
                                          QStringLiteral("查询信号强度"),
                                          QStringLiteral("print the unit's signal strength (AT+CSQ?)"), true);
}
