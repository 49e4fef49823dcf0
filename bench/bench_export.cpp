// SPDX-License-Identifier: MIT
// Times the cloud workbook export of a full table (128 variables and the nine system rows) in-process.
//
//   bench_export [--runs N] [--out FILE.xlsx]   time N exports, print min / median / max in ms
//   bench_export --make-project FILE            write the same 128-variable project file for the CLI run

#include "BenchTable.h"

#include "export/CloudSheet.h"
#include "export/CloudWorkbook.h"
#include "project/ProjectFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Times one in-memory project through the export path, or saves that project to a file instead.
// The project is built once, outside the clock, so the runs share the same rows and only the sheet
// and the workbook file are measured. Wall and CPU times gather in vectors that are summed up
// after the last run; a failed write ends the program with status 1 and no figures.
Project fullProject()
{
    Project project;
    project.systemVariables = true;
    project.table = BenchFullTable();
    return project;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const Project project = fullProject();
    QString error;

    if (args.size() == 2 && args.at(0) == QLatin1String("--make-project")) {
        if (!writeProjectFile(args.at(1), project, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        return 0;
    }

    int runs = 50;
    // The folder is removed together with dir at the end of main, so the default workbook leaves
    // nothing behind, while one named by --out stays.
    QTemporaryDir dir;
    QString out = dir.filePath(QStringLiteral("bench.xlsx"));
    // Arguments are read in pairs, so a last option without a value is ignored. toInt() gives 0
    // for text such as "abc" and max() lifts it to 1, because the statistics below need at least
    // one sample.
    for (int i = 0; i + 1 < args.size(); i += 2) {
        if (args.at(i) == QLatin1String("--runs"))
            runs = std::max(1, args.at(i + 1).toInt());
        else if (args.at(i) == QLatin1String("--out"))
            out = args.at(i + 1);
    }

    std::vector<double> sheetMs;
    std::vector<double> totalMs;
    std::vector<double> cpuTotalMs;
    for (int i = 0; i < runs; ++i) {
        const double cpuStart = BenchCpuMs();
        QElapsedTimer timer;
        timer.start();
        const CloudSheet sheet = CloudSheet::build(project.table, true);
        sheetMs.push_back(timer.nsecsElapsed() / 1e6);
        if (!writeCloudWorkbook(out, sheet, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        // The timer was not restarted after the sheet, so this total includes the sheet time.
        totalMs.push_back(timer.nsecsElapsed() / 1e6);
        cpuTotalMs.push_back(BenchCpuMs() - cpuStart);
    }
    std::printf("export of 128 variables + 9 system rows, %d runs (ms): min %.2f  median %.2f  max %.2f\n", runs,
                *std::min_element(totalMs.begin(), totalMs.end()), BenchMedian(totalMs),
                *std::max_element(totalMs.begin(), totalMs.end()));
    std::printf("  CPU time per export (ms): min %.2f  median %.2f\n",
                *std::min_element(cpuTotalMs.begin(), cpuTotalMs.end()), BenchMedian(cpuTotalMs));
    std::printf("  of which building the sheet texts (ms): median %.3f\n", BenchMedian(sheetMs));
    return 0;
}
