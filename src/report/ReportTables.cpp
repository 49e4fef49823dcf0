// SPDX-License-Identifier: MIT
#include "ReportTables.h"

#include "plc/PlcLine.h"
#include "plc/PlcWords.h"
#include "project/LineSettings.h"
#include "project/Secrets.h"
#include "project/VariableRow.h"
#include "protocol/LineCommandValues.h"
#include "protocol/SignalReading.h"
#include "protocol/UnitIdentity.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Turns the project, the unit's facts and a PLC pass into tables of finished texts.
// ReportTables::of() calls one builder per table; builders of captioned values collect pairs and
// hand them to pairsTable(), while the variable and PLC tables set their captions and fill their
// rows themselves. The builders share no state, so of() may call them in any order; the order on
// the pages comes from all(). For the unit and the PLC, a table without rows tells all() to drop
// it.
struct TableText
{
    // Gives the free functions here a tr() with the translation context CommissioningReport;
    // translations are looked up under that name, so changing it loses them.
    Q_DECLARE_TR_FUNCTIONS(CommissioningReport)
};

using Pairs = QList<std::pair<QString, QString>>;

// Caption and value pairs, `across` pairs to a row: the first half of the pairs down the left, the rest down
// the right, so that each side reads from top to bottom.
ReportTable pairsTable(const QString& heading, const Pairs& pairs, int across = 1)
{
    ReportTable table;
    table.heading = heading;
    table.continuedHeading = TableText::tr("%1（续）").arg(heading);
    table.pairColumns = true;
    // Rounds up, so 5 pairs at 2 across make 3 rows: pairs 0 and 3, pairs 1 and 4, then pair 2
    // alone. No pairs give no rows, and across must be at least 1.
    const qsizetype rows = (pairs.size() + across - 1) / across;
    for (qsizetype r = 0; r < rows; ++r) {
        QStringList cells;
        for (qsizetype at = r; at < pairs.size(); at += rows)
            cells << pairs.at(at).first << pairs.at(at).second;
        // Rows that run out of pairs are filled up to 2 * across cells.
        while (cells.size() < 2 * across)
            cells << QString();
        table.rows << cells;
    }
    return table;
}

// Adds the unit to a whole number; an empty or other text comes back as it is, so that no unit
// stands beside a missing value.
QString seconds(const QString& value)
{
    bool number = false;
    value.trimmed().toLongLong(&number);
    return number ? TableText::tr("%1 秒").arg(value.trimmed()) : value;
}

