#pragma once

#include "SessionResult.h"

#include <QString>

// The texts that tell how an action of the device session ended, the same in the window, the CLI and the
// transcript.
namespace SessionReport {

QString downloadSucceeded();
QString downloadFailed();
// Which command ended a failed download and why: "清除变量命令没有得到设备确认（第1条命令），设备最后应答：…",
// or the link's message.
QString failureDetail(const SessionResult& result);
// downloadFailed() and failureDetail() as one line.
QString downloadFailure(const SessionResult& result);
// "下载已停止：已确认 k / N 条命令，设备中的配置不完整，请重新下载。"
QString downloadStopped(const SessionResult& result);
// What a download through the relay leaves out, told after it succeeded: the cloud channel and, for the
// protocols that have one, the device ID are not sent on that road, so the unit keeps its own.
QString relayLeftOut(int protocol);
// One line for the transcript.
QString summary(const SessionResult& result);

} // namespace SessionReport
