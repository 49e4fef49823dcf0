// SPDX-License-Identifier: MIT
#pragma once

#include "link/ActionResult.h"

#include <QString>
#include <QStringList>

// How an action of the device session ended, in words: the one wording of an ActionResult that the window, the
// command line, a batch's report and the transcript all show.
struct SessionWords
{
    QString headline; // "下载成功！", "下载失败！", "下载已停止：…", "成功进入配置模式！", the link's failure, …
    QString detail; // a failed download: which command ended it and why; else empty
    QString line;   // headline and detail as one line, for a line of output, the report and the transcript

    // A message box: the headline with the detail on a line of its own.
    QString box() const { return detail.isEmpty() ? headline : headline + QLatin1Char('\n') + detail; }
};

namespace SessionReport {

SessionWords words(const ActionResult& result);

QString downloadSucceeded();
QString downloadFailed();
// Which command ended a failed download and why: "清除变量命令没有得到设备确认（第1条命令），设备最后应答：…",
// or the link's failure.
QString failureDetail(const ActionResult& result);
// downloadFailed() and failureDetail() as one line.
QString downloadFailure(const ActionResult& result);
// "下载已停止：已确认 k / N 条命令，设备中的配置不完整，请重新下载。"
QString downloadStopped(const ActionResult& result);
// What a download through the relay leaves out, reported after it succeeded: the cloud channel and, for the
// protocols that have one, the device ID are not sent on that connection, so the unit keeps its own.
QString relayLeftOut(int protocol);
// 一键配置 done: "配置完成：已确认 k / N 条命令，设备已重启。", from the download's result.
QString configurationDone(const ActionResult& download);
// 一键配置 ended at a step: "一键配置停在“下载配置”：" and that step's own words (its result's or its refusal's).
QString configurationEndedAt(const QString& stepName, const QString& stepWords);
// words(result).line, for the transcript.
QString summary(const ActionResult& result);

// A failure of the connection: "串口 COM3 已断开：…", the relay refusing the login, or the system's text.
QString linkFailure(const LinkFailure& failure);
// A query that had to be answered and was not.
QString noAnswer();
// An action other than a download stopped: "已停止".
QString stopped();
// Every result code with what it means, one "code: meaning" a line, in the interface language.
QStringList codeLines();

} // namespace SessionReport
