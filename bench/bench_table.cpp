// SPDX-License-Identifier: MIT
// Times the point table of a full project (128 variables) in-process, in both forms:
// export (the rows, then the file written atomically) and import (the file read, checked and turned into
// records), each many times.
//
//   bench_table [--runs N] [--dir FOLDER]   print min / median / max in ms and the goals beside them

#include "BenchTable.h"

#include "table/PointTableFile.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    int runs = 50;
    QTemporaryDir scratch;
    QString dir = scratch.path();
    for (int i = 0; i + 1 < args.size(); i += 2) {
        if (args.at(i) == QLatin1String("--runs"))
            runs = std::max(1, args.at(i + 1).toInt());
        else if (args.at(i) == QLatin1String("--dir"))
            dir = args.at(i + 1);
    }
    const VariableTable table = BenchFullTable();
    QString error;
    auto fail = [&] {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    };
    std::printf("point table of 128 variables, %d runs each (ms):\n", runs);
    for (const char* suffix : {"csv", "xlsx"}) {
        const QString path = dir + QStringLiteral("/bench.") + QLatin1String(suffix);
        const bool isCsv = QLatin1String(suffix) == QLatin1String("csv");
        if (!BenchMeasure(isCsv ? "export .csv" : "export .xlsx", 20, runs,
                          [&] { return writePointTableFile(path, table, &error); }))
            return fail();
        if (!BenchMeasure(isCsv ? "import .csv" : "import .xlsx", isCsv ? 10 : 30, runs, [&] {
                PointTableImport result;
                if (!importPointTableFile(path, nullptr, &result, &error))
                    return false;
                if (result.records.size() != VariableTable::Capacity) {
                    error = result.problems.join(QLatin1Char('\n'));
                    return false;
                }
                return true;
            }))
            return fail();
    }
    return 0;
}
