// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>

// Unit texts use symbols (℃, ‰, Ω, …) that a Chinese font may map to an empty glyph: WenQuanYi Micro Hei,
// the CJK font Debian's Chinese desktops default to, has ℃ in its character map but draws nothing for it, so
// the text engine never falls back and the cell shows empty. The program's font is therefore checked at start
// and, when it leaves any of these symbols blank, a family that draws them all goes first in it (DejaVu Sans,
// which the package depends on); Chinese characters still come from the font the system chose.
namespace SymbolFont {

// The symbols unit texts use: °, ℃, ‰, Ω, μ, ², ³, ·.
QString unitSymbols();

// Whether every character of text comes out of font with an outline (no empty glyph).
bool draws(const QFont& font, const QString& text);

// font itself when it draws every unit symbol, else font with the first family that does put before its own.
QFont withSymbols(const QFont& font);

// The application's font as withSymbols() makes it; called once, before the first widget.
void apply();

} // namespace SymbolFont
