// SPDX-License-Identifier: MIT
#pragma once

#include "link/SerialConnection.h"
#include "modbus/RtuMaster.h"
#include "project/LineSettings.h"

#include <QObject>
#include <QString>

class DeviceSession;
class PortListBox;

// The window's connection to the PLC: a serial port of its own, chosen on the variable page and remembered,
// never the port open to the unit. One PLC action at a time holds it (a pass or the passes of 连续读取, a
// detection, a write); the port is open only while one does, and closes when it lets go.
class PlcLink : public QObject
{
    Q_OBJECT
public:
    enum class Holder { None, Reading, Detecting, Writing };

    PlcLink(QObject* parent, const DeviceSession* session, PortListBox* portBox);

    // The port the box names.
    QString portName() const;
    Holder holder() const { return m_holder; }
    // Claims the port for an action: false with the reason when another action holds it, no port is named, or the
    // port is the one open to the unit.
    bool claim(Holder holder, QString* refusal);
    // Opens the port at line, again when it is open at another; false with the reason. The port's name is
    // remembered once it opened.
    bool open(const LineSettings& line, QString* error);
    // The action is done with the port: it closes.
    void release();

    SerialConnection& connection() { return m_connection; }
    RtuMaster& master() { return m_master; }

    // Whether two names stand for the same port: the same device file, or names alike but for case (COM3, com3).
    static bool samePort(const QString& a, const QString& b);

signals:
    // The user named another port: what holds this one stops.
    void portChanged();

private:
    const DeviceSession* m_session;
    PortListBox* m_portBox;
    SerialConnection m_connection;
    RtuMaster m_master;
    QString m_chosen; // the port the box named last
    Holder m_holder = Holder::None;
    LineSettings m_openLine;
};
