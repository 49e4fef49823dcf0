// SPDX-License-Identifier: MIT
#pragma once

#include "link/ConnectionKind.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// The service commands' texts and messages, shared by the window and dtuconf-cli.
namespace ServiceCommands {

// Ends in a bare LF, unlike the AT commands below, which end in CR LF.
inline const QByteArray EnterConfigCommand = "+++++\n";
inline const QByteArray EnterConfigAck = "4G DTU Enter Config Mode OK";
inline const QByteArray RebootCommand = "AT+REBOOT\r\n";
inline const QByteArray InfoCommand = "AT+MINFO\r\n";
inline const QByteArray SignalCommand = "AT+CSQ?\r\n";

// How often a signal watch asks, the window's and dtuconf-cli's alike: every 2 s on the serial connection,
// every 3 s on the relay connection.
constexpr int signalWatchIntervalMs(ConnectionKind connection)
{
    return connection == ConnectionKind::Serial ? 2000 : 3000;
}

inline QString configModeEntered()
{
    return QCoreApplication::translate("ServiceCommands", "成功进入配置模式！");
}
inline QString configModeFailed(ConnectionKind connection)
{
    return connection == ConnectionKind::Serial
               ? QCoreApplication::translate("ServiceCommands",
                                             "进入配置模式失败！可能设备已经进入配置模式，或重启设备再试！")
               : QCoreApplication::translate("ServiceCommands", "进入配置模式失败！请检查远程ID及远程密码是否正确！");
}

} // namespace ServiceCommands