QString timeText(const QDateTime& time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Who the report is for, to the left (the lines left blank are filled in by hand), and what it is of.
ReportTable partiesTable(const ReportInput& in)
{
    const QFileInfo file(in.projectPath);
    // Six pairs at 2 across split after the third, which keeps the lines to fill in by hand on the
    // left; a seventh pair would make 4 rows and move the project's name to the left side.
    ReportTable table = pairsTable(
        QString(),
        {{TableText::tr("现场"), in.site},
         {TableText::tr("客户"), in.customer},
         {TableText::tr("安装人员"), in.installer},
         {TableText::tr("项目"), file.completeBaseName()},
         {TableText::tr("文件"),
          in.projectPath.isEmpty() ? TableText::tr("（未保存）") : QDir::toNativeSeparators(file.absoluteFilePath())},
         {TableText::tr("报告时间"), timeText(in.generated)}},
        2);
    table.writingRoomPt = 16;
    return table;
}

// Every field of the chosen protocol's record, secrets masked by field: a password is never in the report.
ReportTable cloudTable(const Project& project)
{
    // Everything below reads this masked copy; a value taken from project.settings instead would
    // go into the report as it stands.
    const CommSettings masked = Secrets::masked(project.settings);
    const QString protocolName = CommSettings::shownProtocolName(masked.protocol);
    Pairs rows{{TableText::tr("协议"), protocolName.isEmpty() ? QString::number(masked.protocol) : protocolName}};
    const LineCommandValues sent = LineCommandValues::fromSettings(masked);
    rows.append({TableText::tr("上传周期"), TableText::tr("%1 秒").arg(sent.uploadPeriod)});
    // Without a record for the protocol the table ends after the upload period.
    if (const SettingsRecord* record = masked.record(masked.protocol)) {
        for (int f = 0; f < int(record->layout().fields.size()); ++f) {
            const SettingsField& field = record->fieldAt(f);
            const QString value = field.isByte ? QString::number(record->byteValue(f)) : record->text(f);
            const bool inSeconds = qstrcmp(field.key, "heartbeat") == 0;
            rows.append({field.shownLabel(), inSeconds ? seconds(value) : value});
        }
    }
    return pairsTable(TableText::tr("云平台设置"), rows);
}

ReportTable lineTable(const Project& project)
{
    const LineCommandValues sent = LineCommandValues::fromSettings(project.settings);
    return pairsTable(TableText::tr("串口设置"),
                      {{TableText::tr("波特率"), QString::number(sent.line.baud)},
                       {TableText::tr("数据位"), QString::number(sent.line.dataBits)},
                       {TableText::tr("校验"), LineSettings::parityName(sent.line.parity)},
                       {TableText::tr("停止位"), QString::number(sent.line.stopBits)},
                       {TableText::tr("应答等待"), TableText::tr("%1 毫秒").arg(sent.replyWait)},
                       {TableText::tr("命令间隔"), TableText::tr("%1 毫秒").arg(sent.commandInterval)}});
}

// Any kind of connection but Relay is worded as a serial port, so a further kind needs its own
// branch here; without a port name the bare word stands.
QString connectionText(const UnitFacts& unit)
{
    if (unit.connection == ConnectionKind::Relay)
        return TableText::tr("中继服务器，远程ID %1").arg(unit.remoteId);
    return unit.portName.isEmpty() ? TableText::tr("串口") : TableText::tr("串口 %1").arg(unit.portName);
}

ReportTable unitTable(const UnitFacts& unit)
{
    Pairs rows;
    const UnitIdentity identity = UnitIdentity::parseText(unit.infoAnswer);
    for (const UnitIdentity::Field& f : identity.fields())
        rows.append({f.key, f.value});
    if (!unit.signalAnswer.isEmpty()) {
        const SignalReading reading = SignalReading::parse(unit.signalAnswer.toUtf8());
        // An answer that does not parse is shown as received, with line breaks and runs of spaces
        // turned into single spaces to suit a cell.
        rows.append({TableText::tr("信号强度"),
                     reading.isValid() ? QStringLiteral("%1（%2）").arg(reading.dbmText(), reading.qualityText())
                                       : unit.signalAnswer.simplified()});
    }
    if (unit.connectionKnown)
        rows.append({TableText::tr("连接方式"), connectionText(unit)});
    if (unit.downloadKnown) {
        rows.append({TableText::tr("最后一次下载"), unit.downloadResult});
        rows.append({TableText::tr("下载时间"), timeText(unit.downloadTime)});
        rows.append({TableText::tr("已确认命令"), QStringLiteral("%1 / %2").arg(unit.confirmed).arg(unit.total)});
    }
    return pairsTable(TableText::tr("设备"), rows, 2);
}

// Numbers count from 1 while slots count from 0; plcTable() numbers its rows the same way, so that
// a reading can be matched to its variable here.
ReportTable variableTable(const Project& project)
{
    ReportTable table;
    table.heading = TableText::tr("变量表（%1 个）").arg(project.table.variableCount());
    table.continuedHeading = TableText::tr("%1（续）").arg(table.heading);
    table.captions = QStringList{QStringLiteral("#")} + shownVariableListHeaders();
    for (int i = 0; i < project.table.variableCount(); ++i)
        table.rows << (QStringList{QString::number(i + 1)} + shownVariableRow(project.table.slot(i)));
    return table;
}

// The values as found, numbered and named as in the variable table; the line they were read at and the count
// of each status under the heading.
ReportTable plcTable(const Project& project, const PlcPassResult& pass)
{
    ReportTable table;
    // No readings leave the table without heading or rows, and all() drops it.
    if (pass.readings.isEmpty())
        return table;
    table.heading = TableText::tr("调试时的 PLC 读数");
    table.continuedHeading = TableText::tr("%1（续）").arg(table.heading);
    table.note = TableText::tr("PLC 串口 %1，共 %2 次请求；%3")
                     .arg(PlcLine::text(pass.line))
                     .arg(pass.requests)
                     .arg(PlcWords::summary(pass));
    if (!pass.complete())
        table.note += TableText::tr("（读取未完成）");
    // Two captions are taken by position from the variable list's headers; a change in that list's
    // order must be followed here, or the columns get the wrong captions.
    const QStringList listHeaders = shownVariableListHeaders();
    table.captions =
        QStringList{QStringLiteral("#"),
                    listHeaders.at(5), // 变量名称
                    listHeaders.at(2), // 变量地址
                    TableText::tr("上报值"), TableText::tr("云端值"), TableText::tr("状态"), TableText::tr("回复用时")};
    for (const PlcReading& r : pass.readings) {
        // A reading whose slot lies outside the table has no record to name it and is skipped; if
        // that happens to all of them, the rows stay empty and the table is left out.
        if (r.slot < 0 || r.slot >= project.table.variableCount())
            continue;
        const VariableRecord& record = project.table.slot(r.slot);
        // The cells follow the order of the seven captions above; a negative reply time shows as a
        // blank cell.
        table.rows << QStringList{QString::number(r.slot + 1),
                                  record.text(VariableRecord::Text::VarName),
                                  PlcWords::registerText(record),
                                  PlcWords::valueText(record, r),
                                  r.decoded.cloudText,
                                  PlcWords::statusDetail(r),
                                  r.replyMs < 0 ? QString() : TableText::tr("%1 毫秒").arg(r.replyMs)};
    }
    return table;
}

} // namespace

ReportTables ReportTables::of(const ReportInput& input)
{
    ReportTables t;
    t.parties = partiesTable(input);
    t.cloud = cloudTable(input.project);
    t.line = lineTable(input.project);
    t.unit = unitTable(input.unit);
    t.variables = variableTable(input.project);
    t.plc = plcTable(input.project, input.plc);
    return t;
}

QList<ReportTable> ReportTables::all() const
{
    QList<ReportTable> tables{parties, cloud, line};
    // The rows decide, not the heading: unitTable() sets a heading even when nothing is known.
    if (!unit.rows.isEmpty())
        tables << unit;
    tables << variables;
    if (!plc.rows.isEmpty())
        tables << plc;
    return tables;
}
