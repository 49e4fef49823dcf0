// SPDX-License-Identifier: MIT
#include "PlcLink.h"

#include "UserSettings.h"
#include "ui/common/PortListBox.h"

#include "device/DeviceSession.h"
#include "plc/PlcWords.h"

#include <QFileInfo>

// Owns the PLC's serial connection and decides who may use it. An action calls claim(), then
// open() with the line it needs, and release() when done; m_holder keeps a second action out in
// between. The port box supplies the name, and portChanged() tells listeners when that name really
// differs from the last one.
PlcLink::PlcLink(QObject* parent, const DeviceSession* session, PortListBox* portBox)
    : QObject(parent), m_session(session), m_portBox(portBox), m_master(m_connection)
{
    const QString remembered = UserSettings::plcPortName();
    if (!remembered.isEmpty())
        portBox->setEditText(remembered);
    // Read after the remembered name is set and before the signals are connected, so restoring it
    // is not reported as a change.
    m_chosen = portName();
    // A pick of the port already chosen changes nothing.
    const auto chosen = [this] {
        if (portName() == m_chosen)
            return;
        m_chosen = portName();
        emit portChanged();
    };
    connect(portBox, &QComboBox::currentIndexChanged, this, chosen);
    connect(portBox, &QComboBox::editTextChanged, this, chosen);
}

QString PlcLink::portName() const
{
    return m_portBox->portName();
}

// Two paths to one device file, such as a link and its target, resolve to the same canonical path.
// That path is empty when no such file exists, and then the names themselves are compared.
bool PlcLink::samePort(const QString& a, const QString& b)
{
    const QString fileA = QFileInfo(a).canonicalFilePath();
    const QString fileB = QFileInfo(b).canonicalFilePath();
    if (!fileA.isEmpty() && !fileB.isEmpty())
        return fileA == fileB;
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool PlcLink::claim(Holder holder, QString* refusal)
{
    QString why;
    const QString name = portName();
    const SerialConnection& unit = m_session->serialConnection();
    if (m_holder == Holder::Reading)
        why = PlcWords::passRunning();
    else if (m_holder == Holder::Detecting)
        why = tr("正在检测PLC的串口参数，请等检测结束或停止检测");
    else if (m_holder == Holder::Writing)
        why = tr("正在写入PLC，请等写入结束");
    else if (name.isEmpty())
        why = tr("请先选择PLC所接的串口！");
    else if (unit.isOpen() && samePort(name, unit.portName()))
        why = tr("%1 是连接设备的串口，不能同时用来读写PLC：请为PLC选择另一个串口。").arg(name);
    // A refusal leaves m_holder as it was; the reason is optional for the caller.
    if (!why.isEmpty()) {
        if (refusal)
            *refusal = why;
        return false;
    }
    m_holder = holder;
    return true;
}

bool PlcLink::open(const LineSettings& line, QString* error)
{
    // m_openLine counts only while the connection is open, as release() does not reset it.
    if (m_connection.isOpen() && m_connection.portName() == portName() && m_openLine == line)
        return true;
    if (!m_connection.open(SerialLine::forPlc(portName(), line), error))
        return false;
    m_openLine = line;
    m_master.setLine(line);
    UserSettings::setPlcPortName(portName());
    return true;
}

void PlcLink::release()
{
    m_holder = Holder::None;
    // Cancelled while the connection it works on is still open.
    m_master.cancel();
    m_connection.close();
}
