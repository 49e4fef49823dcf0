#include "BenchProbe.h"
#include "LanguageMenu.h"
#include "MainWindow.h"
#include "UserSettings.h"
#include "i18n/QtTranslations.h"
#include "ui/common/Prompt.h"

#include "device/DeviceSession.h"
#include "i18n/InterfaceLanguage.h"
#include "link/RelayAddress.h"

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QIcon>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/dtuconf.svg")));
    // Wayland compositors take the icon and name from the desktop entry of this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("dtuconf"));
    // Where the window's remembered choices are kept.
    QCoreApplication::setOrganizationName(QStringLiteral("dtuconf"));
    QCoreApplication::setApplicationName(QStringLiteral("dtuconf"));
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Project file to open at start."));
    parser.addOption({QStringLiteral("relay"),
                      QStringLiteral("Relay server (default: $DTUCONF_RELAY, else %1:%2).")
                          .arg(RelayAddress::defaultHost())
                          .arg(RelayAddress::defaultPort),
                      QStringLiteral("HOST[:PORT]")});
    parser.addOption({QStringLiteral("port"), QStringLiteral("Serial port typed into the port selector at start."),
                      QStringLiteral("DEV")});
    parser.addOption(
        {QStringLiteral("lang"),
         QStringLiteral(
             "Interface language: zh or en (default: the one chosen in the menu, else the user's language)."),
         QStringLiteral("zh|en")});
    parser.process(app);
    bool languageOk = true;
    const InterfaceLanguage::Language language = LanguageMenu::startLanguage(
        parser.isSet(QStringLiteral("lang")), parser.value(QStringLiteral("lang")), &languageOk);
    // Qt's own buttons and dialogs follow the same language.
    InterfaceLanguage::install(language);
    // A file manager passes the project to open as the one argument.
    const QString file = parser.positionalArguments().value(0);

    MainWindow window;
    RelayAddress relay;
    QString error;
    // Without --relay or DTUCONF_RELAY, the relay last connected to; a remembered address that no longer reads
    // is passed over.
    QString relayText = parser.value(QStringLiteral("relay"));
    RelayAddress remembered;
    if (relayText.isEmpty() && qEnvironmentVariableIsEmpty("DTUCONF_RELAY") &&
        RelayAddress::parse(UserSettings::relayAddress(), &remembered, nullptr))
        relayText = remembered.text();
    const bool relayOk = RelayAddress::resolve(relayText, &relay, &error);
    auto* session = new DeviceSession(&window);
    window.attachDevice(session, relay);
    if (parser.isSet(QStringLiteral("port")))
        window.portSelector()->setEditText(parser.value(QStringLiteral("port")));
    if (BenchProbe::requested())
        BenchProbe::attach(window, file);
    window.show();
    if (!languageOk)
        QTimer::singleShot(0, &window, [&window, &parser] {
            Prompt::message(&window, InterfaceLanguage::unknownCodeText(parser.value(QStringLiteral("lang"))));
        });
    if (!relayOk)
        QTimer::singleShot(0, &window, [&window, error] { Prompt::message(&window, error); });
    if (!file.isEmpty() && !BenchProbe::requested())
        QTimer::singleShot(0, &window, [&window, file] { window.openProject(file); });
    return app.exec();
}
