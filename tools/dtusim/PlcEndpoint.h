// SPDX-License-Identifier: MIT
#pragma once

#include "PlcSlave.h"
#include "PseudoTerminal.h"

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QTimer>

// The simulated PLC on a pseudo-terminal: cuts request frames out of what arrives (by their length, or by
// the line going quiet), answers each after its delay, and only while the port is opened with the one line
// it was set to answer at.
class PlcEndpoint : public QObject
{
    Q_OBJECT
public:
    PlcEndpoint(const PlcOptions& options, PlcMap map, QObject* parent = nullptr);

    bool start(QString* error);
    QString slavePath() const { return m_pty.slavePath(); }

signals:
    void finished();

private:
    void onReceived(const QByteArray& bytes);
    void handleFrames();
    void handle(const QByteArray& frame);
    void onQuiet();

    const PlcOptions& m_options;
    PlcSlave m_slave;
    PseudoTerminal m_pty;
    QByteArray m_buffer;
    QTimer m_quiet; // a partial frame the line went quiet behind is dropped, as a slave does
    QFile m_log;
};
