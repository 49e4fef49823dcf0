// SPDX-License-Identifier: MIT
#include "WindowCommandLine.h"

#include "LanguageMenu.h"

#include "ProductVersion.h"
#include "i18n/InterfaceLanguage.h"
#include "link/RelayAddress.h"
#include "usage/UsageText.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace WindowCommandLine {

namespace {

// Declares the window program's command line and derives the parser, the usage and the manual page
// from that declaration. answersOnConsole() looks at the raw argv and only decides; answer()
// parses the application's arguments again, installs the interface language, then prints, or
// returns -1 with nothing written. Both go through declare(), so they know the same options. The
// texts are translated at each call, so what is printed must be built after the language is
// installed.
constexpr int UsageExit = 2;

const QString Program = QStringLiteral("dtuconf");
const QString ManualPageOption = QStringLiteral("manual-page");

// The declared options, and the one the build uses to write the manual page, which no user needs.
void declare(QCommandLineParser& parser)
{
    // The manual page option is added here and not in options(), so neither the usage nor the
    // manual page, both built from options(), can list it.
    parser.addOptions(options());
    QCommandLineOption manual(ManualPageOption);
    manual.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(manual);
}

void line(QIODevice& device, const QString& text)
{
    // UTF-8 whatever the locale, as for the usage and the manual page, which answer() writes
    // itself.
    device.write(text.toUtf8());
    device.write("\n");
}

} // namespace

QString description()
{
    return QCoreApplication::translate("WindowCommandLine",
                                       "编辑 DTU 的变量表和云端设置，保存项目，并经串口或中继服务器把配置下载到设备");
}

QList<DeclaredArgument> arguments()
{
    return {{QStringLiteral("FILE"), QCoreApplication::translate("WindowCommandLine", "启动时打开的项目文件"), true}};
}

QList<QCommandLineOption> options()
{
    // Built anew at each call: the descriptions follow the language installed at that moment, and
    // the default relay in the first one is filled in from RelayAddress, so it cannot drift from
    // the constants.
    return {
        QCommandLineOption(QStringLiteral("relay"),
                           QCoreApplication::translate(
                               "WindowCommandLine", "中继服务器，本次运行中窗口里不能修改（不给时取环境变量 "
                                                    "DTUCONF_RELAY，再不然窗口“中继服务器”一栏上次的，再不然 %1:%2）")
                               .arg(RelayAddress::defaultHost())
                               .arg(RelayAddress::defaultPort),
                           QStringLiteral("HOST[:PORT]")),
        QCommandLineOption(QStringLiteral("port"),
                           QCoreApplication::translate("WindowCommandLine", "启动时填入串口选择框的串口"),
                           QStringLiteral("DEV")),
        QCommandLineOption(QStringLiteral("lang"),
                           QCoreApplication::translate(
                               "WindowCommandLine", "界面语言：中文或英文（不给时取菜单里选的，再不然随用户的语言）"),
                           QStringLiteral("zh|en")),
        QCommandLineOption({QStringLiteral("V"), QStringLiteral("version")},
                           QCoreApplication::translate("WindowCommandLine", "显示版本")),
        QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                           QCoreApplication::translate("WindowCommandLine", "显示本用法")),
    };
}

QString usage()
{
    return UsageText::usage(Program, UsageText::synopsis({}, true, arguments()).trimmed(), description(), arguments(),
                            options());
}

