// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A PDF read back as a person and a program see it, with poppler's tools: each page's text as pdftotext lays it
// out, every word with its box, and a page as a picture.
namespace PdfPages {

inline bool toolsPresent()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

inline QByteArray run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput();
}

// Text as it was written: the PDF holds ligatures as one character ("ﬁ" for "fi").
inline QString unligated(const QByteArray& text)
{
    QString out = QString::fromUtf8(text);
    for (const auto& [ligature, letters] :
         {std::pair{u"\uFB00", "ff"}, {u"\uFB01", "fi"}, {u"\uFB02", "fl"}, {u"\uFB03", "ffi"}, {u"\uFB04", "ffl"}})
        out.replace(QString::fromUtf16(ligature), QLatin1String(letters));
    return out;
}

// The pages' texts as `pdftotext -layout` gives them, one entry a page.
inline QStringList pageTexts(const QString& pdf)
{
    const QString all = unligated(run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, "-"}));
    QStringList pages = all.split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// A page's non-empty lines, each without the spaces around it.
inline QStringList linesOf(const QString& page)
{
    QStringList lines;
    for (const QString& line : page.split(QLatin1Char('\n'))) {
        if (const QString text = line.trimmed(); !text.isEmpty())
            lines << text;
    }
    return lines;
}

struct Word
{
    int page = 0; // from 0
    QRectF box;   // points from the page's top left
    QString text;
};

// Every word with its box (`pdftotext -bbox`).
inline QList<Word> words(const QString& pdf)
{
    const QString html = unligated(run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, "-"}));
    static const QRegularExpression item(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<Word> found;
    int page = -1;
    for (auto it = item.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        QString text = m.captured(5);
        text.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"));
        text.replace(QLatin1String("&quot;"), QLatin1String("\"")).replace(QLatin1String("&amp;"), QLatin1String("&"));
        const QPointF from(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF to(m.captured(3).toDouble(), m.captured(4).toDouble());
        found.append({page, QRectF(from, to), text});
    }
    return found;
}

// Page `page` (from 0) as a grey picture at dpi (`pdftoppm`).
inline QImage picture(const QString& pdf, int page, int dpi)
{
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    const QString number = QString::number(page + 1);
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), number,
         QStringLiteral("-l"), number, QStringLiteral("-singlefile"), pdf, stem});
    return QImage(stem + QStringLiteral(".pgm"));
}

// The pixels of box (points) in a picture made at dpi.
inline QRect pixelArea(const QImage& picture, const QRectF& box, int dpi)
{
    const qreal scale = dpi / 72.0;
    return QRectF(box.topLeft() * scale, box.bottomRight() * scale).toAlignedRect() & picture.rect();
}

// The pixels of picture (made at dpi) inside box (points) darker than `lightest`: 128 for text; a hairline of
// a table's grid comes out light grey at a low resolution.
inline int darkPixels(const QImage& picture, const QRectF& box, int dpi, int lightest = 128)
{
    const QRect area = pixelArea(picture, box, dpi);
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            dark += qGray(picture.pixel(x, y)) < lightest ? 1 : 0;
    }
    return dark;
}

// The dark pixels inside box that belong to no ruled line: a pixel row or column of the box that is more than
// half dark is a line of a table's grid, not text.
inline int textPixels(const QImage& picture, const QRectF& box, int dpi)
{
    const QRect area = pixelArea(picture, box, dpi);
    if (area.isEmpty())
        return 0;
    auto dark = [&](int x, int y) { return qGray(picture.pixel(x, y)) < 128; };
    QList<bool> lineRow(area.height()), lineColumn(area.width());
    for (int y = 0; y < area.height(); ++y) {
        int n = 0;
        for (int x = 0; x < area.width(); ++x)
            n += dark(area.left() + x, area.top() + y) ? 1 : 0;
        lineRow[y] = 2 * n > area.width();
    }
    for (int x = 0; x < area.width(); ++x) {
        int n = 0;
        for (int y = 0; y < area.height(); ++y)
            n += dark(area.left() + x, area.top() + y) ? 1 : 0;
        lineColumn[x] = 2 * n > area.height();
    }
    int text = 0;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x)
            text += !lineRow.at(y) && !lineColumn.at(x) && dark(area.left() + x, area.top() + y) ? 1 : 0;
    }
    return text;
}

// The page's size in points, from its picture.
inline QSizeF pageSize(const QImage& picture, int dpi)
{
    return QSizeF(picture.width() * 72.0 / dpi, picture.height() * 72.0 / dpi);
}

} // namespace PdfPages
