// SPDX-License-Identifier: MIT
#include "RelayServerChoice.h"

#include "UserSettings.h"

#include <QCoreApplication>

// Tries the sources in order of precedence and returns the first address that parses, together
// with its source. The command line and the environment share one attempt: a --relay value that
// does not parse is not followed by DTUCONF_RELAY, even a good one, but by the remembered server.
// The built-in default needs no parsing, so a choice always results.
RelayServerChoice RelayServerChoice::choose(const QString& commandLineValue, QString* error)
{
    RelayServerChoice choice;
    // Empty when the variable is not set, so unset and set to nothing count alike.
    const QString fromEnvironment = qEnvironmentVariable("DTUCONF_RELAY");
    if (!commandLineValue.isEmpty() || !fromEnvironment.isEmpty()) {
        const bool commandLine = !commandLineValue.isEmpty();
        QString reason;
        if (RelayAddress::parse(commandLine ? commandLineValue : fromEnvironment, &choice.address, &reason)) {
            choice.source = commandLine ? Source::CommandLine : Source::Environment;
            return choice;
        }
        if (error)
            *error =
                (commandLine ? QCoreApplication::translate("RelayServerChoice", "选项--relay不能使用：%1")
                             : QCoreApplication::translate("RelayServerChoice", "环境变量DTUCONF_RELAY不能使用：%1"))
                    .arg(reason);
    }
    // No reason is asked for: a remembered address that does not parse, such as an empty one,
    // silently gives way to the default.
    if (RelayAddress::parse(UserSettings::relayAddress(), &choice.address, nullptr)) {
        choice.source = Source::Remembered;
        return choice;
    }
    // Replaces the whole address, so nothing a failed parse may have left in it remains.
    choice.address = RelayAddress{RelayAddress::defaultHost(), RelayAddress::defaultPort};
    choice.source = Source::Default;
    return choice;
}
