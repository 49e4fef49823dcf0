// SPDX-License-Identifier: MIT
#pragma once

#include "PlcReading.h"

#include "modbus/ModbusRequest.h"
#include "modbus/RtuMaster.h"
#include "project/VariableRecord.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

// Every word the check, the detection and the write show, in the interface language: the window's cells and
// boxes and dtuconf-cli's lines get them from here.
class PlcWords
{
    Q_DECLARE_TR_FUNCTIONS(PlcWords)
public:
    static QString status(PlcStatus status);
    // 非法功能, 非法数据地址, …; "异常码 N" for a code without a name.
    static QString exceptionName(quint8 code);
    static QString fault(ReplyFault fault);
    // The status with its detail: "异常：非法数据地址", "回复有误：CRC 校验错误".
    static QString statusDetail(const PlcReading& reading);
    static QString hint(const PlcHint& hint);
    // Every hint of a reading, joined; empty without one.
    static QString hints(const PlcReading& reading);
    // The register as the list writes it: "4X(D)100".
    static QString registerText(const VariableRecord& record);
    // The reported value with the variable's unit, "23.45 ℃"; empty when nothing was read.
    static QString valueText(const VariableRecord& record, const PlcReading& reading);
    // The raw registers in hex ("0x0929 0x0000") or bits ("1").
    static QString rawText(const VariableRecord& record, const QList<quint16>& raw);
    // "128 个变量：120 正常，6 无应答，2 异常"; a status no variable has is left out.
    static QString summary(const PlcPassResult& result);
    static QString noStationAnswered();
    static QString portNotOpen();
    // A request that ended with the port: the connection's failure, or the port not open.
    static QString portLost(const RtuOutcome& outcome);
    static QString passRunning();

    // What a write will do, for its confirmation: the station, the register, the registers or the coil to be
    // written, and the warning that the PLC will act on it.
    static QString writeConfirmation(const VariableRecord& record, const ModbusRequest& request);
    // A write the PLC took: "已写入：站1 4X(D)100".
    static QString written(const VariableRecord& record);
    // How a write ended: empty when the PLC took it.
    static QString writeFailure(const RtuOutcome& outcome);
};
