// SPDX-License-Identifier: MIT
#pragma once

#include "SessionResult.h"

#include <QString>

// How an action of the device session ended, in words: the one wording of a SessionResult that the window, the
// command line, a batch's report and the transcript all show.
struct SessionWords
{
    QString headline; // "下载成功！", "下载失败！", "下载已停止：…", "成功进入配置模式！", the link's message, …
    QString detail; // a failed download: which command ended it and why; else empty
    QString line;   // headline and detail as one line, for a line of output, the report and the transcript

    // A message box: the headline with the detail on a line of its own.
    QString box() const { return detail.isEmpty() ? headline : headline + QLatin1Char('\n') + detail; }
};

namespace SessionReport {

SessionWords words(const SessionResult& result);

QString downloadSucceeded();
QString downloadFailed();
// Which command ended a failed download and why: "清除变量命令没有得到设备确认（第1条命令），设备最后应答：…",
// or the link's message.
QString failureDetail(const SessionResult& result);
// downloadFailed() and failureDetail() as one line.
QString downloadFailure(const SessionResult& result);
// "下载已停止：已确认 k / N 条命令，设备中的配置不完整，请重新下载。"
QString downloadStopped(const SessionResult& result);
// What a download through the relay leaves out, reported after it succeeded: the cloud channel and, for the
// protocols that have one, the device ID are not sent on that connection, so the unit keeps its own.
QString relayLeftOut(int protocol);
// words(result).line, for the transcript.
QString summary(const SessionResult& result);

} // namespace SessionReport
