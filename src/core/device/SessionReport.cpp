// SPDX-License-Identifier: MIT
#include "SessionReport.h"

#include "protocol/ChannelCommands.h"
#include "protocol/ServiceCommands.h"

#include <QCoreApplication>

namespace {

// The context of this file's texts in the translation catalogue.
struct SessionReportText
{
    Q_DECLARE_TR_FUNCTIONS(SessionReport)
};

} // namespace

namespace SessionReport {

QString downloadSucceeded()
{
    return SessionReportText::tr("下载成功！");
}

QString downloadFailed()
{
    return SessionReportText::tr("下载失败！");
}

QString failureDetail(const SessionResult& result)
{
    const QString number = QString::number(result.failedIndex + 1);
    if (!result.linkError.isEmpty())
        return SessionReportText::tr("%1：%2（第%3条命令）").arg(result.failedCommand, result.linkError, number);
    const QString head = SessionReportText::tr("%1没有得到设备确认（第%2条命令）").arg(result.failedCommand, number);
    if (result.outcome == SessionResult::Outcome::LinkLost && result.connection == ConnectionKind::Relay &&
        result.failedIndex == 0)
        // The relay answers a login it refuses by closing the connection, and says nothing else.
        return SessionReportText::tr("%1：云服务器断开了连接，请检查远程ID号和远程密码").arg(head);
    if (result.outcome == SessionResult::Outcome::LinkLost)
        return SessionReportText::tr("%1：连接已断开").arg(head);
    if (result.lastAnswer.isEmpty())
        return SessionReportText::tr("%1，设备没有应答").arg(head);
    // A flood of bytes is named by its beginning.
    constexpr qsizetype shown = 100;
    const QString answer =
        result.lastAnswer.size() > shown ? result.lastAnswer.left(shown) + QStringLiteral("…") : result.lastAnswer;
    return SessionReportText::tr("%1，设备最后应答：“%2”").arg(head, answer);
}

QString downloadFailure(const SessionResult& result)
{
    return SessionReportText::tr("下载失败！%1").arg(failureDetail(result));
}

QString downloadStopped(const SessionResult& result)
{
    return SessionReportText::tr("下载已停止：已确认 %1 / %2 条命令，设备中的配置不完整，请重新下载。")
        .arg(result.confirmed)
        .arg(result.total);
}

QString relayLeftOut(int protocol)
{
    return hasDeviceIdCommand(protocol)
               ? QCoreApplication::translate("SessionReport", "经云服务器下载不发送云平台通道命令和设备ID命令：设备中的"
                                                              "云平台设置和设备ID保持原样，要更改请经串口下载。")
               : QCoreApplication::translate("SessionReport", "经云服务器下载不发送云平台通道命令：设备中的云平台设置"
                                                              "保持原样，要更改请经串口下载。");
}

SessionWords words(const SessionResult& result)
{
    SessionWords w;
    if (result.outcome == SessionResult::Outcome::Cancelled) {
        w.headline = result.action == SessionResult::Action::Download ? downloadStopped(result)
                                                                      : SessionReportText::tr("已停止");
    } else if (result.action == SessionResult::Action::Download) {
        if (result.outcome == SessionResult::Outcome::Confirmed) {
            w.headline = downloadSucceeded();
        } else {
            w.headline = downloadFailed();
            w.detail = failureDetail(result);
            w.line = downloadFailure(result);
        }
    } else if (!result.linkError.isEmpty()) {
        w.headline = result.linkError;
    } else if (result.action == SessionResult::Action::EnterConfig) {
        w.headline = result.outcome == SessionResult::Outcome::Confirmed
                         ? ServiceCommands::configModeEntered()
                         : ServiceCommands::configModeFailed(result.connection);
    } else {
        w.headline = SessionReportText::tr("应答 %1 字节").arg(result.answer.size());
    }
    if (w.line.isEmpty())
        w.line = w.headline;
    return w;
}

QString summary(const SessionResult& result)
{
    return words(result).line;
}

} // namespace SessionReport
