// SPDX-License-Identifier: MIT
#include "SymbolFont.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace SymbolFont {

namespace {

// Families that draw every unit symbol, in the order they are tried.
const QStringList symbolFamilies = {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans"),
                                    QStringLiteral("Liberation Sans"), QStringLiteral("FreeSans")};

QStringList familiesOf(const QFont& font)
{
    QStringList own = font.families();
    // A font without a list of families is known by its single family, so the result has at least
    // one entry to put added families before.
    if (own.isEmpty())
        own << font.family();
    return own;
}

QFont withFamilies(const QFont& font, const QStringList& families)
{
    QFont changed = font;
    changed.setFamilies(families);
    return changed;
}

} // namespace

// withSymbols() takes this text one QChar at a time, so a symbol added here must fit in a single
// UTF-16 unit.
QString unitSymbols()
{
    return QStringLiteral("°℃℉‰Ωμ²³·±㎡㎏㎎㎜㎝㎞㏄");
}

int ink(const QFont& font, const QString& text)
{
    // The family is resolved as for any size; a large one gives even a middle dot several pixels.
    QFont probe = font;
    probe.setPixelSize(32);
    const QFontMetrics metrics(probe);
    // The margin of 8 pixels on each side keeps ink that reaches past the text's advance inside
    // the image.
    QImage image(metrics.horizontalAdvance(text) + 16, metrics.height() + 16, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    {
        // The block ends the painter before the pixels are read.
        QPainter painter(&image);
        painter.setFont(probe);
        painter.setPen(Qt::black);
        painter.drawText(8, 8 + metrics.ascent(), text);
    }
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            dark += line[x] < 128 ? 1 : 0;
    }
    return dark;
}

// Spaces leave no ink and are passed over, so an empty text counts as drawn.
bool draws(const QFont& font, const QString& text)
{
    for (const QChar c : text) {
        if (!c.isSpace() && ink(font, QString(c)) == 0)
            return false;
    }
    return true;
}

QFont withSymbols(const QFont& font)
{
    const QStringList own = familiesOf(font);
    QStringList added;
    for (const QChar symbol : unitSymbols()) {
        // Testing with the families added so far keeps one that covers several symbols from being
        // followed by needless others.
        if (draws(withFamilies(font, added + own), QString(symbol)))
            continue;
        for (const QString& family : symbolFamilies) {
            if (added.contains(family) || !QFontDatabase::hasFamily(family))
                continue;
            if (draws(withFamilies(font, QStringList{family} + own), QString(symbol))) {
                added << family;
                break;
            }
        }
    }
    // A symbol that none of the families draws adds nothing and stays blank.
    return added.isEmpty() ? font : withFamilies(font, added + own);
}

void apply()
{
    QGuiApplication::setFont(withSymbols(QGuiApplication::font()));
}

} // namespace SymbolFont
