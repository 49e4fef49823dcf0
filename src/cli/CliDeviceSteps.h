#pragma once

#include "CliDeviceRun.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

// The steps the device commands are made of, each with the report dtuconf-cli gives of it.
namespace CliDeviceSteps {

// "+++++": "成功进入配置模式！" on out and on; otherwise the mode's failure message, exit 1.
void addEnterConfig(CliDeviceRun& run, QIODevice& out, QIODevice& err);
// One command sent once; its answer as received (code page 936 shown as UTF-8) on out. An empty answer
// fails with "设备无应答" when answerRequired.
void addQuery(CliDeviceRun& run, const QByteArray& command, const QString& name, bool answerRequired, QIODevice& out,
              QIODevice& err);

// The exit code of an action that was stopped, with its reason on err.
int reportStopped(const SessionResult& result, QIODevice& err);

} // namespace CliDeviceSteps
