// SPDX-License-Identifier: MIT
#include "CommissioningReport.h"

#include "ReportPages.h"
#include "SymbolFont.h"
#include "TablePainter.h"

#include "project/FileBytes.h"
#include "project/LineSettings.h"
#include "project/Secrets.h"
#include "project/VariableRow.h"
#include "protocol/LineCommandValues.h"
#include "protocol/SignalReading.h"
#include "protocol/UnitIdentity.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

struct ReportText
{
    Q_DECLARE_TR_FUNCTIONS(CommissioningReport)
};

// Fonts that hold the Chinese glyphs, behind the application's own families; the PDF embeds those used.
const QStringList chineseFamilies = {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                                     QStringLiteral("Source Han Sans SC"), QStringLiteral("Microsoft YaHei"),
                                     QStringLiteral("SimSun")};

constexpr int Dpi = 300;
constexpr qreal MarginMm = 12;

using Pairs = QList<std::pair<QString, QString>>;

ReportTable pairsTable(const QString& heading, const Pairs& pairs)
{
    ReportTable table;
    table.heading = heading;
    table.continuedHeading = ReportText::tr("%1（续）").arg(heading);
    table.captionColumn = true;
    for (const auto& [caption, value] : pairs)
        table.rows << QStringList{caption, value};
    return table;
}

QString seconds(const QString& value)
{
    bool number = false;
    value.trimmed().toLongLong(&number);
    return number ? ReportText::tr("%1 秒").arg(value.trimmed()) : value;
}

QString timeText(const QDateTime& time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Who the report is for: the lines left blank are filled in by hand.
ReportTable partiesTable(const ReportInput& in)
{
    const QFileInfo file(in.projectPath);
    ReportTable table =
        pairsTable(QString(), {{ReportText::tr("现场"), in.site},
                               {ReportText::tr("客户"), in.customer},
                               {ReportText::tr("安装人员"), in.installer},
                               {ReportText::tr("项目"), file.completeBaseName()},
                               {ReportText::tr("文件"), in.projectPath.isEmpty()
                                                            ? ReportText::tr("（未保存）")
                                                            : QDir::toNativeSeparators(file.absoluteFilePath())},
                               {ReportText::tr("报告时间"), timeText(in.generated)}});
    table.writingRoomPt = 16;
    return table;
}

// Every field of the chosen protocol's record, secrets masked by field: a password is never in the report.
ReportTable cloudTable(const Project& project)
{
    const CommSettings masked = Secrets::masked(project.settings);
    const QString protocolName = CommSettings::shownProtocolName(masked.protocol);
    Pairs rows{{ReportText::tr("协议"), protocolName.isEmpty() ? QString::number(masked.protocol) : protocolName}};
    const LineCommandValues sent = LineCommandValues::fromSettings(masked);
    rows.append({ReportText::tr("上传周期"), ReportText::tr("%1 秒").arg(sent.uploadPeriod)});
    if (const SettingsRecord* record = masked.record(masked.protocol)) {
        for (int f = 0; f < int(record->layout().fields.size()); ++f) {
            const SettingsField& field = record->fieldAt(f);
            const QString value = field.isByte ? QString::number(record->byteValue(f)) : record->text(f);
            const bool inSeconds = qstrcmp(field.key, "heartbeat") == 0;
            rows.append({field.shownLabel(), inSeconds ? seconds(value) : value});
        }
    }
    return pairsTable(ReportText::tr("云平台设置"), rows);
}

ReportTable lineTable(const Project& project)
{
    const LineCommandValues sent = LineCommandValues::fromSettings(project.settings);
    return pairsTable(ReportText::tr("串口设置"),
                      {{ReportText::tr("波特率"), QString::number(sent.line.baud)},
                       {ReportText::tr("数据位"), QString::number(sent.line.dataBits)},
                       {ReportText::tr("校验"), LineSettings::parityName(sent.line.parity)},
                       {ReportText::tr("停止位"), QString::number(sent.line.stopBits)},
                       {ReportText::tr("应答等待"), ReportText::tr("%1 毫秒").arg(sent.replyWait)},
                       {ReportText::tr("命令间隔"), ReportText::tr("%1 毫秒").arg(sent.commandInterval)}});
}

QString connectionText(const UnitFacts& unit)
{
    if (unit.connection == ConnectionKind::Relay)
        return ReportText::tr("中继服务器，远程ID %1").arg(unit.remoteId);
    return unit.portName.isEmpty() ? ReportText::tr("串口") : ReportText::tr("串口 %1").arg(unit.portName);
}

ReportTable unitTable(const UnitFacts& unit)
{
    Pairs rows;
    const UnitIdentity identity = UnitIdentity::parseText(unit.infoAnswer);
    for (const UnitIdentity::Field& f : identity.fields())
        rows.append({f.key, f.value});
    if (!unit.signalAnswer.isEmpty()) {
        const SignalReading reading = SignalReading::parse(unit.signalAnswer.toUtf8());
        rows.append({ReportText::tr("信号强度"),
                     reading.isValid() ? QStringLiteral("%1（%2）").arg(reading.dbmText(), reading.qualityText())
                                       : unit.signalAnswer.simplified()});
    }
    if (unit.connectionKnown)
        rows.append({ReportText::tr("连接方式"), connectionText(unit)});
    if (unit.downloadKnown) {
        rows.append({ReportText::tr("最后一次下载"), unit.downloadResult});
        rows.append({ReportText::tr("下载时间"), timeText(unit.downloadTime)});
        rows.append({ReportText::tr("已确认命令"), QStringLiteral("%1 / %2").arg(unit.confirmed).arg(unit.total)});
    }
    return pairsTable(ReportText::tr("设备"), rows);
}

ReportTable variableTable(const Project& project)
{
    ReportTable table;
    table.heading = ReportText::tr("变量表（%1 个）").arg(project.table.variableCount());
    table.continuedHeading = ReportText::tr("%1（续）").arg(table.heading);
    table.captions = QStringList{QStringLiteral("#")} + shownVariableListHeaders();
    for (int i = 0; i < project.table.variableCount(); ++i)
        table.rows << (QStringList{QString::number(i + 1)} + shownVariableRow(project.table.slot(i)));
    return table;
}

} // namespace

