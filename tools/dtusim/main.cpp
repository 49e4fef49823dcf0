// SPDX-License-Identifier: MIT
// dtusim: simulated 4G DTUs, on pseudo-terminals or behind a relay on 127.0.0.1, and with --plc a simulated
// Modbus RTU PLC on a pseudo-terminal, for tests, benchmarks and trying dtuconf without hardware.
#include "PlcOptions.h"
#include "PlcSim.h"
#include "SimFleet.h"
#include "SimOptions.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(signalPipe[1], &c, 1);
}

// SIGTERM and SIGINT end the event loop normally, so the symlink is removed.
void quitOnSignals(QCoreApplication& app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);
}

void announce(const QString& line)
{
    std::printf("%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    // Qt's own event loop rather than glib's, whose lists of socket notifiers slow a relay of a thousand units.
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
    QCoreApplication app(argc, argv);
    quitOnSignals(app);
    if (PlcOptions::wanted(app.arguments()))
        return runPlcSim(app.arguments());
    SimOptions options;
    QString error;
    if (!SimOptions::parse(app.arguments(), &options, &error)) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return 2;
    }
    if (options.timeoutSeconds > 0)
        QTimer::singleShot(options.timeoutSeconds * 1000, &app, &QCoreApplication::quit);
    SimFleet fleet(options);
    if (!fleet.start(&error)) {
        std::fprintf(stderr, "dtusim: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    // Serial: the simulator ends when its last unit hung up.
    QObject::connect(&fleet, &SimFleet::finished, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    for (const QString& line : fleet.announcements())
        announce(line);
    return app.exec();
}
