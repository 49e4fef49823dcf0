// SPDX-License-Identifier: MIT
#include "CliCommand.h"
#include "CliConsoleReporter.h"
#include "CliDeviceRun.h"

#include <QCoreApplication>
#include <memory>

namespace {

// reboot: send once, wait, print whatever the unit answered.
class QueryCommand : public CliCommand
{
    Q_DECLARE_TR_FUNCTIONS(QueryCommand)
public:
    // Name, step and description come from outside, so the class itself is tied to no single
    // query.
    QueryCommand(QString name, DeviceStep step, QString description)
        : m_name(std::move(name)), m_step(step), m_description(std::move(description))
    {
    }

    QString name() const override { return m_name; }
    QString description() const override { return m_description; }
    QList<QCommandLineOption> options() const override { return CliLink::options(); }

    // Overridden in place of execute(), as the unit's answer comes later and the exit code goes
    // through done.
    void run(const QCommandLineParser& parsed, QIODevice& out, QIODevice& err, const Done& done) override
    {
        // done goes along to the run, which is why a null result just returns here without calling
        // it.
        CliDeviceRun* run = consoleDeviceRun(parsed, *this, out, err, done);
        if (!run)
            return;
        // The one step is queued before start(), so the run has its work when it begins.
        run->steps().addQuery(m_step);
        run->start();
    }

private:
    QString m_name;
    DeviceStep m_step;
    QString m_description;
};

} // namespace

std::unique_ptr<CliCommand> makeRebootCommand()
{
    return std::make_unique<QueryCommand>(QStringLiteral("reboot"), DeviceStep::Reboot,
                                          QueryCommand::tr("重启设备，显示设备的应答"));
}
