// Times the cloud workbook export of a full table (128 variables and the nine system rows) in-process.
//
//   bench_export [--runs N] [--out FILE.xlsx]   time N exports, print min / median / max in ms
//   bench_export --make-project FILE            write the same 128-variable project file for the CLI run

#include "export/CloudSheet.h"
#include "export/CloudWorkbook.h"
#include "project/ProjectFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

Project fullProject()
{
    using T = VariableRecord::Text;
    Project project;
    project.systemVariables = true;
    for (int k = 0; k < VariableTable::Capacity; ++k) {
        VariableRecord& r = project.table.SlotForNew();
        r = VariableRecord{};
        r.setRegType(3);
        r.setDataType(1 + k % 5);
        r.setStation(1);
        r.setAddress(quint16(k * 2));
        r.setDecimals(k % 3);
        r.writable = k % 2;
        r.stored = k % 4 == 0;
        r.scaled = k % 2;
        r.outFloat = k % 3 == 0;
        r.setText(T::VarName, QStringLiteral("变量%1").arg(k), nullptr);
        r.setText(T::BindName, QStringLiteral("V%1").arg(k), nullptr);
        r.setText(T::UnitText, QStringLiteral("千帕"), nullptr);
        r.setText(T::PeriodText, QStringLiteral("10"), nullptr);
        r.setText(T::InMinText, QStringLiteral("4"), nullptr);
        r.setText(T::InMaxText, QStringLiteral("20"), nullptr);
        r.setText(T::OutMinText, QStringLiteral("0"), nullptr);
        r.setText(T::OutMaxText, QStringLiteral("1.6"), nullptr);
        project.table.CommitNew();
    }
    return project;
}

// CPU time of this process: on a busy machine it shows the export's own cost, apart from waiting for a core.
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const Project project = fullProject();
    QString error;

    if (args.size() == 2 && args.at(0) == QLatin1String("--make-project")) {
        if (!WriteProjectFile(args.at(1), project, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        return 0;
    }

    int runs = 50;
    QTemporaryDir dir;
    QString out = dir.filePath(QStringLiteral("bench.xlsx"));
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
        const double cpuStart = cpuMs();
        QElapsedTimer timer;
        timer.start();
        const CloudSheet sheet = CloudSheet::build(project.table, true);
        sheetMs.push_back(timer.nsecsElapsed() / 1e6);
        if (!WriteCloudWorkbook(out, sheet, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        totalMs.push_back(timer.nsecsElapsed() / 1e6);
        cpuTotalMs.push_back(cpuMs() - cpuStart);
    }
    std::printf("export of 128 variables + 9 system rows, %d runs (ms): min %.2f  median %.2f  max %.2f\n", runs,
                *std::min_element(totalMs.begin(), totalMs.end()), median(totalMs),
                *std::max_element(totalMs.begin(), totalMs.end()));
    std::printf("  CPU time per export (ms): min %.2f  median %.2f\n",
                *std::min_element(cpuTotalMs.begin(), cpuTotalMs.end()), median(cpuTotalMs));
    std::printf("  of which building the sheet texts (ms): median %.3f\n", median(sheetMs));
    return 0;
}
