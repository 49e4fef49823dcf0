// SPDX-License-Identifier: MIT
#include "TablePainter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <numeric>

namespace {

// Measures a table's texts into column widths and row heights, and paints the grid from those
// numbers. measure() must come first: it settles the widths, then the heights that follow from
// wrapping at those widths, and its layout goes with the same table into the paint methods.
// flagsFor() chooses a text's wrapping both when its height is measured and when it is drawn, and
// fontOf() the font of a cell likewise, so that the text takes the room set aside for it. Lengths
// in a layout are device pixels, and columns start at x 0 of the painter.
constexpr int CellFlags = Qt::AlignLeft | Qt::AlignTop;
// A device pixel: a column worked out from a text's width holds that text whatever the rounding of the sums.
constexpr qreal Slack = 1;

// The qreal(0) makes std::accumulate add in qreal; a plain 0 would cut each step to an int.
qreal sum(const QList<qreal>& values)
{
    return std::accumulate(values.begin(), values.end(), qreal(0));
}

// The columns that get a table's spare width: the values of a table in pairs, else every column.
bool widensWithSpare(const ReportTable& table, qsizetype column)
{
    return !table.pairColumns || column % 2 == 1;
}

} // namespace

qreal TableLayout::width() const
{
    return sum(widths);
}

qreal TableLayout::height() const
{
    return headingHeight + noteHeight + captionHeight + sum(rowHeights);
}

// Binding the fonts to the device gives metrics in its pixels; m_bold copies m_font and so must
// stay declared after it. At 600 dpi the padding is 600 / 72 * 2, about 16.7 pixels. The device is
// held by reference and must outlive this object.
TablePainter::TablePainter(QPaintDevice& device, const QFont& font, const QFont& headingFont)
    : m_device(device), m_font(font, &device), m_bold(m_font), m_heading(headingFont, &device),
      m_padding(device.logicalDpiY() / 72.0 * 2) // 2 pt
{
    m_bold.setBold(true);
    m_heading.setBold(true);
}

// In a table of pairs the even columns are bold in the body rows too, so measuring with m_font
// throughout would make them too narrow.
const QFont& TablePainter::fontOf(const ReportTable& table, int column, bool caption) const
{
    return caption || (table.pairColumns && column % 2 == 0) ? m_bold : m_font;
}

// The widest line left after breaking wherever WordWrap allows is the least width that keeps words
// whole; an empty text gives 0.
qreal TablePainter::longestUnbroken(const QString& text, const QFont& font) const
{
    // Lines of no width hold one unbreakable piece each, as the line breaker cuts them.
    QTextLayout layout(text, font, &m_device);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(0);
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return widest;
}

// For a room of 100, a text 90 wide stays on one line; one 250 wide wraps at its words if the
// longest is 60, and inside words if it is 140.
int TablePainter::flagsFor(const QString& text, const QFont& font, qreal room) const
{
    const QFontMetricsF metrics(font, &m_device);
    if (metrics.horizontalAdvance(text) <= room + Slack)
        return CellFlags;
    return CellFlags | (longestUnbroken(text, font) <= room + Slack ? Qt::TextWordWrap : Qt::TextWrapAnywhere);
}

// Body texts count at their one-line width in both lists; the lists differ by the captions, taken
// at their longest word in natural and whole in full.
TablePainter::Columns TablePainter::columns(const ReportTable& table) const
{
    Columns c;
    const QFontMetricsF bold(m_bold, &m_device);
    for (const QString& caption : table.captions) {
        c.natural << longestUnbroken(caption, m_bold) + 2 * m_padding + Slack;
        c.full << bold.horizontalAdvance(caption) + 2 * m_padding + Slack;
    }
    for (const QStringList& row : table.rows) {
        for (qsizetype col = 0; col < row.size(); ++col) {
            // The lists start with one entry per caption and grow when a row has more cells, as in
            // a table without captions.
            if (col >= c.natural.size()) {
                c.natural << 2 * m_padding + Slack;
                c.full << 2 * m_padding + Slack;
            }
            const QFontMetricsF metrics(fontOf(table, int(col), false), &m_device);
            const qreal width = metrics.horizontalAdvance(row.at(col)) + 2 * m_padding + Slack;
            c.natural[col] = std::max(c.natural.at(col), width);
            c.full[col] = std::max(c.full.at(col), width);
        }
    }
    return c;
}

