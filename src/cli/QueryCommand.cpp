#include "CliCommand.h"
#include "CliDeviceRun.h"
#include "CliDeviceSteps.h"
#include "CliLink.h"

#include "protocol/ServiceCommands.h"

#include <QCoreApplication>
#include <memory>

namespace {

// reboot: send once, wait, print whatever the unit answered.
class QueryCommand : public CliCommand
{
    Q_DECLARE_TR_FUNCTIONS(QueryCommand)
public:
    QueryCommand(QString name, QByteArray command, QString caption, QString description, bool answerRequired)
        : m_name(std::move(name)), m_command(std::move(command)), m_caption(std::move(caption)),
          m_description(std::move(description)), m_answerRequired(answerRequired)
    {
    }

    QString name() const override { return m_name; }
    QString description() const override { return m_description; }
    QList<QCommandLineOption> options() const override { return CliLink::options(); }

    void run(const QCommandLineParser& parsed, QIODevice& out, QIODevice& err, const Done& done) override
    {
        CliDeviceRun* run = CliDeviceRun::forOptions(parsed, *this, out, err, done);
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
                                          QueryCommand::tr("重启设备"), QueryCommand::tr("重启设备，显示设备的应答"),
                                          false);
}
