// SPDX-License-Identifier: MIT
#include "DeviceStep.h"

#include "protocol/ServiceCommands.h"

#include <QCoreApplication>

QString deviceStepName(DeviceStep step, bool relay)
{
    switch (step) {
    case DeviceStep::Connect:
        return relay ? QCoreApplication::translate("DeviceStep", "连接中继服务器")
                     : QCoreApplication::translate("DeviceStep", "打开串口");
    case DeviceStep::EnterConfig:
        return QCoreApplication::translate("DeviceStep", "进入配置");
    case DeviceStep::Download:
        return QCoreApplication::translate("DeviceStep", "下载配置");
    case DeviceStep::Info:
        return QCoreApplication::translate("DeviceStep", "查询设备信息");
    case DeviceStep::Signal:
        return QCoreApplication::translate("DeviceStep", "查询信号强度");
    case DeviceStep::Reboot:
        break;
    }
    return QCoreApplication::translate("DeviceStep", "重启设备");
}

QByteArray queryCommand(DeviceStep step)
{
    switch (step) {
    case DeviceStep::Info:
        return ServiceCommands::InfoCommand;
    case DeviceStep::Signal:
        return ServiceCommands::SignalCommand;
    case DeviceStep::Reboot:
        return ServiceCommands::RebootCommand;
    case DeviceStep::Connect:
    case DeviceStep::EnterConfig:
    case DeviceStep::Download:
        break;
    }
    return QByteArray();
}
