#pragma once

#include "BatchOptions.h"
#include "BatchOutcome.h"

#include "batch/FleetUnit.h"
#include "device/SessionResult.h"
#include "device/UnitFacts.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QObject>

class CliDeviceRun;

// One unit of a batch, from the opening of its road to its last step, on a device session of its own: enter
// configuration mode (--enter-config), the download, the device information and signal queries, the restart
// (--reboot). The first step that fails ends the unit; an interrupt stops it as it stops `download`.
class BatchUnitJob : public QObject
{
    Q_OBJECT
public:
    BatchUnitJob(const FleetUnit& unit, const BatchOptions& options, QObject* parent = nullptr);

    // Returns at once; finished() follows, from the event loop.
    void start();
    const FleetUnit& unit() const { return m_unit; }

    // The answer of a query as one line of the report: code page 936 shown as text, the blank lines and the
    // closing "OK" left out, nothing else altered (a query carries no secret for the unit to echo).
    static QString answerText(const QByteArray& answer);

signals:
    // The step now running, e.g. "下载配置", and the download's progress position.
    void stepChanged(const QString& step);
    void positionChanged(int position);
    void finished(const BatchOutcome& outcome);

private:
    void addSteps(CliDeviceRun& run);
    void addQuery(CliDeviceRun& run, const QByteArray& command, const QString& name, QString* answer,
                  bool answerRequired);
    void begin(const QString& step);
    int fail(const QString& failedCommand, const QString& lastAnswer, const QString& message);
    int stopped(const SessionResult& result);
    void onDone(int code);

    FleetUnit m_unit;
    BatchOptions m_options;
    BatchOutcome m_outcome;
    QByteArray m_outBytes;
    QByteArray m_errBytes;
    QBuffer m_out;
    QBuffer m_err; // the run's own messages: the reason a road could not be opened
    QElapsedTimer m_clock;
    bool m_reported = false; // a step's report has said how the unit ended
    UnitFacts m_facts;       // for the unit's commissioning report (--report-dir)
};
