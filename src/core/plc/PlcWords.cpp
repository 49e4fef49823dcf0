// SPDX-License-Identifier: MIT
#include "PlcWords.h"

#include "device/SessionReport.h"
#include "project/VariableVocabulary.h"

#include <QStringList>

namespace {

// Puts statuses, faults, hints, values and write results into translated text. Each function
// builds its text from its arguments and keeps no state. The longer texts are assembled from the
// shorter ones: statusDetail uses status, exceptionName and fault, hints joins the results of
// hint, and writeFailure falls back on portLost, so each wording stays in one place. An empty
// string means there is nothing to say, and callers test for it.
QString hexWord(quint16 value)
{
    return QStringLiteral("0x") + QString::number(value, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

} // namespace

QString PlcWords::status(PlcStatus status)
{
    switch (status) {
    case PlcStatus::Ok:
        return tr("正常");
    case PlcStatus::Slow:
        return tr("回复慢");
    case PlcStatus::NoAnswer:
        return tr("无应答");
    case PlcStatus::Exception:
        return tr("异常");
    case PlcStatus::BadReply:
        return tr("回复有误");
    case PlcStatus::ScalingInvalid:
        return tr("线性变换无效");
    }
    return QString();
}

QString PlcWords::exceptionName(quint8 code)
{
    // Codes without a name here, such as 7 and 9, are shown by their number.
    switch (code) {
    case 1:
        return tr("非法功能");
    case 2:
        return tr("非法数据地址");
    case 3:
        return tr("非法数据值");
    case 4:
        return tr("从站故障");
    case 5:
        return tr("已确认，正在处理");
    case 6:
        return tr("从站忙");
    case 8:
        return tr("存储奇偶校验错误");
    case 10:
        return tr("网关路径不可用");
    case 11:
        return tr("网关目标设备无响应");
    default:
        return tr("异常码 %1").arg(code);
    }
}

QString PlcWords::fault(ReplyFault fault)
{
    switch (fault) {
    case ReplyFault::Crc:
        return tr("CRC 校验错误");
    case ReplyFault::Short:
        return tr("回复不完整");
    case ReplyFault::WrongStation:
        return tr("来自其他站");
    case ReplyFault::WrongFunction:
        return tr("功能码不符");
    case ReplyFault::ByteCount:
        return tr("字节数不符");
    case ReplyFault::Echo:
        return tr("写入回复与请求不符");
    case ReplyFault::None:
        break;
    }
    return QString();
}

QString PlcWords::statusDetail(const PlcReading& reading)
{
    // The detail is added only where the status has one. A bad reply whose fault is unknown, as in
    // readings loaded from JSON without a fault, shows the status alone.
    if (reading.status == PlcStatus::Exception)
        return tr("%1：%2").arg(status(reading.status), exceptionName(reading.exceptionCode));
    if (reading.status == PlcStatus::BadReply && reading.fault != ReplyFault::None)
        return tr("%1：%2").arg(status(reading.status), fault(reading.fault));
    return status(reading.status);
}

QString PlcWords::hint(const PlcHint& hint)
{
    switch (hint.kind) {
    case PlcHint::Kind::SlowReply:
        // A suggestion no larger than the present wait means the setting cannot be raised any
        // further, so the text points to the PLC instead. With a wait of 500 and a suggestion of
        // 500 this branch is taken; with 800 the one below names 800.
        if (hint.suggestedWaitMs <= hint.replyWaitMs)
            return tr("站%1 回复用时 %2 毫秒，设备只等待 %3 毫秒：串口回复等待时间已是最大，请检查PLC")
                .arg(hint.station)
                .arg(hint.replyMs)
                .arg(hint.replyWaitMs);
        return tr("站%1 回复用时 %2 毫秒，设备只等待 %3 毫秒：请把串口回复等待时间调到 %4")
            .arg(hint.station)
            .arg(hint.replyMs)
            .arg(hint.replyWaitMs)
            .arg(hint.suggestedWaitMs);
    case PlcHint::Kind::AddressOffByOne:
        return tr("地址可能差1：地址 %1 可以读取").arg(hint.address);
    case PlcHint::Kind::OtherWordOrder:
        // value() yields an empty item for an index outside the list. For this kind of hint, text
        // holds the number already formatted.
        return tr("按 %1 字序读得 %2")
            .arg(VariableVocabulary::shown(VariableVocabulary::wordOrderDialogItems().value(hint.wordOrder)),
                 hint.text);
    case PlcHint::Kind::StationSilent:
        return tr("站%1 无应答，其他站有应答：请检查站号").arg(hint.station);
    case PlcHint::Kind::BadScaling:
        // Any scaling fault other than equal inputs is worded as a text that is not a number, so
        // hint.text must then hold that text.
        if (hint.scaling == PlcValue::Scaling::EqualInputs)
            return tr("线性变换的输入最小值等于最大值");
        return tr("线性变换的“%1”不是数字").arg(hint.text);
    case PlcHint::Kind::UnknownDataType:
        return tr("数据类型代码 %1 设备不认识：按无符号16位显示").arg(hint.dataType);
    }
    return QString();
}

QString PlcWords::hints(const PlcReading& reading)
{
    // Without hints the join gives an empty string, which PlcPassJson::write turns into null.
    QStringList texts;
    for (const PlcHint& h : reading.hints)
        texts << hint(h);
    return texts.join(tr("；"));
}

// Also serves as an identity check: PlcPassJson writes this text and later compares it with the
// project's, so a new format would make earlier output look like that of another table.
QString PlcWords::registerText(const VariableRecord& record)
{
    return VariableVocabulary::listAddressPrefix(record.regType()) + QString::number(record.address());
}

QString PlcWords::valueText(const VariableRecord& record, const PlcReading& reading)
{
    // Nothing was decoded, so the unit is left out too and does not stand alone.
    if (reading.decoded.text.isEmpty())
        return QString();
    const QString unit = record.text(VariableRecord::Text::UnitText);
    return unit.isEmpty() ? reading.decoded.text : reading.decoded.text + QLatin1Char(' ') + unit;
}

QString PlcWords::rawText(const VariableRecord& record, const QList<quint16>& raw)
{
    QStringList texts;
    // Bits are shown as plain numbers, registers as four hex digits: 255 in a register reads
    // 0x00FF.
    const bool bits = record.regType() == 0 || record.regType() == 1;
    for (quint16 v : raw)
        texts << (bits ? QString::number(v) : hexWord(v));
    return texts.join(QLatin1Char(' '));
}

QString PlcWords::summary(const PlcPassResult& result)
{
    QStringList parts;
    // Lists the statuses in the enum's order and leaves out those with a count of zero. The total
    // is the number of readings held, so a pass that ended early counts only what it read.
    for (PlcStatus s : {PlcStatus::Ok, PlcStatus::Slow, PlcStatus::NoAnswer, PlcStatus::Exception, PlcStatus::BadReply,
                        PlcStatus::ScalingInvalid}) {
        if (const int n = result.count(s))
            parts << tr("%1 %2").arg(n).arg(status(s));
    }
    return tr("%1 个变量：%2").arg(result.readings.size()).arg(parts.join(tr("，")));
}

QString PlcWords::noStationAnswered()
{
    return tr("PLC无应答：请检查接线和串口参数");
}

QString PlcWords::portNotOpen()
{
    return tr("PLC 串口没有打开");
}

QString PlcWords::passRunning()
{
    return tr("正在读取PLC，请等本次读取结束");
}

QString PlcWords::writeConfirmation(const VariableRecord& record, const ModbusRequest& request)
{
    QString what;
    // Only a single coil write is worded as on or off, with any nonzero value shown as 1. Other
    // functions list their values in hex with the count and the start address.
    if (request.function == ModbusFunction::WriteSingleCoil) {
        what = tr("线圈置为 %1").arg(request.values.value(0) ? 1 : 0);
    } else {
        QStringList words;
        for (quint16 v : request.values)
            words << hexWord(v);
        what = tr("%1 个寄存器（从地址 %2 起）：%3")
                   .arg(request.values.size())
                   .arg(request.address)
                   .arg(words.join(QLatin1Char(' ')));
    }
    // The text names the station and register of the record but the values of the request, so both
    // must describe the same write.
    return tr("向站%1 %2 写入%3。\nPLC 会按这个值动作：请确认现场安全后再写入。")
        .arg(record.station())
        .arg(VariableVocabulary::shown(VariableVocabulary::listAddressPrefix(record.regType())) +
                 QString::number(record.address()),
             what);
}

QString PlcWords::portLost(const RtuOutcome& outcome)
{
    // A link that reported a failure is described by that failure; otherwise the port is taken as
    // not open.
    return outcome.link.happened() ? SessionReport::linkFailure(outcome.link) : portNotOpen();
}

QString PlcWords::written(const VariableRecord& record)
{
    return tr("已写入：站%1 %2").arg(record.station()).arg(registerText(record));
}

QString PlcWords::writeFailure(const RtuOutcome& outcome)
{
    // Only an outcome with a reply goes on to the checks below, where the reply's own kind
    // decides. An exception means the PLC answered and refused, a bad reply that the answer could
    // not be used.
    switch (outcome.kind) {
    case RtuOutcome::Kind::PortLost:
        return portLost(outcome);
    case RtuOutcome::Kind::NoAnswer:
        return tr("写入失败：PLC 无应答");
    case RtuOutcome::Kind::Reply:
        break;
    }
    if (outcome.reply.kind == ModbusReply::Kind::Exception)
        return tr("PLC 拒绝写入：%1").arg(exceptionName(outcome.reply.exceptionCode));
    if (outcome.reply.kind == ModbusReply::Kind::Bad)
        return tr("写入失败：回复有误（%1）").arg(fault(outcome.reply.fault));
    // Empty when the reply was neither an exception nor bad, so there is no failure to word.
    return QString();
}