QList<qreal> TablePainter::leastWidths(const ReportTable& table) const
{
    QList<qreal> least;
    for (const QString& caption : table.captions)
        least << longestUnbroken(caption, m_bold) + 2 * m_padding + Slack;
    for (const QStringList& row : table.rows) {
        for (qsizetype col = 0; col < row.size(); ++col) {
            if (col >= least.size())
                least << 2 * m_padding + Slack;
            const QFont& font = fontOf(table, int(col), false);
            // Only a text wider than the least so far can raise it.
            if (QFontMetricsF(font, &m_device).horizontalAdvance(row.at(col)) + 2 * m_padding > least.at(col))
                least[col] = std::max(least.at(col), longestUnbroken(row.at(col), font) + 2 * m_padding + Slack);
        }
    }
    return least;
}

qreal TablePainter::naturalWidth(const ReportTable& table) const
{
    return sum(columns(table).full);
}

qreal TablePainter::leastWidth(const ReportTable& table) const
{
    return sum(leastWidths(table));
}

TableLayout TablePainter::measure(const ReportTable& table, qreal width) const
{
    const Columns c = columns(table);
    QList<qreal> widths = c.natural;
    const qreal natural = sum(c.natural);
    if (natural <= width) {
        // Room to spare: captions unwrapped first, then the rest to the columns of values.
        qreal spare = width - natural;
        QList<qreal> wanted;
        for (qsizetype col = 0; col < widths.size(); ++col)
            wanted << c.full.at(col) - c.natural.at(col);
        const qreal allWanted = sum(wanted);
        // With 100 to spare and columns wanting 60 and 90, the 100 is shared as 40 and 60; had
        // they wanted 50 in all, the other 50 would go on to the step below.
        const qreal given = std::min(spare, allWanted);
        for (qsizetype col = 0; col < widths.size() && allWanted > 0; ++col)
            widths[col] += wanted.at(col) * given / allWanted;
        spare -= given;
        // Value columns 100 and 300 wide with 80 left grow by 20 and 60. The sum is taken before
        // these widths change, or the shares would not add up to the spare.
        qreal grown = 0;
        for (qsizetype col = 0; col < widths.size(); ++col)
            grown += widensWithSpare(table, col) ? widths.at(col) : 0;
        for (qsizetype col = 0; col < widths.size() && grown > 0; ++col) {
            if (widensWithSpare(table, col))
                widths[col] += widths.at(col) * spare / grown;
        }
    } else {
        // Too wide: every column keeps its widest word, the rest shared as each column's texts ask.
        const QList<qreal> least = leastWidths(table);
        const qreal leastSum = sum(least);
        // Not even the longest words fit: the widths shrink in proportion, and flagsFor() lets
        // words break inside.
        if (leastSum >= width) {
            for (qsizetype col = 0; col < widths.size(); ++col)
                widths[col] = least.at(col) * width / leastSum;
        } else {
            // Least widths 50 and 100, natural 150 and 400, width 350: half of the 400 between the
            // sums is at hand, which gives 100 and 250. The divisor is above 0, as natural exceeds
            // width and width exceeds leastSum here.
            for (qsizetype col = 0; col < widths.size(); ++col)
                widths[col] =
                    least.at(col) + (c.natural.at(col) - least.at(col)) * (width - leastSum) / (natural - leastSum);
        }
    }
    TableLayout layout;
    layout.widths = widths;
    if (!table.heading.isEmpty())
        layout.headingHeight = QFontMetricsF(m_heading, &m_device).height() * 1.6;
    if (!table.note.isEmpty()) {
        const QRectF box(0, 0, sum(widths), 1e6);
        const qreal lines = QFontMetricsF(m_font, &m_device)
                                .boundingRect(box, flagsFor(table.note, m_font, box.width()), table.note)
                                .height();
        // Both paddings lie below the note, as paintHeading() draws it from the top of its room.
        layout.noteHeight = lines + 2 * m_padding;
    }
    if (!table.captions.isEmpty())
        layout.captionHeight = cellsHeight(table, table.captions, widths, true);
    // Points to device pixels: 16 pt at 600 dpi is about 133.
    const qreal least = table.writingRoomPt * m_device.logicalDpiY() / 72.0;
    for (const QStringList& row : table.rows)
        layout.rowHeights << std::max(least, cellsHeight(table, row, widths, false));
    return layout;
}

