// SPDX-License-Identifier: MIT
#pragma once

#include <Qt>

class QHeaderView;

// The 18 columns of the variable list: alignment and width. A column is at least as wide as the list's
// layout gives it and always wide enough for its header and for the longest text a variable can put into it
// (such as "4X(D)65535", a name of 10 bytes, a period of 8 bytes with "分钟"), measured in the list's font, so
// that no text is ever cut.
namespace VariableListColumns {

constexpr int Count = 18;

Qt::Alignment alignment(int column);
// Sets every column's width; the header gives the list's font, its own font and the cells' margins.
void fit(QHeaderView* header);
// The PLC's two reading columns from `first` on: shown right after the variable's name, with room for a 16-bit
// value with its unit and cloud value (a longer one is elided; the column can be widened) and the longest status.
void placeReadings(QHeaderView* header, int first);

} // namespace VariableListColumns
