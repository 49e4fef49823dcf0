// SPDX-License-Identifier: MIT
#include "SymbolFont.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

namespace SymbolFont {

// Makes sure the application font can draw the unit symbols. apply() passes the current font to
// withSymbols(), which tests it with draws() and then tries a few fallback families in order,
// keeping the original when none passes.
QString unitSymbols()
{
    return QStringLiteral("°℃‰Ωμ²³·");
}

bool draws(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    qsizetype glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        for (const quint32 glyph : run.glyphIndexes()) {
            // Glyph 0 is the font's missing-character glyph, and an empty path is a blank one. A
            // space in the text would therefore fail as well.
            if (glyph == 0 || raw.pathForGlyph(glyph).isEmpty())
                return false;
            ++glyphs;
        }
    }
    return glyphs >= text.size();
}

QFont withSymbols(const QFont& font)
{
    const QString symbols = unitSymbols();
    if (draws(font, symbols))
        return font;
    QStringList own = font.families();
    if (own.isEmpty())
        own << font.family();
    for (const QString& family : {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans"),
                                  QStringLiteral("Liberation Sans"), QStringLiteral("FreeSans")}) {
        if (!QFontDatabase::hasFamily(family))
            continue;
        QFont candidate = font;
        // The font's own families stay behind the new one, for characters it lacks.
        candidate.setFamilies(QStringList{family} + own);
        if (draws(candidate, symbols))
            return candidate;
    }
    return font;
}

void apply()
{
    QApplication::setFont(withSymbols(QApplication::font()));
}

} // namespace SymbolFont
