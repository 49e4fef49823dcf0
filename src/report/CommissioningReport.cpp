// SPDX-License-Identifier: MIT
#include "CommissioningReport.h"

#include "VariableTablePainter.h"

#include "project/FileBytes.h"
#include "project/LineSettings.h"
#include "project/Secrets.h"
#include "project/VariableRow.h"
#include "protocol/LineCommandValues.h"
#include "protocol/SignalReading.h"
#include "protocol/UnitIdentity.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// Produces the report in two parts: text built as HTML, then the variable table drawn straight
// onto the pages. html() joins the sections and ends with the table's heading; writePdf() has
// paintText() draw that text and passes the position where it ends to VariableTablePainter, so the
// table follows its heading. Both parts draw through one writer and one painter, so the order of
// the calls is the order on the pages. Values from the project and the unit reach the HTML through
// pairs(), which escapes them.
struct ReportText
{
    Q_DECLARE_TR_FUNCTIONS(CommissioningReport)
};

// Fonts that hold the Chinese glyphs, in the order they are preferred; the PDF embeds the one used.
const QStringList fontFamilies = {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                                  QStringLiteral("Source Han Sans SC"), QStringLiteral("Microsoft YaHei"),
                                  QStringLiteral("SimSun")};

QString esc(const QString& text)
{
    return text.toHtmlEscaped();
}

// A two-column table of captions and values.
QString pairs(const QList<std::pair<QString, QString>>& rows)
{
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">");
    for (const auto& [caption, value] : rows)
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(esc(caption), esc(value));
    return html + QStringLiteral("</table>");
}

QString heading(const QString& text)
{
    return QStringLiteral("<h2>%1</h2>").arg(esc(text));
}

QString projectPart(const ReportInput& in)
{
    // Only the last suffix is dropped from the project's name: plant.v2.cfg is shown as plant.v2.
    // An empty path leaves the name empty and shows the unsaved note as the file.
    const QFileInfo file(in.projectPath);
    return pairs(
        {{ReportText::tr("项目"), file.completeBaseName()},
         {ReportText::tr("文件"),
          in.projectPath.isEmpty() ? ReportText::tr("（未保存）") : QDir::toNativeSeparators(file.absoluteFilePath())},
         {ReportText::tr("报告时间"), in.generated.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))}});
}

// Every field of the chosen protocol's record, secrets masked by field: a password is never in the report.
QString cloudPart(const Project& project)
{
    // Masking comes first and works on a copy; the rows below must read from masked, not from
    // project.settings, or secrets would reach the report.
    const CommSettings masked = Secrets::masked(project.settings);
    const QString protocolName = CommSettings::shownProtocolName(masked.protocol);
    // A protocol without a shown name appears as its number, so the row is not left blank.
    QList<std::pair<QString, QString>> rows{
        {ReportText::tr("协议"), protocolName.isEmpty() ? QString::number(masked.protocol) : protocolName}};
    const LineCommandValues sent = LineCommandValues::fromSettings(masked);
    rows.append({ReportText::tr("上传周期"), ReportText::tr("%1 秒").arg(sent.uploadPeriod)});
    // When the protocol has no record, the section ends after the protocol and the upload period.
    if (const SettingsRecord* record = masked.record(masked.protocol)) {
        for (int f = 0; f < int(record->layout().fields.size()); ++f) {
            const SettingsField& field = record->fieldAt(f);
            rows.append({field.shownLabel(), field.isByte ? QString::number(record->byteValue(f)) : record->text(f)});
        }
    }
    return heading(ReportText::tr("云平台设置")) + pairs(rows);
}

QString linePart(const Project& project)
{
    const LineCommandValues sent = LineCommandValues::fromSettings(project.settings);
    return heading(ReportText::tr("串口设置")) +
           pairs({{ReportText::tr("波特率"), QString::number(sent.line.baud)},
                  {ReportText::tr("数据位"), QString::number(sent.line.dataBits)},
                  {ReportText::tr("校验"), LineSettings::parityName(sent.line.parity)},
                  {ReportText::tr("停止位"), QString::number(sent.line.stopBits)},
                  {ReportText::tr("应答等待"), ReportText::tr("%1 毫秒").arg(sent.replyWait)},
                  {ReportText::tr("命令间隔"), ReportText::tr("%1 毫秒").arg(sent.commandInterval)}});
}

QList<QStringList> variableRows(const Project& project)
{
    QList<QStringList> rows;
    // Slots count from 0 and the printed numbers from 1. The number put in front of the texts
    // pairs with the "#" caption that writePdf() puts before the list's headers; both must stay,
    // or captions and cells would shift against each other.
    for (int i = 0; i < project.table.variableCount(); ++i)
        rows << (QStringList{QString::number(i + 1)} + shownVariableRow(project.table.slot(i)));
    return rows;
}