qreal TablePainter::cellsHeight(const ReportTable& table, const QStringList& cells, const QList<qreal>& widths,
                                bool caption) const
{
    qreal height = QFontMetricsF(m_font, &m_device).height();
    for (qsizetype col = 0; col < cells.size() && col < widths.size(); ++col) {
        const QFont& font = fontOf(table, int(col), caption);
        // paintCells() insets its cells by the same padding; a different room here could wrap a
        // text into other lines than the ones painted.
        const qreal room = widths.at(col) - 2 * m_padding;
        const int flags = flagsFor(cells.at(col), font, room);
        if (flags == CellFlags)
            continue; // one line: no need to ask for the wrapped size
        const QRectF box(0, 0, room, 1e6);
        height = std::max(height, QFontMetricsF(font, &m_device).boundingRect(box, flags, cells.at(col)).height());
    }
    return height + 2 * m_padding;
}

void TablePainter::paintCells(QPainter& painter, const ReportTable& table, const QStringList& cells,
                              const QList<qreal>& widths, qreal top, qreal height, bool caption) const
{
    qreal left = 0;
    // Goes by the widths, not the cells, so that a row short of cells still gets its boxes.
    for (qsizetype col = 0; col < widths.size(); ++col) {
        const QRectF cell(left, top, widths.at(col), height);
        // Filled before the outline is drawn, which the fill would otherwise cover in part.
        if (caption)
            painter.fillRect(cell, QColor(0xe8, 0xe8, 0xe8));
        painter.drawRect(cell);
        if (col < cells.size()) {
            const QFont& font = fontOf(table, int(col), caption);
            const QRectF room = cell.adjusted(m_padding, m_padding, -m_padding, -m_padding);
            painter.setFont(font);
            painter.drawText(room, flagsFor(cells.at(col), font, room.width()), cells.at(col));
        }
        left += widths.at(col);
    }
}

void TablePainter::paintHeading(QPainter& painter, const ReportTable& table, const TableLayout& layout, bool continued,
                                qreal top) const
{
    // The height comes from the first page's heading, so a table without one gets no continued
    // heading either.
    if (layout.headingHeight > 0) {
        painter.setFont(m_heading);
        const QRectF room(0, top, layout.width(), layout.headingHeight);
        painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWrapAnywhere,
                         continued ? table.continuedHeading : table.heading);
    }
    if (continued || layout.noteHeight <= 0)
        return;
    painter.setFont(m_font);
    const QRectF room(0, top + layout.headingHeight, layout.width(), layout.noteHeight - 2 * m_padding);
    painter.drawText(room, flagsFor(table.note, m_font, room.width()), table.note);
}

void TablePainter::paintCaptions(QPainter& painter, const ReportTable& table, const TableLayout& layout,
                                 qreal top) const
{
    if (layout.captionHeight > 0)
        paintCells(painter, table, table.captions, layout.widths, top, layout.captionHeight, true);
}

// The index serves both the rows and their heights, so layout must have been measured from this
// same table.
void TablePainter::paintRow(QPainter& painter, const ReportTable& table, const TableLayout& layout, int row,
                            qreal top) const
{
    paintCells(painter, table, table.rows.at(row), layout.widths, top, layout.rowHeights.at(row), false);
}

void TablePainter::paintWhole(QPainter& painter, const ReportTable& table, const TableLayout& layout, qreal top) const
{
    paintHeading(painter, table, layout, false, top);
    // Steps down by the same parts that TableLayout::height() adds up; a part the table lacks is 0
    // high and takes no room.
    qreal y = top + layout.headingHeight + layout.noteHeight;
    paintCaptions(painter, table, layout, y);
    y += layout.captionHeight;
    for (int row = 0; row < int(table.rows.size()); ++row) {
        paintRow(painter, table, layout, row, y);
        y += layout.rowHeights.at(row);
    }
}
