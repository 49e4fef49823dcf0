// SPDX-License-Identifier: MIT
#include "ReportPages.h"

#include <QPainter>

#include <algorithm>
#include <memory>

// Lays a report out in two phases: the add methods record pieces with their positions on pages,
// and paint() draws them afterwards. They share m_y, the height already used on the last page, so
// the order of the add calls is the order in the report. Nothing is drawn while adding, which is
// why the page count is known before the first foot is painted.
ReportPages::ReportPages(qreal pageHeight, qreal gap) : m_pageHeight(pageHeight), m_gap(gap) {}

void ReportPages::place(qreal top, Paint paint, qreal left)
{
    m_pages.last().append({top, left, std::move(paint)});
}

void ReportPages::breakPage()
{
    m_pages.append(QList<Piece>());
    m_y = 0;
}

// At the top of a page nothing is broken, so a piece taller than a page goes there without leaving
// a blank page before it. The gap is not counted: at 900 of 1000, a height of 100 still fits.
void ReportPages::makeRoom(qreal height)
{
    if (m_y > 0 && m_y + height > m_pageHeight)
        breakPage();
}

void ReportPages::addBlock(qreal height, const Paint& paint)
{
    makeRoom(height);
    place(m_y, paint);
    m_y += height + m_gap;
}

void ReportPages::addTable(const TablePainter& painter, const ReportTable& table, const TableLayout& layout)
{
    // The table and its layout are shared by the pieces painted later.
    const auto shared = std::make_shared<const std::pair<ReportTable, TableLayout>>(table, layout);
    // Only the pointer is kept in the pieces, so the caller's TablePainter must live until paint()
    // is done.
    const TablePainter* tables = &painter;
    auto headHeight = [&](bool continued) {
        return layout.headingHeight + (continued ? 0 : layout.noteHeight) + layout.captionHeight;
    };
    auto placeHead = [&](bool continued) {
        place(m_y, [shared, tables, continued](QPainter& painter, qreal top) {
            const TableLayout& l = shared->second;
            tables->paintHeading(painter, shared->first, l, continued, top);
            tables->paintCaptions(painter, shared->first, l, top + l.headingHeight + (continued ? 0 : l.noteHeight));
        });
        m_y += headHeight(continued);
    };
    // Whole on the next page rather than broken across two, when one page holds it.
    if (layout.height() <= m_pageHeight)
        makeRoom(layout.height());
    const qsizetype rows = table.rows.size();
    // A table without rows still shows its heading and captions.
    if (rows == 0) {
        makeRoom(headHeight(false));
        placeHead(false);
    }
    qsizetype row = 0;
    bool continued = false;
    while (row < rows) {
        // The heading goes with the row after it, or to the next page with it.
        makeRoom(headHeight(continued) + layout.rowHeights.at(row));
        placeHead(continued);
        // The first row after a heading is placed even if it is too tall, so each page takes at
        // least one row and the loop ends. With a page of 100, a head of 20 and five rows of 30,
        // the pages take 2, 2 and 1 rows.
        bool first = true;
        while (row < rows && (first || m_y + layout.rowHeights.at(row) <= m_pageHeight)) {
            const int r = int(row);
            place(m_y, [shared, tables, r](QPainter& painter, qreal top) {
                tables->paintRow(painter, shared->first, shared->second, r, top);
            });
            m_y += layout.rowHeights.at(row);
            ++row;
            first = false;
        }
        if (row < rows) {
            breakPage();
            continued = true;
        }
    }
    m_y += m_gap;
}

bool ReportPages::addSideBySide(const QList<Placed>& tables)
{
    qreal height = 0;
    for (const Placed& p : tables)
        height = std::max(height, p.layout.height());
    // Refused before anything is placed, so the caller can still add the tables another way.
    if (height > m_pageHeight)
        return false;
    makeRoom(height);
    for (const Placed& p : tables) {
        const auto shared = std::make_shared<const Placed>(p);
        place(
            m_y,
            [shared](QPainter& painter, qreal top) {
                shared->painter->paintWhole(painter, shared->table, shared->layout, top);
            },
            p.left);
    }
    // The tallest table decides where the next piece starts.
    m_y += height + m_gap;
    return true;
}

void ReportPages::paint(QPainter& painter, const std::function<void()>& newPage,
                        const std::function<void(QPainter&, int, int)>& foot) const
{
    const int pages = pageCount();
    for (int p = 0; p < pages; ++p) {
        // The painter already stands on the first page, so newPage is called only between pages.
        if (p > 0)
            newPage();
        for (const Piece& piece : m_pages.at(p)) {
            // Keeps one piece's shift, font and pen from reaching the next piece or the foot.
            painter.save();
            painter.translate(piece.left, 0);
            piece.paint(painter, piece.top);
            painter.restore();
        }
        foot(painter, p, pages);
    }
}
