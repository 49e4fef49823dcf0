// SPDX-License-Identifier: MIT
#pragma once

#include "modbus/ModbusRequest.h"
#include "modbus/RtuMaster.h"
#include "project/VariableRecord.h"

#include <QObject>

class PlcLink;
class ProjectDocument;
class VariablePage;

// 写入PLC… on the variable list's context menu: a value for a 读写 variable of 0X or 4X, as the cloud would
// write it, turned into the request that writes it; sent only after a confirmation that names the station, the
// register, the registers to be written and the PLC acting on it (否 the default). The project does not change.
class PlcWriteAction : public QObject
{
    Q_OBJECT
public:
    PlcWriteAction(QObject* parent, PlcLink& link, const ProjectDocument* document, VariablePage* page);

    // Asks for the value of slot's variable, confirms and writes it.
    void write(int slot);
    bool running() const { return m_writing; }

signals:
    // The write's end: empty failure when the PLC took it.
    void finished(const QString& failure);

private:
    void onFinished(const RtuOutcome& outcome);

    PlcLink& m_link;
    const ProjectDocument* m_document;
    VariablePage* m_page;
    VariableRecord m_record{};
    bool m_writing = false;
};
