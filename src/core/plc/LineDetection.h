// SPDX-License-Identifier: MIT
#pragma once

#include "link/SerialConnection.h"
#include "link/WaitTimer.h"
#include "modbus/RtuMaster.h"
#include "project/LineSettings.h"
#include "project/VariableTable.h"

#include <QList>
#include <QObject>
#include <QString>

// A setting that answered, with the stations that did.
struct DetectedLine
{
    LineSettings line;
    QList<int> stations;
};

struct DetectionResult
{
    QList<DetectedLine> found;
    int tried = 0;    // settings tried
    QString portLost; // the port could not be opened, or went away: the detection ended there
    bool stopped = false;
};

// Which line settings a PLC answers at: for each setting of PlcLine::detectionLines() the port is opened
// again and each station gets one probe read (the read of its first variable); a station answers when a whole
// reply from it arrives, an exception included. Reads only.
class LineDetection : public QObject
{
    Q_OBJECT
public:
    LineDetection(SerialConnection& connection, RtuMaster& master, QObject* parent = nullptr);

    // The probes: one read per station of the table, or of `station` only (>= 0): its first variable's read,
    // holding register 0 when the table has none of that station.
    static QList<ModbusRequest> probes(const VariableTable& table, int station);
    // The wait for a probe's reply: three reply waits, at least 300 ms.
    static int probeWaitMs(int replyWaitMs);

    bool start(const QString& portName, const QList<ModbusRequest>& probes, int waitMs, QString* refusal);
    void stop();
    bool running() const { return m_running; }

signals:
    void progress(int done, int total);
    void finished(const DetectionResult& result);

private:
    void openNext();
    void probeNext();
    void onFinished(const RtuOutcome& outcome);
    void end();

    SerialConnection& m_connection;
    RtuMaster& m_master;
    QString m_portName;
    QList<LineSettings> m_lines;
    QList<ModbusRequest> m_probes;
    int m_waitMs = 0;
    int m_line = 0;
    int m_probe = 0;
    bool m_running = false;
    DetectionResult m_result;
    WaitTimer m_gap;
};
