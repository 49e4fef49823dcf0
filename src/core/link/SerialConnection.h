// SPDX-License-Identifier: MIT
#pragma once

#include "DeviceConnection.h"
#include "SerialLine.h"

#include <QObject>
#include <QSerialPort>

// The local connection: a serial port in raw mode.
class SerialConnection : public DeviceConnection
{
    Q_OBJECT
public:
    explicit SerialConnection(QObject* parent = nullptr);

    // Opens the port with the line's settings, no handshaking, DTR and RTS on where the device has
    // them. False with the reason when it cannot be opened ("串口被占用：…" when another program holds it);
    // the port then stays closed.
    bool open(const SerialLine& line, QString* error);
    void close();
    bool isOpen() const;
    // The port's name as it was last opened (empty before the first open).
    QString portName() const { return m_name; }

    ConnectionKind kind() const override { return ConnectionKind::Serial; }
    bool ready() const override { return isOpen(); }
    void discardInput() override;
    void sendCommand(const QByteArray& command) override;
    qint64 readAvailable(char* buffer, qint64 maximum) override;
    LinkFailure takeFault() override;

private:
    void onError(QSerialPort::SerialPortError error);

    QSerialPort m_port;
    LinkFailure m_fault;
    QString m_name;      // as the user gave it, for messages
    bool m_lost = false; // the device went away; the port closes on the next event
};
