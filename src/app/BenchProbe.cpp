#include "BenchProbe.h"

#include "MainWindow.h"
#include "editing/VariablePage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <cstdio>

namespace {

void measureOpen(TFormMain& window, const QString& path)
{
    QElapsedTimer clock;
    clock.start();
    const bool opened = window.openProject(path);
    const double openMs = clock.nsecsElapsed() / 1e6;
    clock.restart();
    window.variablePage()->reloadList();
    const double listMs = clock.nsecsElapsed() / 1e6;
    std::fprintf(stderr, "bench opened=%d open_ms=%.2f list_ms=%.2f variables=%d\n", opened ? 1 : 0, openMs, listMs,
                 window.project().table.variableCount());
}

class FirstPaint : public QObject
{
public:
    FirstPaint(TFormMain& window, QString path) : QObject(&window), window_(window), path_(std::move(path))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Runs once the painting now under way has finished.
            QTimer::singleShot(0, this, [this] { report(); });
        }
        return false;
    }

private:
    void report()
    {
        std::fprintf(stderr, "bench shown_at_ms=%lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
        if (!path_.isEmpty())
            measureOpen(window_, path_);
        std::fflush(stderr);
        QCoreApplication::quit();
    }

    TFormMain& window_;
    QString path_;
    bool seen_ = false;
};

} // namespace

bool BenchProbe::requested()
{
    return qEnvironmentVariableIsSet("DTUCONF_BENCH");
}

void BenchProbe::attach(TFormMain& window, const QString& path)
{
    new FirstPaint(window, path);
}
