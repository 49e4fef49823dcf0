// SPDX-License-Identifier: MIT
#pragma once

// What the benchmark programs share: a full table as an installer's project holds it, and the figures.

#include "project/VariableRecord.h"
#include "project/VariableTable.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

// 128 variables: every data type, names in Chinese, half of them scaled, a quarter stored.
inline VariableTable BenchFullTable()
{
    using T = VariableRecord::Text;
    VariableTable table;
    for (int k = 0; k < VariableTable::Capacity; ++k) {
        VariableRecord& r = table.slotForNew();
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
        table.commitNew();
    }
    return table;
}

// CPU time of this process: on a busy machine it shows the work's own cost, apart from waiting for a core.
inline double BenchCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

inline double BenchMedian(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Runs once `runs` times and prints min / median / max wall time, the median CPU time and the goal beside them;
// false as soon as a run fails. setUp, when given, runs before each run, outside the clock.
inline bool BenchMeasure(const char* what, double goalMs, int runs, const std::function<bool()>& once,
                         const std::function<void()>& setUp = {})
{
    std::vector<double> wall;
    std::vector<double> cpu;
    for (int i = 0; i < runs; ++i) {
        if (setUp)
            setUp();
        const double cpuStart = BenchCpuMs();
        QElapsedTimer timer;
        timer.start();
        if (!once())
            return false;
        wall.push_back(timer.nsecsElapsed() / 1e6);
        cpu.push_back(BenchCpuMs() - cpuStart);
    }
    const double med = BenchMedian(wall);
    std::printf("%-28s min %7.2f  median %7.2f  max %7.2f  (CPU median %6.2f)  goal <= %4.0f ms  %s\n", what,
                *std::min_element(wall.begin(), wall.end()), med, *std::max_element(wall.begin(), wall.end()),
                BenchMedian(cpu), goalMs, med <= goalMs ? "ok" : "OVER");
    return true;
}
