// SPDX-License-Identifier: MIT
#include "BenchProbe.h"

#include "MainWindow.h"
#include "document/ProjectDocument.h"
#include "editing/VariablePage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>
#include <QTableView>
#include <QTimer>

#include <cstdio>

namespace {

// Attaches an event filter to the main window and waits for its first paint. That paint queues a
// report, which prints the time, measures opening the project if a path was given, and quits the
// application. The filter has to be attached before the window is shown, or the first paint goes
// by unseen.
void measureOpen(MainWindow& window, const QString& path)
{
    QElapsedTimer clock;
    clock.start();
    const bool opened = window.openProject(path);
    const double openMs = clock.nsecsElapsed() / 1e6;
    // The list again from the document as it now is: the model reset and the view laid out.
    clock.restart();
    window.document()->load(window.document()->project());
    // Lays the view out at once instead of leaving it to a later event, so the clock includes that
    // work.
    window.variablePage()->variableList()->doItemsLayout();
    const double listMs = clock.nsecsElapsed() / 1e6;
    std::fprintf(stderr, "bench opened=%d open_ms=%.2f list_ms=%.2f variables=%d\n", opened ? 1 : 0, openMs, listMs,
                 window.document()->table().variableCount());
}

class FirstPaint : public QObject
{
public:
    FirstPaint(MainWindow& window, QString path) : QObject(&window), m_window(window), m_path(std::move(path))
    {
        window.installEventFilter(this);
    }

    // A window is painted many times; m_seen lets only the first paint queue a report. Returning
    // false passes the event on, so the window still draws itself.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Runs once the painting now under way has finished.
            QTimer::singleShot(0, this, [this] { report(); });
        }
        return false;
    }

private:
    void report()
    {
        std::fprintf(stderr, "bench shown_at_ms=%lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
        if (!m_path.isEmpty())
            measureOpen(m_window, m_path);
        std::fflush(stderr);
        QCoreApplication::quit();
    }

    MainWindow& m_window;
    QString m_path;
    bool m_seen = false;
};

} // namespace

// Only the variable's presence counts: DTUCONF_BENCH=0 or an empty value also turns the
// measurement on.
bool BenchProbe::requested()
{
    return qEnvironmentVariableIsSet("DTUCONF_BENCH");
}

// The new object is not kept here because the window is its parent and deletes it.
void BenchProbe::attach(MainWindow& window, const QString& path)
{
    new FirstPaint(window, path);
}
