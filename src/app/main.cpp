// SPDX-License-Identifier: MIT
#include "BenchProbe.h"
#include "LanguageMenu.h"
#include "MainWindow.h"
#include "RelayServerChoice.h"
#include "ScreenshotTour.h"
#include "WindowCheck.h"
#include "WindowCommandLine.h"
#include "i18n/QtTranslations.h"
#include "report/SymbolFont.h"
#include "ui/common/Prompt.h"

#include "i18n/InterfaceLanguage.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QIcon>
#include <QTimer>

namespace {

// Where the window's remembered choices are kept, the interface language among them.
void nameApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("dtuconf"));
    QCoreApplication::setApplicationName(QStringLiteral("dtuconf"));
}

// The usage, the version or a refused command line on the console; -1 when the window is to start.
int answerOnConsole(const QStringList& arguments)
{
    QFile out;
    QFile err;
    out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return WindowCommandLine::answer(arguments, out, err);
}

} // namespace

int main(int argc, char* argv[])
{
    // --help and --version need no display, as for any command-line program.
    if (WindowCommandLine::answersOnConsole(argc, argv)) {
        QCoreApplication app(argc, argv);
        nameApplication();
        return answerOnConsole(QCoreApplication::arguments());
    }
    QApplication app(argc, argv);
    SymbolFont::apply();
    // Where Qt cannot draw the drawing (no SVG icon engine, as on Windows), the windows keep the icon the
    // platform gives them: on Windows the program's own, from its .exe.
    if (const QIcon icon(QStringLiteral(":/icons/dtuconf.svg")); !icon.pixmap(32, 32).isNull())
        QApplication::setWindowIcon(icon);
    // Wayland compositors read the icon and name from the desktop entry of this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("dtuconf"));
    nameApplication();
    // Qt has taken its own options (-style, -platform, ...) out of the arguments by now.
    if (const int code = answerOnConsole(QCoreApplication::arguments()); code >= 0)
        return code;
    QCommandLineParser parser;
    parser.addOptions(WindowCommandLine::options());
    parser.parse(QCoreApplication::arguments());
    bool languageOk = true;
    const InterfaceLanguage::Language language = LanguageMenu::startLanguage(
        parser.isSet(QStringLiteral("lang")), parser.value(QStringLiteral("lang")), &languageOk);
    // Qt's own buttons and dialogs follow the same language.
    InterfaceLanguage::install(language);
    // A file manager passes the project to open as the one argument.
    const QString file = parser.positionalArguments().value(0);

    // --relay, else DTUCONF_RELAY, else the relay last connected to, else the default; a value that does not
    // read is reported and passed over.
    QString relayError;
    MainWindow window(RelayServerChoice::choose(parser.value(QStringLiteral("relay")), &relayError));
    if (parser.isSet(QStringLiteral("port")))
        window.showPortName(parser.value(QStringLiteral("port")));
    if (BenchProbe::requested())
        BenchProbe::attach(window, file);
    if (ScreenshotTour::requested())
        ScreenshotTour::attach(window);
    if (WindowCheck::requested())
        WindowCheck::attach(window, file);
    window.show();
    if (!languageOk)
        QTimer::singleShot(0, &window, [&window, &parser] {
            Prompt::message(&window, InterfaceLanguage::unknownCodeText(parser.value(QStringLiteral("lang"))));
        });
    if (!relayError.isEmpty())
        QTimer::singleShot(0, &window, [&window, relayError] { Prompt::message(&window, relayError); });
    if (!file.isEmpty() && !BenchProbe::requested() && !WindowCheck::requested())
        QTimer::singleShot(0, &window, [&window, file] { window.openProject(file); });
    return app.exec();
}
