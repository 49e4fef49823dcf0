// SPDX-License-Identifier: MIT
#include "DescriptorLimit.h"

#include "CliOutput.h"

#include <QCoreApplication>

#include <algorithm>
#include <sys/resource.h>

// Compares the descriptors the jobs need with the soft limit, raises that limit if it is too low,
// and returns how many jobs fit.
int jobsWithinFileLimit(int jobs, QIODevice& err)
{
    constexpr rlim_t perJob = 4;
    constexpr rlim_t reserve = 64;
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return jobs;
    // For 300 jobs this is 64 + 4 * 300 = 1264 descriptors.
    const rlim_t needed = reserve + perJob * rlim_t(jobs);
    if (limit.rlim_cur >= needed)
        return jobs;
    // The soft limit cannot go above the hard one, so the request is capped there.
    limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? needed : std::min(needed, limit.rlim_max);
    setrlimit(RLIMIT_NOFILE, &limit);
    // Read back because setrlimit() may have failed; what counts is the limit now in force.
    getrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur >= needed)
        return jobs;
    // A limit of 1024 gives (1024 - 64) / 4 = 240 jobs. At 68 or below the answer is 1, which also
    // keeps the unsigned subtraction from wrapping.
    const int fitting = limit.rlim_cur > reserve + perJob ? int((limit.rlim_cur - reserve) / perJob) : 1;
    CliOutput::line(err, QCoreApplication::translate("BatchCommand",
                                                     "dtuconf-cli: batch：打开文件数的上限 %1（ulimit -n）只够同时配置 "
                                                     "%2 台设备，不是 %3 台")
                             .arg(limit.rlim_cur)
                             .arg(fitting)
                             .arg(jobs));
    return fitting;
}
