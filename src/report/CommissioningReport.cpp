// SPDX-License-Identifier: MIT
#include "CommissioningReport.h"

#include "ReportPages.h"
#include "SymbolFont.h"
#include "TablePainter.h"

#include "project/FileBytes.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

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

// Fonts that hold the Chinese glyphs, behind the application's own families; the PDF embeds those used.
const QStringList chineseFamilies = {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                                     QStringLiteral("Source Han Sans SC"), QStringLiteral("Microsoft YaHei"),
                                     QStringLiteral("SimSun")};

constexpr int Dpi = 300;
constexpr qreal MarginMm = 12;
// Between two tables side by side.
constexpr qreal GutterMm = 6;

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

// The cloud settings and the serial line side by side, each half the page: short caption and value pairs
// that would leave most of a line empty at the page's width. One above the other when one is taller than a page.
void addSettings(ReportPages& pages, const TablePainter& text, const ReportTables& t, qreal width, qreal gutter)
{
    const qreal half = (width - gutter) / 2;
    if (pages.addSideBySide({{&text, t.cloud, text.measure(t.cloud, half), 0},
                             {&text, t.line, text.measure(t.line, half), half + gutter}}))
        return;
    for (const ReportTable* table : {&t.cloud, &t.line})
        pages.addTable(text, *table, text.measure(*table, width));
}

// The report on the writer's pages: the title, the tables, the signatures, and each page's number at its foot.
void paintReport(QPdfWriter& writer, const ReportTables& t)
{
    const QFont base = baseFont();
    const TablePainter text(writer, sized(base, 9), sized(base, 11));
    const TablePainter grid(writer, sized(base, gridPoints(writer, base, t.variables)), sized(base, 11));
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
    pages.addTable(text, t.parties, text.measure(t.parties, width));
    addSettings(pages, text, t, width, writer.resolution() * GutterMm / 25.4);
    if (!t.unit.rows.isEmpty())
        pages.addTable(text, t.unit, text.measure(t.unit, width));
    pages.addTable(grid, t.variables, grid.measure(t.variables, width));
    if (!t.plc.rows.isEmpty())
        pages.addTable(text, t.plc, text.measure(t.plc, width));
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
        paintReport(writer, ReportTables::of(input));
    }
    if (!file.commit()) {
        *error = ReportText::tr("报告“%1”无法写入：%2").arg(FileBytes::displayName(path), file.errorString());
        return false;
    }
    return true;
}

} // namespace CommissioningReport
