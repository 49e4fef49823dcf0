// SPDX-License-Identifier: MIT
#include "SerialConnection.h"

#include "SerialPortSystem.h"

#include <QCoreApplication>

#include <utility>

namespace {

// The context of this file's texts in the translation catalogue.
struct SerialConnectionText
{
    Q_DECLARE_TR_FUNCTIONS(SerialConnection)
};

} // namespace

namespace {

bool applyLine(QSerialPort& port, const SerialLine& line, QString* error)
{
    const LineSettings& s = line.settings;
    const QString parity = line.openedParityLetter();
    if (s.baud <= 0 || s.dataBits < 5 || s.dataBits > 8 || (s.stopBits != 1 && s.stopBits != 2)) {
        if (error)
            *error = SerialConnectionText::tr("串口参数无效：%1").arg(line.parameterText());
        return false;
    }
    port.setPortName(line.portName);
    port.setBaudRate(s.baud);
    port.setDataBits(QSerialPort::DataBits(s.dataBits));
    port.setParity(parity == QLatin1String("O")   ? QSerialPort::OddParity
                   : parity == QLatin1String("E") ? QSerialPort::EvenParity
                                                  : QSerialPort::NoParity);
    port.setStopBits(s.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
    return true;
}

// Why a port did not open, in the interface's words.
QString openFailure(const QString& portName, QSerialPort::SerialPortError error, const QString& reason)
{
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        return QCoreApplication::translate("SerialConnection", "找不到串口：%1").arg(portName);
    case QSerialPort::PermissionError:
        return SerialPortSystem::permissionFailure(portName);
    default:
        return QCoreApplication::translate("SerialConnection", "串口 %1 打不开：%2").arg(portName, reason);
    }
}

} // namespace

SerialConnection::SerialConnection(QObject* parent) : DeviceConnection(parent)
{
    connect(&m_port, &QSerialPort::errorOccurred, this, &SerialConnection::onError);
    connect(&m_port, &QSerialPort::readyRead, this, &DeviceConnection::inputArrived);
}

bool SerialConnection::open(const SerialLine& line, QString* error)
{
    close();
    if (line.portName.trimmed().isEmpty()) {
        if (error)
            *error = SerialConnectionText::tr("请先选择串口！");
        return false;
    }
    if (!applyLine(m_port, line, error))
        return false;
    if (!m_port.open(QIODevice::ReadWrite)) {
        if (error)
            *error = openFailure(line.portName, m_port.error(), m_port.errorString());
        m_port.clearError();
        return false;
    }
    // A pseudo-terminal or an adapter without modem lines refuses these; the port is usable anyway.
    m_port.setDataTerminalReady(true);
    m_port.setRequestToSend(true);
    m_port.clearError();
    m_fault = LinkFailure();
    m_lost = false;
    m_name = line.portName;
    emit readyChanged(true);
    return true;
}

void SerialConnection::close()
{
    const bool wasReady = isOpen();
    if (m_port.isOpen())
        m_port.close();
    m_lost = false;
    if (wasReady)
        emit readyChanged(false);
}

bool SerialConnection::isOpen() const
{
    return m_port.isOpen() && !m_lost;
}

void SerialConnection::discardInput()
{
    if (!isOpen())
        return;
    m_port.clear(QSerialPort::Input);
    m_port.readAll(); // whatever the port object had already read from the driver
}

void SerialConnection::sendCommand(const QByteArray& command)
{
    if (isOpen())
        m_port.write(command);
}

qint64 SerialConnection::readAvailable(char* buffer, qint64 maximum)
{
    if (!isOpen())
        return 0;
    const qint64 n = m_port.read(buffer, maximum);
    return n > 0 ? n : 0;
}

LinkFailure SerialConnection::takeFault()
{
    return std::exchange(m_fault, LinkFailure());
}

void SerialConnection::onError(QSerialPort::SerialPortError error)
{
    // A vanished device ends the session: unplugged it reports a resource error, a hung-up line (the far
    // end of a pseudo-terminal closed) a read error on every event. Either is reported once and the port
    // closed. The rest is reported by open() or harmless (modem lines missing on a pseudo-terminal).
    const bool lost =
        error == QSerialPort::ResourceError || error == QSerialPort::ReadError || error == QSerialPort::WriteError;
    if (!lost || !m_port.isOpen() || m_lost)
        return;
    m_lost = true;
    m_fault = {LinkFailure::Kind::PortLost, m_port.errorString(), m_name};
    // Closed once the port object has finished the read that failed.
    QMetaObject::invokeMethod(this, &SerialConnection::close, Qt::QueuedConnection);
    emit faulted(m_fault);
    emit readyChanged(false);
}
