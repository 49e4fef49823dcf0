// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// The steps a job with a unit is made of (a device command, a batch's unit, the window's 一键配置), in the order
// they can run.
enum class DeviceStep {
    Connect,     // the connection opened: the serial port, or the relay with its login
    EnterConfig, // "+++++", acknowledged
    Download,    // the plan, every command confirmed
    Info,        // AT+MINFO, answered
    Signal,      // AT+CSQ?, answered
    Reboot,      // AT+REBOOT, whatever it answers
};

// The step's words in the interface language, as the window's buttons name it: "进入配置", "下载配置", …;
// Connect names the connection's opening: "打开串口" or "连接中继服务器".
QString deviceStepName(DeviceStep step, bool relay = false);
// The service command a query step sends.
QByteArray queryCommand(DeviceStep step);
