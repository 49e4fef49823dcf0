// SPDX-License-Identifier: MIT
#include "SessionReport.h"

#include "protocol/ChannelCommands.h"
#include "protocol/ServiceCommands.h"

#include <QCoreApplication>

namespace {

// The context of this file's texts in the translation catalogue.
struct SessionReportText
{
    // Puts an ActionResult into words. words() picks the headline by code, action and link
    // failure; for a failed download it adds failureDetail(), which names the command and the
    // cause, and summary() returns only the one-line form. Nothing here keeps state, so texts are
    // translated anew at each call. The class name given to this macro is the translation context
    // and has to match the "SessionReport" literals passed to QT_TRANSLATE_NOOP and translate(),
    // or those texts would be looked up in different contexts.
    Q_DECLARE_TR_FUNCTIONS(SessionReport)
};

bool connectionLost(const ActionResult& result)
{
    return result.code == ResultCode::LinkLost || result.code == ResultCode::LoginDropped;
}

// "清除变量命令没有得到设备确认（第1条命令）"; a command known only by its place (read back from a transcript) by
// that alone.
QString notConfirmed(const ActionResult& result)
{
    // failedIndex counts from 0 and the text from 1, so index 0 reads as 第1条命令.
    const QString number = QString::number(result.failedIndex + 1);
    if (result.failedCommand.isEmpty())
        return SessionReportText::tr("第%1条命令没有得到设备确认").arg(number);
    return SessionReportText::tr("%1没有得到设备确认（第%2条命令）").arg(result.failedCommand, number);
}

// Returns the source text, not a translation: QT_TRANSLATE_NOOP only marks the string for
// extraction, and codeLines() translates it when it is shown.
const char* codeMeaning(ResultCode code)
{
    switch (code) {
    case ResultCode::Ok:
        return QT_TRANSLATE_NOOP("SessionReport", "各步都已完成");
    case ResultCode::Skipped:
        return QT_TRANSLATE_NOOP("SessionReport", "--resume 的报告里已完成，且要发送的内容没有变");
    case ResultCode::NotStarted:
        return QT_TRANSLATE_NOOP("SessionReport", "被中断，没有开始");
    case ResultCode::Cancelled:
        return QT_TRANSLATE_NOOP("SessionReport", "运行中被中断（在两条命令之间停下）");
    case ResultCode::RefusedByCheck:
        return QT_TRANSLATE_NOOP("SessionReport", "发送前的检查拒绝了，什么也没有发送");
    case ResultCode::NoConnection:
        return QT_TRANSLATE_NOOP("SessionReport", "串口打不开，或连不上中继服务器");
    case ResultCode::LoginDropped:
        return QT_TRANSLATE_NOOP("SessionReport", "设备应答之前中继服务器就断开了连接（远程ID或密码不对）");
    case ResultCode::NoAnswer:
        return QT_TRANSLATE_NOOP("SessionReport", "设备对某条命令没有应答");
    case ResultCode::ErrorAnswer:
        return QT_TRANSLATE_NOOP("SessionReport", "设备对某条命令应答ERROR");
    case ResultCode::UnexpectedAnswer:
        return QT_TRANSLATE_NOOP("SessionReport", "设备应答了，但不是确认");
    case ResultCode::LinkLost:
        return QT_TRANSLATE_NOOP("SessionReport", "等待应答时串口或中继服务器连接断了");
    case ResultCode::TranscriptFailed:
        return QT_TRANSLATE_NOOP("SessionReport", "通讯记录文件打不开，什么也没有发送");
    // Leaves the switch for the return below it, which gives every path a value without a default
    // label; a compiler can then still warn about an enumerator that has no case.
    case ResultCode::ReportFailed:
        break;
    }
    return QT_TRANSLATE_NOOP("SessionReport", "已配置好，但调试报告（--report-dir）写不出来");
}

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

QString linkFailure(const LinkFailure& failure)
{
    switch (failure.kind) {
    case LinkFailure::Kind::PortLost:
        return SessionReportText::tr("串口 %1 已断开：%2").arg(failure.port, failure.systemText);
    case LinkFailure::Kind::LoginRefused:
        return SessionReportText::tr("中继服务器断开了连接：请检查远程ID和远程密码。");
    // Both kinds fall through to the system's text; only a lost port needs the port's name, and
    // only a refused login has fixed advice.
    case LinkFailure::Kind::SocketError:
    case LinkFailure::Kind::None:
        break;
    }
    return failure.systemText;
}

QString noAnswer()
{
    return SessionReportText::tr("设备无应答");
}

QString stopped()
{
    return SessionReportText::tr("已停止");
}

QStringList codeLines()
{
    QStringList lines;
    for (const ResultCode code : allResultCodes())
        lines << QStringLiteral("%1: %2").arg(resultCodeName(code),
                                              QCoreApplication::translate("SessionReport", codeMeaning(code)));
    return lines;
}

QString failureDetail(const ActionResult& result)
{
    // A recorded link failure is worded first because it carries its own cause; the tests below
    // have only the result code to go by.
    if (result.link.happened()) {
        const QString number = QString::number(result.failedIndex + 1);
        if (result.failedCommand.isEmpty())
            return SessionReportText::tr("第%1条命令：%2").arg(number, linkFailure(result.link));
        return SessionReportText::tr("%1：%2（第%3条命令）")
            .arg(result.failedCommand, linkFailure(result.link), number);
    }
    const QString head = notConfirmed(result);
    // Has to stand before the general connectionLost() test, which is true here as well. Only the
    // first command qualifies: with failedIndex 2, two commands were already confirmed, so the
    // login had been accepted and the plain text for a closed connection applies.
    if (connectionLost(result) && result.connection == ConnectionKind::Relay && result.failedIndex == 0)
        // The relay answers a login it refuses by closing the connection, and says nothing else.
        return SessionReportText::tr("%1：中继服务器断开了连接，请检查远程ID号和远程密码").arg(head);
    if (connectionLost(result))
        return SessionReportText::tr("%1：连接已断开").arg(head);
    if (result.code == ResultCode::NoAnswer)
        return SessionReportText::tr("%1，设备没有应答").arg(head);
    // A flood of bytes is named by its beginning.
    constexpr qsizetype shown = 100;
    // An answer of exactly 100 characters is shown whole; one of 250 is cut to its first 100 and
    // an ellipsis.
    const QString answer =
        result.lastAnswer.size() > shown ? result.lastAnswer.left(shown) + QStringLiteral("…") : result.lastAnswer;
    return SessionReportText::tr("%1，设备最后应答：“%2”").arg(head, answer);
}

QString downloadFailure(const ActionResult& result)
{
    return SessionReportText::tr("下载失败！%1").arg(failureDetail(result));
}

QString downloadStopped(const ActionResult& result)
{
    // The counts come straight from the result: a run stopped after 3 of 12 commands reads 3 / 12.
    return SessionReportText::tr("下载已停止：已确认 %1 / %2 条命令，设备中的配置不完整，请重新下载。")
        .arg(result.confirmed)
        .arg(result.total);
}

QString configurationDone(const ActionResult& download)
{
    // Expects the download's result, not that of the restart which ends the job, since only a
    // download fills confirmed and total.
    return SessionReportText::tr("配置完成：已确认 %1 / %2 条命令，设备已重启。")
        .arg(download.confirmed)
        .arg(download.total);
}

QString configurationEndedAt(const QString& stepName, const QString& stepWords)
{
    return SessionReportText::tr("一键配置停在“%1”：%2").arg(stepName, stepWords);
}

QString relayLeftOut(int protocol)
{
    // Two whole sentences instead of one with an optional part, so each can be translated on its
    // own; the protocol decides whether the device ID is mentioned.
    return hasDeviceIdCommand(protocol)
               ? QCoreApplication::translate("SessionReport",
                                             "经中继服务器下载不发送云平台通道命令和设备ID命令：设备中的"
                                             "云平台设置和设备ID保持原样，要更改请经串口下载。")
               : QCoreApplication::translate("SessionReport", "经中继服务器下载不发送云平台通道命令：设备中的云平台设置"
                                                              "保持原样，要更改请经串口下载。");
}

// The order of the tests decides the wording. Cancelled comes first, so a stopped download is
// reported with its counts and not as failed. Downloads come next, because they place a link
// failure in the detail next to the command. For the other actions a link failure goes before the
// configuration mode texts, so a port lost while entering that mode is named as such. What is left
// is a query, worded as unanswered or by the number of bytes received.
SessionWords words(const ActionResult& result)
{
    SessionWords w;
    if (result.code == ResultCode::Cancelled) {
        w.headline = result.action == ActionResult::Action::Download ? downloadStopped(result) : stopped();
    } else if (result.action == ActionResult::Action::Download) {
        if (result.succeeded()) {
            w.headline = downloadSucceeded();
        } else {
            w.headline = downloadFailed();
            w.detail = failureDetail(result);
            w.line = downloadFailure(result);
        }
    } else if (result.link.happened()) {
        w.headline = linkFailure(result.link);
    } else if (result.action == ActionResult::Action::EnterConfig) {
        w.headline = result.succeeded() ? ServiceCommands::configModeEntered()
                                        : ServiceCommands::configModeFailed(result.connection);
    } else if (result.code == ResultCode::NoAnswer) {
        w.headline = noAnswer();
    } else {
        w.headline = SessionReportText::tr("应答 %1 字节").arg(result.answer.size());
    }
    // Only a failed download has set the line by now; for the rest it equals the headline, so line
    // is filled on every path.
    if (w.line.isEmpty())
        w.line = w.headline;
    return w;
}

QString summary(const ActionResult& result)
{
    return words(result).line;
}

} // namespace SessionReport
