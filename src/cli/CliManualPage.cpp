// SPDX-License-Identifier: MIT
#include "CliManualPage.h"

#include "CliCommands.h"
#include "StepReporter.h"

#include "ProductVersion.h"

#include <QCoreApplication>

// Collects the manual page as data and returns it for others to lay out. The options and commands
// come from the code that declares them, while the summary, description, environment and exit
// codes are written here and must be kept in step by hand. Texts are translated during the call,
// so the translator has to be installed before it.
ManualPage cliManualPage()
{
    ManualPage page;
    page.program = QStringLiteral("dtuconf-cli");
    page.version = productVersion();
    page.summary = QCoreApplication::translate("CliManualPage", "从脚本配置 4G 云网关数据传输终端（DTU）");
    page.synopses = {QCoreApplication::translate("CliManualPage", "命令 [选项] [参数]"),
                     QCoreApplication::translate("CliManualPage", "help [命令]"), QStringLiteral("--version")};
    page.description = {
        QCoreApplication::translate(
            "CliManualPage",
            "dtuconf-cli 做 dtuconf 窗口所做的事，不开窗口：新建、转换和查看项目文件（*.cloudv22 或其 JSON 形式），"
            "导出云平台变量文件和变量表，经串口或中继服务器把配置下载到设备，执行服务命令，并按清单批量配置多台设备。"),
        QCoreApplication::translate("CliManualPage",
                                    "界面语言随 --lang 或用户的语言；文件和线路上的文字总是代码页 936（GBK）。")};
    page.options = cliGeneralOptions();
    page.commandsNote = QCoreApplication::translate(
        "CliManualPage", "每个命令还接受 -h、--help（显示该命令的用法）；dtuconf-cli help 命令 显示同样的用法。");
    // A command added to allCliCommands() gets its entry without a change here, and the entries
    // stand in the order of that list.
    for (const auto& command : allCliCommands())
        page.commands.append({command->synopsis(), command->description(), command->arguments(), command->options()});
    // The names must match those the program reads: CliLink::read(), for example, takes the
    // password from DTUCONF_RELAY_PASSWORD.
    page.environment = {
        {QStringLiteral("LANGUAGE, LC_ALL, LC_MESSAGES, LANG"),
         QCoreApplication::translate("CliManualPage", "不给 --lang 时决定界面语言：中文（zh…）或英文（其余）。")},
        {QStringLiteral("DTUCONF_RELAY"),
         QCoreApplication::translate("CliManualPage", "不给 --relay 时使用的中继服务器（主机[:端口]）。")},
        {QStringLiteral("DTUCONF_RELAY_PASSWORD"),
         QCoreApplication::translate("CliManualPage", "不给 --password 时使用的远程密码，免得它出现在进程列表里。")},
    };
    // UsageExit and InterruptedExit are taken from their constants, so a changed value reaches the
    // page. 0 and 1 are literals; 1 is the default code of CliOutput::fail().
    page.exitStatus = {
        {QStringLiteral("0"), QCoreApplication::translate("CliManualPage", "成功。")},
        {QStringLiteral("1"),
         QCoreApplication::translate("CliManualPage", "失败：文件、设备或下载出错，原因在标准错误上。")},
        {QString::number(CliCommand::UsageExit),
         QCoreApplication::translate("CliManualPage", "命令行有误：原因和用法在标准错误上，什么也没做。")},
        {QString::number(InterruptedExit),
         QCoreApplication::translate("CliManualPage", "被 Ctrl+C 或 SIGTERM 在两条命令之间停下。")},
    };
    page.seeAlso = {QStringLiteral("dtuconf(1)")};
    return page;
}
