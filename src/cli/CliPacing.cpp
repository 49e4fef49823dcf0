// SPDX-License-Identifier: MIT
#include "CliPacing.h"

#include "CliOutput.h"

namespace CliPacing {

// Declares the two pacing options and turns them into a DownloadPacing. The help text and the
// check in read() take the upper limit from the same constant, so they cannot disagree.
QList<QCommandLineOption> options()
{
    return {
        QCommandLineOption(QStringLiteral("fast"),
                           QCoreApplication::translate("CliPacing", "快速下载：命令一经确认就发下一条（见使用说明“下载配置”）")),
        QCommandLineOption(
            QStringLiteral("gap-ms"),
            QCoreApplication::translate("CliPacing", "与 --fast 一起：两条命令之间的间隔，毫秒，0 到 %1（默认 %2）")
                .arg(DownloadPacing::maximumGapMs)
                .arg(DownloadPacing().gapMs),
            QStringLiteral("N")),
    };
}

int read(const QCommandLineParser& parsed, const CliCommand& command, QIODevice& err, DownloadPacing* pacing)
{
    pacing->fast = parsed.isSet(QStringLiteral("fast"));
    // Without --gap-ms the gap stays as the caller set it.
    if (!parsed.isSet(QStringLiteral("gap-ms")))
        return 0;
    if (!pacing->fast)
        return command.usageError(err, QCoreApplication::translate("CliPacing", "--gap-ms 要与 --fast 一起用"));
    bool ok = false;
    // toInt() gives 0 for text that is no number, and 0 is a valid gap, so ok has to be tested
    // too. A refused number is already stored in pacing, so the caller must stop on a nonzero
    // code.
    pacing->gapMs = parsed.value(QStringLiteral("gap-ms")).toInt(&ok);
    if (!ok || pacing->gapMs < 0 || pacing->gapMs > DownloadPacing::maximumGapMs)
        return CliOutput::fail(err,
                               QCoreApplication::translate("CliPacing", "--gap-ms 须是 0 到 %1 之间的毫秒数")
                                   .arg(DownloadPacing::maximumGapMs),
                               CliCommand::UsageExit);
    return 0;
}

} // namespace CliPacing
