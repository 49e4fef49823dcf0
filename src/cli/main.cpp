// SPDX-License-Identifier: MIT
#include "cli/CliCommands.h"
#include "cli/CliEventDispatcher.h"
#include "cli/CliGraphics.h"
#include "cli/CliInterrupts.h"
#include "cli/CliManualPage.h"
#include "cli/CliOutput.h"
#include "cli/Console.h"
#include "i18n/InterfaceLanguage.h"
#include "report/ReportApplication.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <memory>

int main(int argc, char* argv[])
{
    // Qt's own event loop rather than glib's: glib keeps socket notifiers and their polls in lists searched
    // from end to end, and a batch with hundreds of sockets spent most of its time there.
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
    QStringList given;
    for (int i = 1; i < argc; ++i)
        given << QString::fromLocal8Bit(argv[i]);
    // Only the commands that lay out a report start Qt's GUI side (offscreen); the others need no more than
    // Qt Core's application object.
    std::unique_ptr<QCoreApplication> application;
    if (cliNeedsGraphics(given)) {
        application = makeReportApplication(argc, argv);
    } else {
        installCliEventDispatcher();
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication& app = *application;
    QCoreApplication::setApplicationName(QStringLiteral("dtuconf-cli"));
    const Console::ProgramOutput output;
    QFile out;
    QFile err;
    out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    // --lang may stand anywhere before "--"; without it the user's language decides. A wrong --lang is
    // reported in the user's language.
    QStringList arguments = app.arguments().mid(1);
    InterfaceLanguage::Language language = InterfaceLanguage::fromEnvironment();
    InterfaceLanguage::install(language);
    bool languageGiven = false;
    QString languageError;
    if (!InterfaceLanguage::parseOption(arguments, &languageGiven, &language, &languageError))
        return CliOutput::fail(err, languageError, CliCommand::UsageExit);
    if (languageGiven)
        InterfaceLanguage::install(language);
    // The build writes the manual page from the commands' own declarations; not a command a user needs.
    if (arguments == QStringList{QStringLiteral("--manual-page")}) {
        out.write(cliManualPage().roff().toUtf8());
        return 0;
    }
    // Ctrl+C and SIGTERM stop a device command between two commands, with a message and exit status 130.
    CliInterrupts::instance().install();
    // Every command runs inside the one event loop; it ends the loop with its exit code.
    QTimer::singleShot(0, &app, [&] { startCli(arguments, out, err, [](int code) { QCoreApplication::exit(code); }); });
    return app.exec();
}
