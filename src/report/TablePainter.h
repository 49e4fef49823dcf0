// SPDX-License-Identifier: MIT
#pragma once

#include "ReportTable.h"

#include <QFont>
#include <QList>

class QPainter;
class QPaintDevice;

// Where a table's cells go at a given width: the columns' widths and the rows' heights, worked out once.
struct TableLayout
{
    QList<qreal> widths;
    qreal headingHeight = 0; // the heading with the space below it; 0 without one
    qreal noteHeight = 0;    // the note under the heading; 0 without one
    qreal captionHeight = 0; // 0 without captions
    QList<qreal> rowHeights;

    qreal width() const;
    // The table whole, on its first page: heading, note, captions and every row.
    qreal height() const;
};

// The report's tables drawn straight onto the PDF's pages: a grid with the caption row in bold, columns as
// wide as their texts need and together as wide as the page. Long captions wrap at their words rather than
// widen their columns; where the page is too narrow for every text on one line, the texts wrap within their
// cells, and a word wider than its column breaks inside, so no text is ever cut. A text document would lay out
// every one of its cells several times, which is most of a report's time for a full variable table.
class TablePainter
{
public:
    // Fonts as for the device (its resolution), which measures and paints.
    TablePainter(QPaintDevice& device, const QFont& font, const QFont& headingFont);

    // The width the table needs with every text on one line, its captions too.
    qreal naturalWidth(const ReportTable& table) const;
    // The width below which some word of the table would have to break inside.
    qreal leastWidth(const ReportTable& table) const;
    TableLayout measure(const ReportTable& table, qreal width) const;

    // The heading, with the table's note under it on the first page.
    void paintHeading(QPainter& painter, const ReportTable& table, const TableLayout& layout, bool continued,
                      qreal top) const;
    void paintCaptions(QPainter& painter, const ReportTable& table, const TableLayout& layout, qreal top) const;
    void paintRow(QPainter& painter, const ReportTable& table, const TableLayout& layout, int row, qreal top) const;
    // Heading, note, captions and rows, as one piece.
    void paintWhole(QPainter& painter, const ReportTable& table, const TableLayout& layout, qreal top) const;

private:
    struct Columns
    {
        QList<qreal> natural; // every text on one line, captions at their longest word
        QList<qreal> full;    // captions on one line too
    };
    Columns columns(const ReportTable& table) const;
    QList<qreal> leastWidths(const ReportTable& table) const;
    const QFont& fontOf(const ReportTable& table, int column, bool caption) const;
    // The widest part of text that the line breaker keeps on one line.
    qreal longestUnbroken(const QString& text, const QFont& font) const;
    int flagsFor(const QString& text, const QFont& font, qreal room) const;
    qreal cellsHeight(const ReportTable& table, const QStringList& cells, const QList<qreal>& widths,
                      bool caption) const;
    void paintCells(QPainter& painter, const ReportTable& table, const QStringList& cells, const QList<qreal>& widths,
                    qreal top, qreal height, bool caption) const;

    QPaintDevice& m_device;
    QFont m_font;
    QFont m_bold;
    QFont m_heading;
    qreal m_padding;
};