ManualPage manualPage()
{
    ManualPage page;
    page.program = Program;
    page.version = productVersion();
    page.summary = QCoreApplication::translate("WindowCommandLine", "4G 云网关数据传输终端（DTU）的配置工具");
    page.synopses = {UsageText::synopsis({}, true, arguments()).trimmed()};
    page.description = {
        QCoreApplication::translate(
            "WindowCommandLine",
            "dtuconf 是配置 4G 云网关数据传输终端的窗口程序。这种设备经串口轮询 Modbus 设备（PLC），"
            "把配置的变量经 MQTT、TCP、组态云协议或 HTTP 上报到云平台。"),
        QCoreApplication::translate(
            "WindowCommandLine",
            "窗口编辑变量表（站地址、寄存器、数据类型、名称、存储、换算）和云端设置，保存和打开项目文件"
            "（*.cloudv22），经串口或中继服务器把配置下载到设备，执行服务命令（进入配置、重启设备、查询设备信息、"
            "查询信号强度），并导出云平台变量文件。"),
        QCoreApplication::translate("WindowCommandLine", "同样的事可用 dtuconf-cli 从脚本完成。")};
    // Arguments, options and synopsis come from the same calls as in usage(), so a new option
    // reaches both. The paragraphs above and the environment variables below are written only here
    // and have to be kept up by hand.
    page.arguments = arguments();
    page.options = options();
    page.environment = {
        {QStringLiteral("DTUCONF_RELAY"),
         QCoreApplication::translate("WindowCommandLine", "不给 --relay 时使用的中继服务器（主机[:端口]）。")},
        {QStringLiteral("LANGUAGE, LC_ALL, LC_MESSAGES, LANG"),
         QCoreApplication::translate("WindowCommandLine",
                                     "不给 --lang、菜单里也没选时决定界面语言：中文（zh…）或英文（其余）。")},
    };
    page.seeAlso = {QStringLiteral("dtuconf-cli(1)")};
    return page;
}

bool answersOnConsole(int argc, char** argv)
{
    // Starts at index 0 because QCommandLineParser::parse() takes the first entry as the program's
    // name and skips it.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    declare(parser);
    // parse() fails on an undeclared option, so `--help -platform offscreen` gives false although
    // help was asked for. main() then builds a QApplication, which takes that pair out, and
    // answer() prints the usage from what is left.
    return parser.parse(arguments) && (parser.isSet(QStringLiteral("help")) ||
                                       parser.isSet(QStringLiteral("version")) || parser.isSet(ManualPageOption));
}

int answer(const QStringList& arguments, QIODevice& out, QIODevice& err)
{
    QCommandLineParser parser;
    declare(parser);
    const bool parsed = parser.parse(arguments);
    // Worded only once the interface language is known.
    const auto refusal = [&] {
        // A line that parsed can still be refused for its positional arguments; one that did not
        // parse is explained from the arguments without the program's name, hence mid(1).
        return parsed ? UsageText::argumentsFailure(WindowCommandLine::arguments(), parser.positionalArguments())
                      : UsageText::parseFailure(parser, arguments.mid(1), options());
    };
    const bool help = parser.isSet(QStringLiteral("help"));
    const bool version = parser.isSet(QStringLiteral("version"));
    // This first call of refusal() only asks whether there is a reason; its wording is dropped.
    // Returning here, before the install below, leaves the choice of language to main().
    if (refusal().isEmpty() && !help && !version && !parser.isSet(ManualPageOption))
        return -1;
    bool languageValid = true;
    const QString language = parser.value(QStringLiteral("lang"));
    // Has to come before the second call of refusal() and before usage() and manualPage(), or they
    // would be worded in the language in force until now.
    InterfaceLanguage::install(
        LanguageMenu::startLanguage(parser.isSet(QStringLiteral("lang")), language, &languageValid));
    // The window shows a wrong --lang and starts all the same; what is only printed is refused, as by dtuconf-cli.
    const QString wrong = languageValid ? refusal() : InterfaceLanguage::unknownCodeText(language);
    // An invalid --lang outranks the other refusals, and a refusal outranks what was asked for:
    // --help with an invalid --lang gives the reason and the usage on err and exit code 2, with
    // nothing on out.
    if (!wrong.isEmpty()) {
        line(err, Program + QStringLiteral(": ") + wrong);
        err.write("\n");
        err.write(usage().toUtf8());
        return UsageExit;
    }
    // One answer per run: with both --help and --version only the usage is printed, and the manual
    // page comes last.
    if (help)
        out.write(usage().toUtf8());
    else if (version)
        line(out, Program + QLatin1Char(' ') + productVersion());
    else
        out.write(manualPage().roff().toUtf8());
    return 0;
}

} // namespace WindowCommandLine
