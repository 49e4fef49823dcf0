// SPDX-License-Identifier: MIT
// Times the commissioning report of a full table (128 variables) in-process, by phase: the tables' texts, then
// the layout and the PDF, so that the whole-process figure of bench/report.sh can be read.
//
//   bench_report [--runs N]

#include "BenchTable.h"

#include "report/CommissioningReport.h"
#include "report/ReportApplication.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char* argv[])
{
    QElapsedTimer started;
    started.start();
    const auto app = makeReportApplication(argc, argv);
    const double appMs = double(started.nsecsElapsed()) / 1e6;
    const QStringList args = QCoreApplication::arguments().mid(1);
    int runs = 10;
    if (args.size() == 2 && args.at(0) == QLatin1String("--runs"))
        runs = std::max(1, args.at(1).toInt());

    ReportInput input;
    input.project.table = BenchFullTable();
    input.projectPath = QStringLiteral("/tmp/full.cloudv22");
    QTemporaryDir dir;
    std::vector<double> textMs;
    std::vector<double> pdfMs;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        const QList<ReportTable> tables = ReportTables::of(input).all();
        textMs.push_back(double(t.nsecsElapsed()) / 1e6);
        t.restart();
        QString error;
        if (!CommissioningReport::writePdf(input, dir.filePath(QStringLiteral("r.pdf")), &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        pdfMs.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    auto show = [](const char* what, std::vector<double> v) {
        std::sort(v.begin(), v.end());
        std::printf("%-34s min %.2f  median %.2f  max %.2f ms\n", what, v.front(), v[v.size() / 2], v.back());
    };
    std::printf("%-34s %.2f ms\n", "application (offscreen)", appMs);
    show("tables of 128 variables", textMs);
    show("whole report (texts, layout, PDF)", pdfMs);
    return 0;
}
