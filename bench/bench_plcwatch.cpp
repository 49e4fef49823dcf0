// SPDX-License-Identifier: MIT
// The window during 连续读取 (continuous reading of the PLC), on the offscreen platform: the main window with a
// project open, the PLC's port named on the variable page, the toggle pressed, and every event the loop delivers
// timed until the passes asked for are done: a reply's bytes taken in, a reading put into its two cells, the
// pacing timers, the list repainted. Also timed: how late a 10 ms timer fires, which is how long a click would
// wait for the loop.
//
//   bench_plcwatch --project FILE --port DEV [--passes N]
//   prints the events, the longest and the 99th percentile in ms, the timer's worst lateness, readings a second

#include "app/MainWindow.h"
#include "app/PlcActions.h"
#include "app/PlcReadActions.h"
#include "editing/PlcBar.h"
#include "editing/VariablePage.h"
#include "plc/PlcReading.h"
#include "ui/common/PortListBox.h"
#include "ui/common/Prompt.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

// Times every event the loop hands out (the outermost delivery only: a timer's, a reply's arrival, a repaint),
// which is the work one turn of the loop does for it.
class TimedApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (m_depth > 0 || !m_counting)
            return QApplication::notify(receiver, event);
        QElapsedTimer clock;
        clock.start();
        ++m_depth;
        const bool handled = QApplication::notify(receiver, event);
        --m_depth;
        m_eventsMs.append(double(clock.nsecsElapsed()) / 1e6);
        return handled;
    }
    void setCounting(bool on) { m_counting = on; }
    const QList<double>& events() const { return m_eventsMs; }

private:
    int m_depth = 0;
    bool m_counting = false;
    QList<double> m_eventsMs;
};

double percentile(QList<double> values, double p)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(std::min<qsizetype>(values.size() - 1, qsizetype(p * double(values.size()))));
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TimedApplication app(argc, argv);
    QString project, port;
    int passes = 3;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i + 1 < args.size(); i += 2) {
        if (args.at(i) == QLatin1String("--project"))
            project = args.at(i + 1);
        else if (args.at(i) == QLatin1String("--port"))
            port = args.at(i + 1);
        else if (args.at(i) == QLatin1String("--passes"))
            passes = std::max(1, args.at(i + 1).toInt());
    }
    // A message box would stop the run: any message is recorded and the run fails on it.
    Prompt::setTestMode(true);
    MainWindow window;
    window.show();
    if (!window.openProject(project)) {
        std::fprintf(stderr, "bench_plcwatch: cannot open %s\n", qPrintable(project));
        return 2;
    }
    VariablePage* page = window.variablePage();
    page->plcBar()->portBox()->setEditText(port);

    QElapsedTimer wall;
    double worstLateMs = 0;
    QElapsedTimer tickClock;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        worstLateMs = std::max(worstLateMs, double(tickClock.nsecsElapsed()) / 1e6 - 10.0);
        tickClock.restart();
    });
    int done = 0;
    int readings = 0;
    PlcReadActions& reading = window.plcActions()->reading();
    QObject::connect(&reading, &PlcReadActions::passFinished, [&](const PlcPassResult& result) {
        readings += int(result.readings.size());
        if (++done >= passes) {
            app.setCounting(false);
            tick.stop();
            reading.stop();
            app.quit();
        }
    });
    QTimer::singleShot(0, [&] {
        wall.start();
        tickClock.start();
        tick.start(10);
        app.setCounting(true);
        page->plcBar()->watchButton()->click();
    });
    app.exec();
    const QList<Prompt::Shown> shown = Prompt::takeMessages();
    if (!shown.isEmpty() || done < passes) {
        std::fprintf(stderr, "bench_plcwatch: the reading did not run: %s\n",
                     shown.isEmpty() ? "" : qPrintable(shown.first().text));
        return 1;
    }
    const QList<double>& turns = app.events();
    std::printf("passes %d, %d readings in %.1f s (%.0f a second)\n", done, readings, double(wall.elapsed()) / 1000,
                double(readings) * 1000 / double(std::max<qint64>(1, wall.elapsed())));
    std::printf("events %lld: longest %.2f ms, 99th percentile %.2f ms, median %.3f ms (goal: longest < 50 ms)\n",
                qlonglong(turns.size()), percentile(turns, 1.0), percentile(turns, 0.99), percentile(turns, 0.5));
    std::printf("a 10 ms timer fired at worst %.2f ms late\n", worstLateMs);
    return 0;
}
