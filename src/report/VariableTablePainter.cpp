// SPDX-License-Identifier: MIT
#include "VariableTablePainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <numeric>

namespace {

// Draws a table as a grid that runs over as many PDF pages as it needs. paint() fixes the column
// widths once from the captions and all rows, then measures and draws row after row, so the
// columns line up on each page. Measuring and drawing both use CellFlags and m_padding; changing
// one side alone would make texts miss their cells. Lengths are in the writer's pixels.
constexpr int CellFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

} // namespace

// The fonts are bound to the writer so that they are measured at its resolution; at 300 dpi the
// padding is 300 / 72 * 2, about 8.3 pixels.
VariableTablePainter::VariableTablePainter(QPdfWriter& writer, QPainter& painter, const QFont& font)
    : m_writer(writer), m_painter(painter), m_font(font, &writer), m_bold(m_font),
      m_padding(writer.resolution() / 72.0 * 2) // 2 pt
{
    m_bold.setBold(true);
}

QList<qreal> VariableTablePainter::columnWidths(const QStringList& captions, const QList<QStringList>& rows) const
{
    const QFontMetricsF plain(m_font, &m_writer);
    const QFontMetricsF bold(m_bold, &m_writer);
    QList<qreal> widths;
    for (const QString& caption : captions)
        widths << bold.horizontalAdvance(caption) + 2 * m_padding;
    for (const QStringList& row : rows) {
        for (qsizetype c = 0; c < row.size() && c < widths.size(); ++c)
            widths[c] = std::max(widths.at(c), plain.horizontalAdvance(row.at(c)) + 2 * m_padding);
    }
    const qreal total = std::accumulate(widths.begin(), widths.end(), qreal(0));
    const qreal page = m_writer.width();
    if (total > page) {
        // Narrowed in proportion, but never below a few characters: the texts wrap inside.
        const qreal least = plain.horizontalAdvance(QStringLiteral("MMM")) + 2 * m_padding;
        // Raising narrow columns to least can push the sum past the page again, so a second
        // scaling follows. With a page of 1000, least 150 and widths 1800 and 200, this gives 900
        // and 150, then about 857 and 143.
        for (qreal& w : widths)
            w = std::max(least, w * page / total);
        const qreal again = std::accumulate(widths.begin(), widths.end(), qreal(0));
        for (qreal& w : widths)
            w *= page / again;
    }
    return widths;
}

qreal VariableTablePainter::rowHeight(const QStringList& cells, const QList<qreal>& widths) const
{
    const QFontMetricsF metrics(m_font, &m_writer);
    qreal height = metrics.height();
    for (qsizetype c = 0; c < cells.size() && c < widths.size(); ++c) {
        if (metrics.horizontalAdvance(cells.at(c)) + 2 * m_padding <= widths.at(c))
            continue; // one line: no need to ask for the wrapped size
        // The room is practically unlimited in height, so only the column's width decides where
        // the text wraps.
        const QRectF room(0, 0, widths.at(c) - 2 * m_padding, 1e6);
        height = std::max(height, metrics.boundingRect(room, CellFlags, cells.at(c)).height());
    }
    return height + 2 * m_padding;
}

void VariableTablePainter::paintRow(const QStringList& cells, const QList<qreal>& widths, qreal top, qreal height,
                                    bool bold)
{
    m_painter.setFont(bold ? m_bold : m_font);
    qreal left = 0;
    // Runs over the widths, not the cells, so a short row still gets its empty boxes.
    for (qsizetype c = 0; c < widths.size(); ++c) {
        const QRectF cell(left, top, widths.at(c), height);
        m_painter.drawRect(cell);
        if (c < cells.size())
            m_painter.drawText(cell.adjusted(m_padding, m_padding, -m_padding, -m_padding), CellFlags, cells.at(c));
        left += widths.at(c);
    }
}

qreal VariableTablePainter::paint(const QStringList& captions, const QList<QStringList>& rows, qreal top)
{
    const QList<qreal> widths = columnWidths(captions, rows);
    m_painter.save();
    m_painter.setPen(QPen(Qt::black, m_writer.resolution() / 300.0));
    const qreal headHeight = rowHeight(captions, widths);
    const qreal bottom = m_writer.height();
    qreal y = top;
    bool headDrawn = false;
    for (const QStringList& row : rows) {
        const qreal height = rowHeight(row, widths);
        if (headDrawn && y + height > bottom) {
            m_writer.newPage();
            y = 0;
            headDrawn = false;
        }
        if (!headDrawn) {
            // Captions and the row after them stay together: at y 1900 of 2000, heights 50 and 60
            // no longer fit and both move on. At the top of a page they are drawn regardless, as a
            // new page would offer no more room.
            if (y + headHeight + height > bottom && y > 0) {
                m_writer.newPage();
                y = 0;
            }
            paintRow(captions, widths, y, headHeight, true);
            y += headHeight;
            headDrawn = true;
        }
        paintRow(row, widths, y, height, false);
        y += height;
    }
    // Reached only when there are no rows; the captions are then drawn alone.
    if (!headDrawn) {
        paintRow(captions, widths, y, headHeight, true);
        y += headHeight;
    }
    m_painter.restore();
    return y;
}
