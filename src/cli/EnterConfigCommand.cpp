// SPDX-License-Identifier: MIT
#include "CliCommand.h"
#include "CliConsoleReporter.h"
#include "CliDeviceRun.h"

#include <memory>

namespace {

// Builds a device run from the parsed options, gives it the single step of entering configuration
// mode and starts it. The outcome is reported through done, which is passed on to the run.
class EnterConfigCommand : public CliCommand
{
    Q_DECLARE_TR_FUNCTIONS(EnterConfigCommand)
public:
    QString name() const override { return QStringLiteral("enter-config"); }
    QString description() const override { return tr("让设备进入配置模式（发送 \"+++++\"，至多三次，等设备确认）"); }
    QList<QCommandLineOption> options() const override { return CliLink::options(); }

    void run(const QCommandLineParser& parsed, QIODevice& out, QIODevice& err, const Done& done) override
    {
        CliDeviceRun* run = consoleDeviceRun(parsed, *this, out, err, done);
        // Null means there is no run, so nothing may be queued or started.
        if (!run)
            return;
        run->steps().addEnterConfig();
        run->start();
    }
};

} // namespace

std::unique_ptr<CliCommand> makeEnterConfigCommand()
{
    return std::make_unique<EnterConfigCommand>();
}
