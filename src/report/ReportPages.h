// SPDX-License-Identifier: MIT
#pragma once

#include "ReportTable.h"
#include "TablePainter.h"

#include <QList>

#include <functional>

class QPainter;

// The report's blocks laid out on pages of one height, then painted page by page with the page's number and
// the count of pages at its foot. A table that fits on one page but not in what is left of this one starts the
// next page whole; a longer one breaks between its rows, and each page it goes on to starts with its continued
// heading and its caption row; a heading never stands at a page's foot without a row below it. Any other
// block keeps to one page.
class ReportPages
{
public:
    // Paints one block with its top at `top`.
    using Paint = std::function<void(QPainter& painter, qreal top)>;

    // A table as a painter measured it, with its left edge on the page.
    struct Placed
    {
        const TablePainter* painter = nullptr;
        ReportTable table;
        TableLayout layout;
        qreal left = 0;
    };

    ReportPages(qreal pageHeight, qreal gap);

    qreal pageHeight() const { return m_pageHeight; }

    void addBlock(qreal height, const Paint& paint);
    // The table as tables measured it into layout; tables must outlive paint().
    void addTable(const TablePainter& tables, const ReportTable& table, const TableLayout& layout);
    // Tables beside each other, their tops level, kept to one page together. False, and nothing added, when
    // the tallest is higher than a page: lay them out one after the other instead.
    bool addSideBySide(const QList<Placed>& tables);

    int pageCount() const { return int(m_pages.size()); }
    // Each page after the first is started by newPage; foot paints the page's foot (number counted from 0).
    void paint(QPainter& painter, const std::function<void()>& newPage,
               const std::function<void(QPainter&, int page, int pages)>& foot) const;

private:
    void place(qreal top, Paint paint, qreal left = 0);
    void breakPage();
    // Starts the next page when height does not fit below what this one holds (an empty page accepts anything).
    void makeRoom(qreal height);

    struct Piece
    {
        qreal top;
        qreal left;
        Paint paint;
    };

    qreal m_pageHeight;
    qreal m_gap;
    qreal m_y = 0;
    QList<QList<Piece>> m_pages{{}};
};
