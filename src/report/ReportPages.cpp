// SPDX-License-Identifier: MIT
#include "ReportPages.h"

#include <memory>

ReportPages::ReportPages(qreal pageHeight, qreal gap) : m_pageHeight(pageHeight), m_gap(gap) {}

void ReportPages::place(qreal top, Paint paint)
{
    m_pages.last().append({top, std::move(paint)});
}

void ReportPages::breakPage()
{
    m_pages.append(QList<std::pair<qreal, Paint>>());
    m_y = 0;
}

void ReportPages::addBlock(qreal height, const Paint& paint)
{
    if (m_y > 0 && m_y + height > m_pageHeight)
        breakPage();
    place(m_y, paint);
    m_y += height + m_gap;
}

void ReportPages::addTable(const TablePainter& painter, const ReportTable& table, const TableLayout& layout)
{
    // The table and its layout are shared by the pieces painted later.
    const auto shared = std::make_shared<const std::pair<ReportTable, TableLayout>>(table, layout);
    const TablePainter* tables = &painter;
    const qreal head = layout.headingHeight + layout.captionHeight;
    auto placeHead = [&](bool continued) {
        const QString heading = continued ? table.continuedHeading : table.heading;
        place(m_y, [shared, tables, heading](QPainter& painter, qreal top) {
            tables->paintHeading(painter, heading, shared->second, top);
            tables->paintCaptions(painter, shared->first, shared->second, top + shared->second.headingHeight);
        });
        m_y += head;
    };
    const qsizetype rows = table.rows.size();
    if (rows == 0) {
        if (m_y > 0 && m_y + head > m_pageHeight)
            breakPage();
        placeHead(false);
    }
    qsizetype row = 0;
    bool continued = false;
    while (row < rows) {
        // The heading goes with the row after it, or to the next page with it.
        if (m_y > 0 && m_y + head + layout.rowHeights.at(row) > m_pageHeight)
            breakPage();
        placeHead(continued);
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

void ReportPages::paint(QPainter& painter, const std::function<void()>& newPage,
                        const std::function<void(QPainter&, int, int)>& foot) const
{
    const int pages = pageCount();
    for (int p = 0; p < pages; ++p) {
        if (p > 0)
            newPage();
        for (const auto& [top, piece] : m_pages.at(p))
            piece(painter, top);
        foot(painter, p, pages);
    }
}
