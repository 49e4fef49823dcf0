#include "BatchOptions.h"

namespace {

bool takeNumber(const QStringList& args, int* i, int minimum, int maximum, int* value)
{
    bool ok = false;
    *value = *i + 1 < args.size() ? args.at(++*i).toInt(&ok) : 0;
    return ok && *value >= minimum && *value <= maximum;
}

bool takeText(const QStringList& args, int* i, QString* value)
{
    if (*i + 1 >= args.size() || args.at(*i + 1).isEmpty())
        return false;
    *value = args.at(++*i);
    return true;
}

} // namespace

QString BatchOptions::usage()
{
    return QStringLiteral("batch MANIFEST.csv [--jobs N] [--report REPORT.csv] [--log-dir DIR] [--fast [--gap-ms N]] "
                          "[--enter-config] [--reboot] [--resume REPORT.csv] [--dry-run] [--force]");
}

bool BatchOptions::parse(const QStringList& args, BatchOptions* options, QString* error)
{
    BatchOptions o;
    bool gapGiven = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a == QLatin1String("--fast")) {
            o.pacing.fast = true;
        } else if (a == QLatin1String("--enter-config")) {
            o.enterConfig = true;
        } else if (a == QLatin1String("--reboot")) {
            o.reboot = true;
        } else if (a == QLatin1String("--dry-run")) {
            o.dryRun = true;
        } else if (a == QLatin1String("--force")) {
            o.force = true;
        } else if (a == QLatin1String("--jobs")) {
            if (!takeNumber(args, &i, 1, maximumJobs, &o.jobs)) {
                *error = QStringLiteral("--jobs needs a number of units, 1 to %1").arg(maximumJobs);
                return false;
            }
        } else if (a == QLatin1String("--gap-ms")) {
            if (!takeNumber(args, &i, 0, DownloadPacing::maximumGapMs, &o.pacing.gapMs)) {
                *error = QStringLiteral("--gap-ms needs a number of milliseconds, 0 to %1")
                             .arg(DownloadPacing::maximumGapMs);
                return false;
            }
            gapGiven = true;
        } else if (a == QLatin1String("--report") || a == QLatin1String("--log-dir") ||
                   a == QLatin1String("--resume")) {
            QString* value = a == QLatin1String("--report")    ? &o.reportPath
                             : a == QLatin1String("--log-dir") ? &o.logDir
                                                               : &o.resumePath;
            if (!takeText(args, &i, value)) {
                *error = QStringLiteral("%1 needs a path").arg(a);
                return false;
            }
        } else if (a.startsWith(QLatin1String("-")) || !o.manifest.isEmpty()) {
            *error = QString();
            return false;
        } else {
            o.manifest = a;
        }
    }
    if (gapGiven && !o.pacing.fast) {
        *error = QStringLiteral("--gap-ms goes with --fast");
        return false;
    }
    if (o.manifest.isEmpty()) {
        *error = QString();
        return false;
    }
    *options = o;
    return true;
}
