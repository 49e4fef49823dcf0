#include "CliCommand.h"
#include "CliDeviceRun.h"
#include "CliDeviceSteps.h"
#include "CliLink.h"
#include "CliOutput.h"
#include "SignalOutput.h"

#include "protocol/ServiceCommands.h"

#include <QCoreApplication>
#include <memory>

namespace {

const QString jsonOption = QStringLiteral("json");

// info: the answer as received, or with --json the answer and its fields.
class InfoCommand : public CliCommand
{
    Q_DECLARE_TR_FUNCTIONS(InfoCommand)
public:
    QString name() const override { return QStringLiteral("info"); }
    QString description() const override { return tr("查询设备信息（AT+MINFO），照收到的显示"); }
    QList<QCommandLineOption> options() const override
    {
        return CliLink::options() << QCommandLineOption(jsonOption,
                                                        tr("以 JSON 输出应答和其中的各项（IMEI、ICCID、固件……）"));
    }

    void run(const QCommandLineParser& parsed, QIODevice& out, QIODevice& err, const Done& done) override
    {
        CliDeviceRun* run = CliDeviceRun::forOptions(parsed, *this, out, err, done);
        if (!run)
            return;
        if (!parsed.isSet(jsonOption)) {
            CliDeviceSteps::addQuery(*run, ServiceCommands::InfoCommand, tr("查询设备信息"), true, out, err);
            run->start();
            return;
        }
        run->addStep(
            [](DeviceSession& session, QString* refusal) {
                return session.query(ServiceCommands::InfoCommand, tr("查询设备信息"), refusal);
            },
            [&out, &err](const SessionResult& result) {
                if (result.outcome == SessionResult::Outcome::Cancelled)
                    return CliDeviceSteps::reportStopped(result, err);
                if (!result.linkError.isEmpty())
                    return CliOutput::fail(err, result.linkError);
                if (result.answer.isEmpty())
                    return CliOutput::fail(err, tr("设备无应答"));
                out.write(SignalOutput::jsonLine(SignalOutput::infoJson(result.answer)));
                return 0;
            });
        run->start();
    }
};

} // namespace

std::unique_ptr<CliCommand> makeInfoCommand()
{
    return std::make_unique<InfoCommand>();
}
