#include "cli/CliCommands.h"
#include "cli/CliInterrupts.h"
#include "cli/CliManualPage.h"
#include "cli/CliOutput.h"
#include "i18n/InterfaceLanguage.h"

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
    // --lang may stand anywhere before "--"; without it the user's language decides. A wrong --lang is
    // reported in the user's language.
    QStringList arguments = app.arguments().mid(1);
    InterfaceLanguage::Language language = InterfaceLanguage::fromEnvironment();
    InterfaceLanguage::install(language);
    bool languageGiven = false;
    QString languageError;
    if (!InterfaceLanguage::takeOption(arguments, &languageGiven, &language, &languageError))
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
