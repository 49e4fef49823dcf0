#include "CliCommand.h"
#include "CliDeviceRun.h"
#include "CliDeviceSteps.h"
#include "CliLink.h"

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

    void start(const QStringList& arguments, QIODevice& out, QIODevice& err, const Done& done) override
    {
        CliDeviceRun* run = CliDeviceRun::forOptions(arguments, usage(), out, err, done);
        if (!run)
            return;
        CliDeviceSteps::addEnterConfig(*run, out, err);
        run->start();
    }
};

} // namespace

std::unique_ptr<CliCommand> makeEnterConfigCommand()
{
    return std::make_unique<EnterConfigCommand>();
}