namespace {

// The application's font as the platform gives it, with the Chinese fonts behind it and a family for each unit
// symbol it leaves blank in front.
QFont baseFont()
{
    QFont font = QGuiApplication::font();
    QStringList families = font.families();
    if (families.isEmpty())
        families << font.family();
    for (const QString& family : chineseFamilies) {
        if (!families.contains(family))
            families << family;
    }
    font.setFamilies(families);
    return SymbolFont::withSymbols(font);
}

QFont sized(QFont font, qreal points, bool bold = false)
{
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QPageLayout a4(QPageLayout::Orientation orientation)
{
    return QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                       QPageLayout::Millimeter);
}

// Two places to sign, the installer's and the customer's, each with its date.
void paintSignatures(QPainter& painter, const QFont& font, qreal width, qreal top)
{
    const QFontMetricsF metrics(font, painter.device());
    const qreal baseline = top + metrics.height() * 2.2;
    const qreal half = width / 2;
    const QString date = ReportText::tr("日期：");
    const QString signers[] = {ReportText::tr("安装人员签字："), ReportText::tr("客户签字：")};
    painter.setFont(font);
    for (int side = 0; side < 2; ++side) {
        const qreal left = side * half;
        const qreal dateLeft = left + half * 0.62;
        const qreal end = left + half - metrics.height() * 2;
        painter.drawText(QPointF(left, baseline), signers[side]);
        painter.drawLine(QPointF(left + metrics.horizontalAdvance(signers[side]), baseline + 2),
                         QPointF(dateLeft - metrics.height(), baseline + 2));
        painter.drawText(QPointF(dateLeft, baseline), date);
        painter.drawLine(QPointF(dateLeft + metrics.horizontalAdvance(date), baseline + 2), QPointF(end, baseline + 2));
    }
}

// The variable table's size of type: portrait pages when the table fits across them with every text on one
// line, else landscape and the largest size at which every word keeps to its column (below that, words break).
qreal gridPoints(QPdfWriter& writer, const QFont& base, const ReportTable& table)
{
    constexpr qreal sizes[] = {7, 6.5, 6, 5.5, 5};
    if (TablePainter(writer, sized(base, sizes[0]), base).naturalWidth(table) <= writer.width())
        return sizes[0];
    writer.setPageLayout(a4(QPageLayout::Landscape));
    for (const qreal points : sizes) {
        if (TablePainter(writer, sized(base, points), base).leastWidth(table) <= writer.width())
            return points;
    }
    return sizes[std::size(sizes) - 1];
}

// The report on the writer's pages: the title, the tables, the signatures, and each page's number at its foot.
void paintReport(QPdfWriter& writer, const QList<ReportTable>& all)
{
    const QFont base = baseFont();
    const TablePainter text(writer, sized(base, 9), sized(base, 11));
    const TablePainter grid(writer, sized(base, gridPoints(writer, base, all.last())), sized(base, 11));
    const qreal width = writer.width();
    const QFont titleFont(sized(base, 16, true), &writer);
    const QFont footFont(sized(base, 8), &writer);
    const qreal footLine = QFontMetricsF(footFont, &writer).height();
    ReportPages pages(writer.height() - footLine * 2, QFontMetricsF(footFont, &writer).height());
    pages.addBlock(QFontMetricsF(titleFont, &writer).height() * 1.5, [&](QPainter& painter, qreal top) {
        painter.setFont(titleFont);
        painter.drawText(QRectF(0, top, width, QFontMetricsF(titleFont, &writer).height() * 1.5),
                         Qt::AlignLeft | Qt::AlignTop, ReportText::tr("调试报告"));
    });
    QList<TableLayout> layouts;
    for (qsizetype i = 0; i < all.size(); ++i) {
        const TablePainter& painter = i + 1 == all.size() ? grid : text;
        layouts << painter.measure(all.at(i), width);
        pages.addTable(painter, all.at(i), layouts.last());
    }
    const QFont signFont(sized(base, 9), &writer);
    pages.addBlock(QFontMetricsF(signFont, &writer).height() * 3,
                   [&](QPainter& painter, qreal top) { paintSignatures(painter, signFont, width, top); });
    QPainter painter(&writer);
    painter.setPen(QPen(Qt::black, writer.resolution() / 300.0));
    pages.paint(
        painter, [&] { writer.newPage(); },
        [&](QPainter& p, int page, int count) {
            p.setFont(footFont);
            p.drawText(QRectF(0, writer.height() - footLine, width, footLine), Qt::AlignHCenter | Qt::AlignBottom,
                       ReportText::tr("第 %1 页，共 %2 页").arg(page + 1).arg(count));
        });
}

} // namespace

namespace CommissioningReport {

QList<ReportTable> tables(const ReportInput& input)
{
    QList<ReportTable> all{partiesTable(input), cloudTable(input.project), lineTable(input.project)};
    if (ReportTable unit = unitTable(input.unit); !unit.rows.isEmpty())
        all << unit;
    all << variableTable(input.project);
    return all;
}

bool writePdf(const ReportInput& input, const QString& path, QString* error)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        *error = ReportText::tr("无法生成报告：没有图形环境。");
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = ReportText::tr("报告“%1”无法写入：%2").arg(FileBytes::displayName(path), file.errorString());
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setResolution(Dpi);
        writer.setPageLayout(a4(QPageLayout::Portrait));
        writer.setTitle(ReportText::tr("调试报告"));
        writer.setCreator(QStringLiteral("dtuconf"));
        paintReport(writer, tables(input));
    }
    if (!file.commit()) {
        *error = ReportText::tr("报告“%1”无法写入：%2").arg(FileBytes::displayName(path), file.errorString());
        return false;
    }
    return true;
}

} // namespace CommissioningReport
