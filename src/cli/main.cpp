#include "cli/CliCommands.h"
#include "cli/CliInterrupts.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("dtuconf-cli"));
    QFile out;
    QFile err;
    out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    // Ctrl+C and SIGTERM stop a device command between two commands, with a message and exit status 130.
    CliInterrupts::instance().install();
    // Every command runs inside the one event loop; it ends the loop with its exit code.
    QTimer::singleShot(
        0, &app, [&] { startCli(app.arguments().mid(1), out, err, [](int code) { QCoreApplication::exit(code); }); });
    return app.exec();
}
