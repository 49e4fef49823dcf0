// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QList>
#include <QStringList>

class QPainter;
class QPdfWriter;

// The variable table of the report drawn straight onto the PDF's pages: a grid with the list's captions at
// the top of every page, columns as wide as their texts need (narrowed in proportion when the page is too
// narrow, the texts then wrapped within their cells). A text document would lay out every one of its cells
// several times, which is most of a report's time for a full table.
class VariableTablePainter
{
public:
    VariableTablePainter(QPdfWriter& writer, QPainter& painter, const QFont& font);

    // Draws from `top` (device pixels) on the current page, going on to new pages as needed; returns where
    // the table ends on the last page.
    qreal paint(const QStringList& captions, const QList<QStringList>& rows, qreal top);

private:
    QList<qreal> columnWidths(const QStringList& captions, const QList<QStringList>& rows) const;
    qreal rowHeight(const QStringList& cells, const QList<qreal>& widths) const;
    void paintRow(const QStringList& cells, const QList<qreal>& widths, qreal top, qreal height, bool bold);

    QPdfWriter& m_writer;
    QPainter& m_painter;
    QFont m_font;
    QFont m_bold;
    qreal m_padding;
};
