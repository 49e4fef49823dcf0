#include "SignalWatch.h"

#include "CliOutput.h"
#include "SignalOutput.h"

#include "protocol/ServiceCommands.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>

#include <memory>

namespace {

struct Watch
{
    CliDeviceRun* run = nullptr;
    QIODevice* out = nullptr;
    QIODevice* err = nullptr;
    int intervalMs = 0;
    int count = 0;
    bool json = false;
    int readings = 0;
    QElapsedTimer clock;
};

QString queryName()
{
    return QCoreApplication::translate("SignalWatch", "查询信号强度");
}

void addReading(const std::shared_ptr<Watch>& watch);

// Reports one reading; the next one is a step of its own, added here so that the run keeps going.
int report(std::shared_ptr<Watch> watch, const SessionResult& result)
{
    if (result.outcome == SessionResult::Outcome::Cancelled)
        return 0; // Ctrl+C during a reading ends the watch as it does between two readings
    if (!result.linkError.isEmpty())
        return CliOutput::fail(*watch->err, result.linkError);
    const QDateTime now = QDateTime::currentDateTime();
    if (watch->json) {
        QJsonObject o = SignalOutput::signalJson(result.answer);
        o.insert(QStringLiteral("time"), now.toString(Qt::ISODate));
        watch->out->write(SignalOutput::jsonLine(o));
    } else {
        CliOutput::line(*watch->out, SignalOutput::watchLine(now, result.answer));
    }
    ++watch->readings;
    if (watch->count > 0 && watch->readings >= watch->count)
        return 0;
    addReading(watch);
    return -1;
}

bool start(const std::shared_ptr<Watch>& watch, DeviceSession& session, QString* refusal)
{
    if (watch->readings == 0) {
        watch->clock.start();
        return session.query(ServiceCommands::SignalCommand, queryName(), refusal);
    }
    // Readings on a fixed beat from the first one; a reading that took longer than the beat is followed at once.
    const qint64 due = qint64(watch->intervalMs) * watch->readings - watch->clock.elapsed();
    QTimer::singleShot(std::max<qint64>(0, due), watch->run, [watch, &session] {
        QString later;
        if (!session.query(ServiceCommands::SignalCommand, queryName(), &later))
            watch->run->abort(later);
    });
    return true;
}

void addReading(const std::shared_ptr<Watch>& watch)
{
    watch->run->addStep([watch](DeviceSession& session, QString* refusal) { return start(watch, session, refusal); },
                        [watch](const SessionResult& result) { return report(watch, result); });
}

} // namespace

namespace SignalWatch {

void add(CliDeviceRun& run, int intervalMs, int count, bool json, QIODevice& out, QIODevice& err)
{
    auto watch = std::make_shared<Watch>();
    watch->run = &run;
    watch->out = &out;
    watch->err = &err;
    watch->intervalMs = intervalMs;
    watch->count = count;
    watch->json = json;
    run.setIdleInterruptExit(0);
    addReading(watch);
}

} // namespace SignalWatch
