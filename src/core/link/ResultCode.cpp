// SPDX-License-Identifier: MIT
#include "ResultCode.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<ResultCode, const char*>, 13> codeNames{{
    {ResultCode::Ok, "ok"},
    {ResultCode::Skipped, "skipped"},
    {ResultCode::NotStarted, "not-started"},
    {ResultCode::Cancelled, "cancelled"},
    {ResultCode::RefusedByCheck, "refused-by-check"},
    {ResultCode::NoConnection, "no-connection"},
    {ResultCode::LoginDropped, "login-dropped"},
    {ResultCode::NoAnswer, "no-answer"},
    {ResultCode::ErrorAnswer, "error-answer"},
    {ResultCode::UnexpectedAnswer, "unexpected-answer"},
    {ResultCode::LinkLost, "link-lost"},
    {ResultCode::TranscriptFailed, "transcript-failed"},
    {ResultCode::ReportFailed, "report-failed"},
}};

constexpr std::array<std::pair<ResultGroup, const char*>, 4> groupNames{{
    {ResultGroup::Ok, "ok"},
    {ResultGroup::Failed, "failed"},
    {ResultGroup::Cancelled, "cancelled"},
    {ResultGroup::Skipped, "skipped"},
}};

} // namespace

QString resultCodeName(ResultCode code)
{
    for (const auto& [c, name] : codeNames) {
        if (c == code)
            return QString::fromLatin1(name);
    }
    return QString();
}

bool parseResultCode(const QString& name, ResultCode* code)
{
    for (const auto& [c, text] : codeNames) {
        if (name == QLatin1String(text)) {
            *code = c;
            return true;
        }
    }
    return false;
}

QList<ResultCode> allResultCodes()
{
    QList<ResultCode> codes;
    for (const auto& entry : codeNames)
        codes << entry.first;
    return codes;
}

ResultGroup resultGroup(ResultCode code)
{
    switch (code) {
    case ResultCode::Ok:
        return ResultGroup::Ok;
    case ResultCode::Skipped:
        return ResultGroup::Skipped;
    case ResultCode::NotStarted:
    case ResultCode::Cancelled:
        return ResultGroup::Cancelled;
    default:
        break;
    }
    return ResultGroup::Failed;
}

QString resultGroupName(ResultGroup group)
{
    for (const auto& [g, name] : groupNames) {
        if (g == group)
            return QString::fromLatin1(name);
    }
    return QString();
}

bool parseResultGroup(const QString& name, ResultGroup* group)
{
    for (const auto& [g, text] : groupNames) {
        if (name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0) {
            *group = g;
            return true;
        }
    }
    return false;
}
