// SPDX-License-Identifier: MIT
#include "BenchProbe.h"

#include "FirstPaint.h"
#include "MainWindow.h"
#include "document/ProjectDocument.h"
#include "editing/VariablePage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTableView>

#include <cstdio>

namespace {

// Runs after the first paint and writes its figures to stderr as key=value pairs. The time of the
// paint is printed before the project is opened, so opening never counts towards start-up. A
// failed open still prints its line, with opened=0 and whatever the document then holds.
void measureOpen(MainWindow& window, const QString& path)
{
    QElapsedTimer clock;
    clock.start();
    const bool opened = window.openProject(path);
    const double openMs = clock.nsecsElapsed() / 1e6;
    // The list again from the document as it now is: the model reset and the view laid out.
    clock.restart();
    window.document()->load(window.document()->project());
    window.variablePage()->variableList()->doItemsLayout();
    const double listMs = clock.nsecsElapsed() / 1e6;
    std::fprintf(stderr, "bench opened=%d open_ms=%.2f list_ms=%.2f variables=%d\n", opened ? 1 : 0, openMs, listMs,
                 window.document()->table().variableCount());
}

void report(MainWindow& window, const QString& path)
{
    std::fprintf(stderr, "bench shown_at_ms=%lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
    if (!path.isEmpty())
        measureOpen(window, path);
    // Flushed before quit() asks the event loop to end, so the figures are out before shutdown
    // begins.
    std::fflush(stderr);
    QCoreApplication::quit();
}

} // namespace

bool BenchProbe::requested()
{
    return qEnvironmentVariableIsSet("DTUCONF_BENCH");
}

void BenchProbe::attach(MainWindow& window, const QString& path)
{
    // The path is copied for the later call, but the window is held by reference and must still
    // exist then.
    afterFirstPaint(window, [&window, path] { report(window, path); });
}