QString unitPart(const UnitFacts& unit)
{
    // Without facts about a unit the whole section is left out, its heading included.
    if (unit.isEmpty())
        return {};
    QString html = heading(ReportText::tr("设备"));
    QList<std::pair<QString, QString>> rows;
    const UnitIdentity identity = UnitIdentity::parseText(unit.infoAnswer);
    for (const UnitIdentity::Field& f : identity.fields())
        rows.append({f.key, f.value});
    if (!unit.signalAnswer.isEmpty()) {
        // An answer that does not parse as a reading is still reported, as received but with its
        // runs of white space reduced to single blanks.
        const SignalReading reading = SignalReading::parse(unit.signalAnswer.toUtf8());
        rows.append({ReportText::tr("信号强度"),
                     reading.isValid() ? QStringLiteral("%1（%2）").arg(reading.dbmText(), reading.qualityText())
                                       : unit.signalAnswer.simplified()});
    }
    if (unit.downloadKnown) {
        rows.append({ReportText::tr("最后一次下载"), unit.downloadResult});
        rows.append({ReportText::tr("下载时间"), unit.downloadTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
        rows.append({ReportText::tr("已确认命令"), QStringLiteral("%1 / %2").arg(unit.confirmed).arg(unit.total)});
    }
    return html + pairs(rows);
}

// Pixels per inch of the PDF's pages; 9 pt text is 9 / 72 * 300 = 37.5 pixels high at this
// resolution.
constexpr int Dpi = 300;

// The text part laid out once for the PDF's pages and drawn page by page; returns where it ends on its last page.
qreal paintText(QPdfWriter& writer, QPainter& painter, const QString& html, const QFont& font)
{
    QTextDocument document;
    // Binds the layout to the writer's resolution. Without it point sizes would be converted for
    // another device, and the text would not fit the page size set below, which is in the writer's
    // pixels.
    document.documentLayout()->setPaintDevice(&writer);
    document.setDefaultFont(font);
    document.setHtml(html);
    const QSizeF page(writer.width(), writer.height());
    document.setPageSize(page);
    const int pages = document.pageCount();
    for (int p = 0; p < pages; ++p) {
        // The writer already stands on its first page when painting starts, so a new one is begun
        // only from the second on.
        if (p > 0)
            writer.newPage();
        painter.save();
        // The laid out document is one tall strip of pages. Moving the painter up by p pages
        // brings page p to the top of the sheet: with pages 2000 high, page 2 is the part from
        // 4000 to 6000, drawn at 0 to 2000.
        painter.translate(0, -p * page.height());
        document.drawContents(&painter, QRectF(QPointF(0, p * page.height()), page));
        painter.restore();
    }
    const qreal bottom = document.documentLayout()->blockBoundingRect(document.lastBlock()).bottom();
    // Turns the position in the strip into one on the last page: a last block ending at 4300 on
    // the third page of height 2000 gives 4300 - 2 * 2000 = 300.
    return bottom - (pages - 1) * page.height();
}

} // namespace

namespace CommissioningReport {

QString html(const ReportInput& input)
{
    QString html = QStringLiteral("<html><head><style>"
                                  "h1 { font-size: 16pt; } h2 { font-size: 12pt; margin-top: 12px; }"
                                  "</style></head><body>");
    html += QStringLiteral("<h1>%1</h1>").arg(esc(ReportText::tr("调试报告")));
    html += projectPart(input);
    html += cloudPart(input.project);
    html += linePart(input.project);
    html += unitPart(input.unit);
    html += heading(ReportText::tr("变量表（%1 个）").arg(input.project.table.variableCount()));
    return html + QStringLiteral("</body></html>");
}

bool writePdf(const ReportInput& input, const QString& path, QString* error)
{
    // Fonts and text layout need a QGuiApplication; a plain QCoreApplication, or no application
    // object at all, fails the cast and is refused before the file is opened.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        *error = ReportText::tr("无法生成报告：没有图形环境。");
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a return
    // before that leaves an existing report as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = ReportText::tr("报告“%1”无法写入：%2").arg(FileBytes::displayName(path), file.errorString());
        return false;
    }
    {
        // This block must end before commit(): the painter and then the writer are destroyed at
        // its end, which completes the PDF data in the file.
        QPdfWriter writer(&file);
        // Page layout and resolution are set before the painter starts, because the writer's width
        // and height, which both parts lay out against, follow from them.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12),
                                         QPageLayout::Millimeter));
        writer.setResolution(Dpi);
        writer.setTitle(ReportText::tr("调试报告"));
        writer.setCreator(QStringLiteral("dtuconf"));
        QPainter painter(&writer);
        QFont font;
        font.setFamilies(fontFamilies);
        font.setPointSizeF(9);
        const qreal end = paintText(writer, painter, html(input), font);
        font.setPointSizeF(7);
        VariableTablePainter table(writer, painter, font);
        // The gap below the heading is a twelfth of an inch: 300 / 12 = 25 pixels, or 6 pt.
        table.paint(QStringList{QStringLiteral("#")} + shownVariableListHeaders(), variableRows(input.project),
                    end + writer.resolution() / 12.0);
    }
    if (!file.commit()) {
        *error = ReportText::tr("报告“%1”无法写入：%2").arg(FileBytes::displayName(path), file.errorString());
        return false;
    }
    return true;
}

} // namespace CommissioningReport
