// SPDX-License-Identifier: MIT
#include "SignalWatch.h"

#include "CliOutput.h"
#include "SignalOutput.h"

#include "protocol/ServiceCommands.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>

namespace {

// Repeats the signal query on one connection by letting each reported reading queue the next.
// begin() adds the first step; when the run starts it, startReading() sends the query or waits for
// the beat, and succeeded() prints the answer and adds another step until m_count is reached.
// m_readings is both the counter for that limit and the multiplier of the interval.
QString queryName()
{
    return QCoreApplication::translate("SignalWatch", "查询信号强度");
}

} // namespace

void SignalWatchReporter::begin(CliDeviceRun& run, int intervalMs)
{
    m_run = &run;
    m_intervalMs = intervalMs;
    run.setIdleInterruptExit(0);
    addReading();
}

void SignalWatchReporter::succeeded(DeviceStep step, const ActionResult& result)
{
    if (step != DeviceStep::Signal)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    if (m_json) {
        QJsonObject o = SignalOutput::signalJson(result.answer);
        o.insert(QStringLiteral("time"), now.toString(Qt::ISODate));
        m_out.write(SignalOutput::jsonLine(o));
    } else {
        CliOutput::line(m_out, SignalOutput::watchLine(now, result.answer));
    }
    ++m_readings;
    if (m_count == 0 || m_readings < m_count)
        addReading();
}

int SignalWatchReporter::failed(const StepFailure& failure)
{
    // Ctrl+C during a reading ends the watch as it does between two readings.
    if (failure.reason() == ResultCode::Cancelled)
        return 0;
    return CliOutput::fail(m_err, failure.message(), exitCodeOf(failure));
}

void SignalWatchReporter::addReading()
{
    m_run->steps().addStep(DeviceStep::Signal,
                           [this](DeviceSession& session, QString* refusal) { return startReading(session, refusal); });
}

bool SignalWatchReporter::startReading(DeviceSession& session, QString* refusal)
{
    if (m_readings == 0) {
        m_clock.start();
        return session.query(ServiceCommands::SignalCommand, queryName(), refusal);
    }
    // Readings on a fixed beat from the first one; a reading that took longer than the beat is followed at once.
    const qint64 due = qint64(m_intervalMs) * m_readings - m_clock.elapsed();
    CliDeviceRun* run = m_run;
    // With run as the context object the timer is dropped if the run goes away first. At 2000 ms
    // the third reading is due at 4000, so after 2300 ms it waits 1700.
    QTimer::singleShot(std::max<qint64>(0, due), run, [run, &session] {
        QString later;
        // By now startReading() has already returned true, so a refusal cannot go back through it
        // and has to abort the run.
        if (!session.query(ServiceCommands::SignalCommand, queryName(), &later))
            run->abort(later);
    });
    return true;
}
