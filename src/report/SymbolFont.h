// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>

// Unit texts use symbols (℃, ‰, Ω, …) that a Chinese font may map to an empty glyph: WenQuanYi Micro Hei,
// the CJK font Debian's Chinese desktops default to, has ℃ and ℉ in its character map but draws nothing for
// them, so the text engine never falls back and the cell shows empty. Whether a font shows a symbol is
// therefore decided by drawing that symbol alone and looking for ink: a longer text may be shaped by another
// font than a cell holding the symbol by itself, and a glyph's outline says nothing of what it draws. For each
// symbol the font leaves blank, a family that draws it goes first in the font (DejaVu Sans, which the package
// depends on); Chinese characters still come from the font the system chose. The window applies this to its
// font at start, the report to the font it lays out with.
namespace SymbolFont {

// The symbols unit texts use: °, ℃, ℉, ‰, Ω, μ, ², ³, ·, ±, ㎡, ㎏, ㎎, ㎜, ㎝, ㎞, ㏄.
QString unitSymbols();

// The dark pixels of text drawn alone, black on white, with font (at a size large enough to count).
int ink(const QFont& font, const QString& text);

// Whether font leaves ink for every character of text, each drawn alone.
bool draws(const QFont& font, const QString& text);

// font itself when it draws every unit symbol, else font with, before its own families, the family that draws
// each symbol it leaves blank.
QFont withSymbols(const QFont& font);

// The application's font as withSymbols() makes it; called once, before the first window.
void apply();

} // namespace SymbolFont
