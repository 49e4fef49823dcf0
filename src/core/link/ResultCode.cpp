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

template <typename Value, std::size_t N>
QString nameIn(const std::array<std::pair<Value, const char*>, N>& names, Value value)
{
    for (const auto& [v, name] : names) {
        if (v == value)
            return QString::fromLatin1(name);
    }
    return QString();
}

template <typename Value, std::size_t N>
bool valueIn(const std::array<std::pair<Value, const char*>, N>& names, const QString& name, Qt::CaseSensitivity cs,
             Value* value)
{
    for (const auto& [v, text] : names) {
        if (name.compare(QLatin1String(text), cs) == 0) {
            *value = v;
            return true;
        }
    }
    return false;
}

} // namespace

QString resultCodeName(ResultCode code)
{
    return nameIn(codeNames, code);
}

bool parseResultCode(const QString& name, ResultCode* code)
{
    return valueIn(codeNames, name, Qt::CaseSensitive, code);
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
    return nameIn(groupNames, group);
}

bool parseResultGroup(const QString& name, ResultGroup* group)
{
    // Reports written by hand or by a spreadsheet may capitalise it.
    return valueIn(groupNames, name, Qt::CaseInsensitive, group);
}
