#include "CliCommand.h"
#include "CliLink.h"
#include "CliOutput.h"

#include "link/CommandExchange.h"
#include "project/Cp936.h"
#include "protocol/ServiceCommands.h"

#include <memory>

namespace {

// reboot, info and signal: send once, wait, print whatever the unit answered.
class QueryCommand : public CliCommand
{
public:
    QueryCommand(QString name, QByteArray command, QString description, bool answerRequired)
        : m_name(std::move(name)), m_command(std::move(command)), m_description(std::move(description)),
          m_answerRequired(answerRequired)
    {
    }

    QString name() const override { return m_name; }
    QString usage() const override { return m_name + QLatin1Char(' ') + CliLink::usage(); }
    QString description() const override { return m_description; }

    int execute(const QStringList& arguments, QIODevice& out, QIODevice& err) override
    {
        CliLink link;
        int exitCode = 0;
        if (!link.setUp(arguments, usage(), err, &exitCode))
            return exitCode;
        QString linkError;
        const QByteArray answer = QueryOnce(link.road(), m_command, CliLink::timing(), &linkError);
        if (!linkError.isEmpty())
            return CliOutput::fail(err, linkError);
        out.write(Cp936::decode(answer).toUtf8());
        if (!answer.isEmpty() && !answer.endsWith('\n'))
            out.write("\n");
        // A restart may well go unanswered; a query without an answer is a failure for scripts.
        if (answer.isEmpty() && m_answerRequired)
            return CliOutput::fail(err, QStringLiteral("设备无应答"));
        return 0;
    }

private:
    QString m_name;
    QByteArray m_command;
    QString m_description;
    bool m_answerRequired;
};

} // namespace

std::unique_ptr<CliCommand> MakeRebootCommand()
{
    return std::make_unique<QueryCommand>(QStringLiteral("reboot"), ServiceCommands::RebootCommand,
                                          QStringLiteral("restart the unit and print its answer"), false);
}

std::unique_ptr<CliCommand> MakeInfoCommand()
{
    return std::make_unique<QueryCommand>(QStringLiteral("info"), ServiceCommands::InfoCommand,
                                          QStringLiteral("print the unit's device information (AT+MINFO)"), true);
}

std::unique_ptr<CliCommand> MakeSignalCommand()
{
    return std::make_unique<QueryCommand>(QStringLiteral("signal"), ServiceCommands::SignalCommand,
                                          QStringLiteral("print the unit's signal strength (AT+CSQ?)"), true);
}
