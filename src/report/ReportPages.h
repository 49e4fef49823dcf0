// SPDX-License-Identifier: MIT
#pragma once

#include "ReportTable.h"
#include "TablePainter.h"

#include <QList>

#include <functional>

class QPainter;

// The report's blocks laid out on pages of one height, then painted page by page with the page's number and
// the count of pages at its foot. A table breaks between its rows; each page it goes on to starts with its
// continued heading and its caption row, and a heading never stands at a page's foot without a row below it.
// Any other block keeps to one page.
class ReportPages
{
public:
    // Paints one block with its top at `top`.
    using Paint = std::function<void(QPainter& painter, qreal top)>;

    ReportPages(qreal pageHeight, qreal gap);

    void addBlock(qreal height, const Paint& paint);
    // The table as tables measured it into layout; tables must outlive paint().
    void addTable(const TablePainter& tables, const ReportTable& table, const TableLayout& layout);

    int pageCount() const { return int(m_pages.size()); }
    // Each page after the first is started by newPage; foot paints the page's foot (number counted from 0).
    void paint(QPainter& painter, const std::function<void()>& newPage,
               const std::function<void(QPainter&, int page, int pages)>& foot) const;

private:
    void place(qreal top, Paint paint);
    void breakPage();

    qreal m_pageHeight;
    qreal m_gap;
    qreal m_y = 0;
    QList<QList<std::pair<qreal, Paint>>> m_pages{{}};
};
