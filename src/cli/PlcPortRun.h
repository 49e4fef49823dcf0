// SPDX-License-Identifier: MIT
#pragma once

#include "CliCommand.h"

#include "link/SerialConnection.h"
#include "modbus/RtuMaster.h"
#include "project/LineSettings.h"

#include <QIODevice>
#include <QObject>
#include <QString>

// What every `plc` action of dtuconf-cli shares: the PLC's port with its RTU master, and the end of the run.
// SIGINT or SIGTERM stops the action (interrupted()); the run calls done once and deletes itself.
class PlcPortRun : public QObject
{
    Q_OBJECT
public:
    static constexpr int InterruptedExit = 130;

    PlcPortRun(QIODevice& out, QIODevice& err, CliCommand::Done done);

protected:
    // Opens the port at the line; false after the reason went to err and the run ended (exit 1).
    bool openPort(const QString& portName, const LineSettings& line);
    // Ends the run with the exit code; the reason (if any) goes to err.
    void finish(int code, const QString& reason = QString());
    virtual void interrupted() = 0;

    QIODevice& m_out;
    QIODevice& m_err;
    SerialConnection m_connection;
    RtuMaster m_master;

private:
    CliCommand::Done m_done;
    bool m_finished = false;
};
