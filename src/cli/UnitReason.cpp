// SPDX-License-Identifier: MIT
#include "UnitReason.h"

#include <QCoreApplication>

#include <array>

namespace {

// Ties each way a unit can end to a fixed code and a meaning in one table, which the three
// functions scan from the top: outcome to code, code to outcome, and the full listing. Meanings
// are stored as untranslated source texts and looked up only when listed, so the interface
// language must be installed before that.
struct ReasonText
{
    UnitReason reason;
    const char* code;
    const char* meaning;
};

// A new outcome needs a row here and a larger count: one row too many does not compile, while a
// count too large leaves a zeroed row with null texts.
constexpr std::array<ReasonText, 13> reasons{{
    {UnitReason::Ok, "ok", QT_TRANSLATE_NOOP("UnitReason", "各步都已完成")},
    {UnitReason::Skipped, "skipped", QT_TRANSLATE_NOOP("UnitReason", "--resume 的报告里已完成，且要发送的内容没有变")},
    {UnitReason::NotStarted, "not-started", QT_TRANSLATE_NOOP("UnitReason", "被中断，没有开始")},
    {UnitReason::Cancelled, "cancelled", QT_TRANSLATE_NOOP("UnitReason", "运行中被中断（在两条命令之间停下）")},
    {UnitReason::RefusedByCheck, "refused-by-check",
     QT_TRANSLATE_NOOP("UnitReason", "发送前的检查拒绝了，什么也没有发送")},
    {UnitReason::NoConnection, "no-connection", QT_TRANSLATE_NOOP("UnitReason", "串口打不开，或连不上云服务器")},
    {UnitReason::LoginDropped, "login-dropped",
     QT_TRANSLATE_NOOP("UnitReason", "设备应答之前云服务器就断开了连接（远程ID或密码不对）")},
    {UnitReason::NoAnswer, "no-answer", QT_TRANSLATE_NOOP("UnitReason", "设备对某条命令没有应答")},
    {UnitReason::ErrorAnswer, "error-answer", QT_TRANSLATE_NOOP("UnitReason", "设备对某条命令应答ERROR")},
    {UnitReason::UnexpectedAnswer, "unexpected-answer", QT_TRANSLATE_NOOP("UnitReason", "设备应答了，但不是确认")},
    {UnitReason::LinkLost, "link-lost", QT_TRANSLATE_NOOP("UnitReason", "等待应答时串口或云服务器连接断了")},
    {UnitReason::TranscriptFailed, "transcript-failed",
     QT_TRANSLATE_NOOP("UnitReason", "通讯记录文件打不开，什么也没有发送")},
    {UnitReason::ReportFailed, "report-failed",
     QT_TRANSLATE_NOOP("UnitReason", "已配置好，但调试报告（--report-dir）写不出来")},
}};

} // namespace

QString reasonCode(UnitReason reason)
{
    for (const ReasonText& r : reasons) {
        if (r.reason == reason)
            return QString::fromLatin1(r.code);
    }
    // Reached only for a value that has no row in the table.
    return QString();
}

bool parseReason(const QString& code, UnitReason* reason)
{
    for (const ReasonText& r : reasons) {
        // The match is exact, so "ok" is found but "OK" is not; without a match *reason keeps its
        // old value.
        if (code == QLatin1String(r.code)) {
            *reason = r.reason;
            return true;
        }
    }
    return false;
}

QStringList reasonCodeLines()
{
    QStringList lines;
    for (const ReasonText& r : reasons)
        lines << QStringLiteral("%1: %2").arg(QLatin1String(r.code),
                                              QCoreApplication::translate("UnitReason", r.meaning));
    return lines;
}
