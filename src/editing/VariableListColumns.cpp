// SPDX-License-Identifier: MIT
#include "VariableListColumns.h"

#include "PlcReadingColumns.h"

#include "plc/PlcWords.h"
#include "project/VariableRow.h"
#include "project/VariableRules.h"
#include "project/VariableVocabulary.h"
#include "table/PointTableColumns.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStringList>
#include <QStyle>

#include <algorithm>

namespace VariableListColumns {

namespace {

// Sets the widths, alignment and places of the variable list's columns. fit gives a column the
// largest of three widths: the fixed one from the style table, the header's own hint, and the
// longest text its cells can hold, which longestText builds from the field limits and vocabulary.
// placeReadings sizes the two PLC columns by sample texts instead and moves them beside the name.
// Both take font and margins from cellMetrics, so they measure as the list draws.
struct ColumnStyle
{
    int width; // the layout's width; 0: sized to fit only
    Qt::Alignment alignment;
};

// The index is not checked, so column must be within 0 to Count - 1. The table is static, which
// keeps the returned reference valid.
const ColumnStyle& style(int column)
{
    constexpr Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    constexpr Qt::Alignment centre = Qt::AlignCenter;
    static const ColumnStyle styles[Count] = {
        {55, left},    {100, centre}, {70, left},   {70, centre},  {110, centre}, {120, centre},
        {120, centre}, {70, centre},  {70, centre}, {100, centre}, {70, centre},  {0, centre},
        {70, centre},  {85, centre},  {85, centre}, {85, centre},  {85, centre},  {100, centre},
    };
    return styles[column];
}

// Measures one character at a time, so that a count times this width bounds any text of that many
// of these characters in a proportional font.
int widestAdvance(const QFontMetrics& fm, const QString& chars)
{
    int widest = 0;
    for (QChar c : chars)
        widest = std::max(widest, fm.horizontalAdvance(c));
    return widest;
}

// The widest text of `bytes` code page 936 bytes: all single-byte characters, or all double-byte ones.
int textWidth(const QFontMetrics& fm, int bytes)
{
    QString ascii;
    for (char16_t c = 0x20; c < 0x7F; ++c)
        ascii += QChar(c);
    // Chinese characters share one advance; full-width forms take the same.
    const int wide = widestAdvance(fm, QStringLiteral("中国國Ｗ＠"));
    // A double-byte character takes two bytes, and an odd byte left over is counted as a
    // single-byte one. For 5 bytes with advances of 7 and 16 pixels this is max(35, 2 * 16 + 7) =
    // 39; with a wide advance of 12 it would be max(35, 31) = 35.
    return std::max(bytes * widestAdvance(fm, ascii), (bytes / 2) * wide + (bytes % 2) * widestAdvance(fm, ascii));
}

int digitsWidth(const QFontMetrics& fm, int count)
{
    return count * widestAdvance(fm, QStringLiteral("0123456789"));
}

int widestOf(const QFontMetrics& fm, const QStringList& texts)
{
    int widest = 0;
    for (const QString& t : texts)
        widest = std::max(widest, fm.horizontalAdvance(t));
    return widest;
}

// The texts for off and on, passed through shown() so that the measured text is the displayed one.
QStringList both(VariableVocabulary::Switch which)
{
    return VariableVocabulary::shown(
        QStringList{VariableVocabulary::switchListName(which, false), VariableVocabulary::switchListName(which, true)});
}

// The width of the longest text the column can show.
int longestText(int column, const QFontMetrics& fm)
{
    using S = VariableVocabulary::Switch;
    using namespace VariableVocabulary;
    const QString null = QStringLiteral("NULL");
    switch (column) {
    case 0:
        return digitsWidth(fm, 3); // station 0..255
    case 1: {
        QStringList types;
        // FloatDataType is included and taken as the last type; a type numbered above it would not
        // be measured.
        for (int d = 0; d <= VariableRules::FloatDataType; ++d)
            types << VariableVocabulary::shown(dataTypeListName(d));
        return widestOf(fm, types);
    }
    case 2: {
        QStringList prefixes;
        for (int r = 0; r < 4; ++r)
            prefixes << listAddressPrefix(r);
        // The widest prefix and the widest digits are added even if no address joins them, so the
        // sum is an upper bound.
        return widestOf(fm, prefixes) + digitsWidth(fm, 5); // address 0..65535
    }
    case 3:
        return digitsWidth(fm, 2); // decimals 0..15 as stored
    case 4:
        return widestOf(fm, {null, VariableVocabulary::shown(wordOrderListName(0)),
                             VariableVocabulary::shown(wordOrderListName(1))});
    case 5:
        return textWidth(fm, VariableRules::VarNameBytes);
    case 6:
        return textWidth(fm, VariableRules::BindNameBytes);
    case 7:
        return textWidth(fm, VariableRules::UnitBytes);
    case 8:
        return widestOf(fm, both(S::Writable));
    case 9:
        return widestOf(fm, both(S::Secure));
    case 10:
        return widestOf(fm, both(S::Stored));
    case 11:
        return textWidth(fm, VariableRules::PeriodBytes) + fm.horizontalAdvance(shownPeriod(QString()));
    case 12:
        return widestOf(fm, both(S::Scaled));
    case 13:
    case 14:
    case 15:
    case 16:
        return std::max(textWidth(fm, VariableRules::ScalingBytes), fm.horizontalAdvance(null));
    default:
        // Reached by column 17, the only one below Count without a case of its own.
        return widestOf(fm, both(S::OutFloat) << null);
    }
}

struct CellMetrics
{
    QFontMetrics font;
    // The total for both sides of a cell, so it is added once to a text's width.
    int margins;
};

CellMetrics cellMetrics(const QHeaderView* header)
{
    // A header outside an item view gives a null list; its own style and font then serve instead.
    auto* list = qobject_cast<QAbstractItemView*>(header->parentWidget());
    QStyle* s = list ? list->style() : header->style();
    // The item delegate keeps this margin on either side of a text; one more pixel for the grid line.
    return {list ? list->fontMetrics() : header->fontMetrics(),
            2 * (s->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1) + 2};
}

} // namespace

Qt::Alignment alignment(int column)
{
    return style(column).alignment;
}

void placeReadings(QHeaderView* header, int first)
{
    const CellMetrics m = cellMetrics(header);
    // Never shown: this reading is filled in just to measure its status text.
    PlcReading longest;
    longest.status = PlcStatus::Exception;
    longest.exceptionCode = 11;
    const int value = m.font.horizontalAdvance(
        PlcReadingColumns::valueWithCloud(QStringLiteral("-32768.0 ℃"), QStringLiteral("-3276.8")));
    const int status = m.font.horizontalAdvance(PlcWords::statusDetail(longest));
    // resizeSection takes the logical index, so the widths can be set before the columns move.
    header->resizeSection(first + PlcReadingColumns::ValueColumn, value + m.margins);
    header->resizeSection(first + PlcReadingColumns::StatusColumn, status + m.margins);
    // Shown next to the variable's name; the model keeps them behind the table's columns.
    const int place = header->visualIndex(int(PointColumn::VarName)) + 1;
    // moveSection works on visual positions, unlike the resizing above. With the name at position
    // 5, place is 6, so the value goes to 6 and the status to 7.
    header->moveSection(header->visualIndex(first + PlcReadingColumns::ValueColumn), place);
    // The position is asked for again here because the move before may have shifted this column.
    header->moveSection(header->visualIndex(first + PlcReadingColumns::StatusColumn), place + 1);
}

void fit(QHeaderView* header)
{
    const CellMetrics m = cellMetrics(header);
    const QFontMetrics& cells = m.font;
    const int margins = m.margins;
    // Stops at Count, so the reading columns behind the table's keep the widths placeReadings gave
    // them.
    for (int column = 0; column < Count && column < header->count(); ++column) {
        // Margins are added to the text only, as the header's hint has its own. A layout width of
        // 55, a hint of 60 and a text of 21 with margins of 8 give 60.
        const int width =
            std::max({style(column).width, header->sectionSizeHint(column), longestText(column, cells) + margins});
        header->resizeSection(column, width);
    }
}

} // namespace VariableListColumns
