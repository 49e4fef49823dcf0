// SPDX-License-Identifier: MIT
#include "CliCommand.h"
#include "CliConsoleReporter.h"
#include "CliDeviceRun.h"
#include "CliLink.h"

#include <QCoreApplication>
#include <memory>

namespace {

// info: the answer as received, or with --json the answer and its fields.
class InfoCommand : public CliCommand
{
    Q_DECLARE_TR_FUNCTIONS(InfoCommand)
public:
    QString name() const override { return QStringLiteral("info"); }
    QString description() const override { return tr("查询设备信息（AT+MINFO），照收到的显示"); }
    QList<QCommandLineOption> options() const override
    {
        return CliLink::options() << QCommandLineOption(jsonOption(),
                                                        tr("以 JSON 输出应答和其中的各项（IMEI、ICCID、固件……）"));
    }

    void run(const QCommandLineParser& parsed, QIODevice& out, QIODevice& err, const Done& done) override
    {
        // Made here and not left to consoleDeviceRun(), so that the choice between JSON and plain
        // output is already set when the run receives it.
        auto reporter = std::make_shared<CliConsoleReporter>(out, err);
        reporter->setJson(parsed.isSet(jsonOption()));
        CliDeviceRun* run = consoleDeviceRun(parsed, *this, out, err, done, reporter);
        // Without a run there is nothing to give the query to.
        if (!run)
            return;
        // The query is the only step: no configuration mode is requested first. The answer reaches
        // the user through the reporter made above, in the form --json selected.
        run->steps().addQuery(DeviceStep::Info);
        run->start();
    }
};

} // namespace

std::unique_ptr<CliCommand> makeInfoCommand()
{
    return std::make_unique<InfoCommand>();
}
