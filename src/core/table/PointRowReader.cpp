// SPDX-License-Identifier: MIT
#include "PointRowReader.h"

#include "project/Cp936.h"
#include "project/StrictInteger.h"
#include "project/VariableRules.h"
#include "project/VariableVocabulary.h"

#include <QRegularExpression>

#include <QCoreApplication>
#include <algorithm>

namespace {

// The context of this file's texts in the translation catalogue.
struct PointRowReaderText
{
    Q_DECLARE_TR_FUNCTIONS(PointRowReader)
};

} // namespace

namespace {

using T = VariableRecord::Text;
using S = VariableVocabulary::Switch;

// The text that isUnsetCell treats like an empty cell; the match is case-sensitive, so "null" is
// an ordinary text.
const QString null = QStringLiteral("NULL");
const QString minutes = QStringLiteral("分钟");

// Why a text cannot go into its field, or empty when it can.
QString textFault(const QString& text, int maxBytes)
{
    // Tab, CR and LF are below 0x20 too, so a cell that was quoted in the sheet to hold a line
    // break is refused here.
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return PointRowReaderText::tr("不能含有换行符、制表符等控制字符。");
    }
    // A negative length means the text cannot be encoded. It has to be tested before the limit,
    // since a negative number would pass the comparison with maxBytes.
    const int bytes = Cp936::byteLength(text);
    if (bytes < 0)
        return PointRowReaderText::tr("含有无法用GBK编码的字符。");
    if (bytes > maxBytes)
        return PointRowReaderText::tr("太长：最多%1字节（一个汉字占2字节），现有%2字节。").arg(maxBytes).arg(bytes);
    return QString();
}

// The two accepted words of a switch for a fault message, the word for off first.
QString switchWords(S which)
{
    return PointRowReaderText::tr("“%1”或“%2”")
        .arg(VariableVocabulary::switchListName(which, false), VariableVocabulary::switchListName(which, true));
}

} // namespace

PointRowReader::PointRowReader(const PointTableLayout& layout, PointTableProblems& problems)
    : m_layout(layout), m_problems(problems)
{
}

// Gives an empty text both for a column the sheet lacks and for a row too short to reach it. Where
// a missing column must be told from an empty cell, the readers ask has() first.
QString PointRowReader::cell(PointColumn column) const
{
    const auto place = m_layout.columns.constFind(column);
    return place == m_layout.columns.cend() ? QString() : m_cells->value(place->index);
}

void PointRowReader::fault(PointColumn column, const QString& reason)
{
    // Place.index counts from 0, as cell() uses it on the row's list, while the problem list gets
    // it counted from 1: index 3 is reported as column 4.
    const PointTableLayout::Place place = m_layout.columns.value(column);
    m_problems.addCell(m_row, place.index + 1, place.header, reason);
}

// A fault does not end the reading: the remaining fields are still read, so one pass gathers the
// row's problems, and the record is returned either way. Whether the row is usable shows in
// m_problems, not in the result.
VariableRecord PointRowReader::read(const QStringList& cells, int rowNumber)
{
    // Only the address of the caller's list is kept, so cell() and the readers built on it may be
    // used only while this call runs.
    m_cells = &cells;
    m_row = rowNumber;
    VariableRecord r = VariableRules::newDialogDefaults();
    // The order matters. The data type is checked against the register type, decimals and word
    // order depend on the data type, and the period and scaling readers branch on the stored and
    // scaled flags set by the switches before them.
    const bool regTypeKnown = readAddress(r);
    readDataType(r, regTypeKnown);
    readStation(r);
    readDecimals(r);
    readWordOrder(r);
    readSwitch(PointColumn::Access, int(S::Writable), &r.writable);
    readSwitch(PointColumn::Secure, int(S::Secure), &r.secure);
    readSwitch(PointColumn::Storage, int(S::Stored), &r.stored);
    readSwitch(PointColumn::Scaling, int(S::Scaled), &r.scaled);
    readTexts(r);
    readPeriod(r);
    readScaling(r);
    return r;
}

// Returns whether the register type is known, not whether the address is good: "4X" with an
// address out of range still returns true, so that the data type can be checked against 4X.
bool PointRowReader::readAddress(VariableRecord& r)
{
    // "4X(D)100" gives "4" and "100", and so does "4x 100". The letter in brackets is optional and
    // not captured, so it has no effect on the record.
    static const QRegularExpression form(
        QStringLiteral("^\\s*([0134])[xX]\\s*(?:\\(\\s*[mMdD]\\s*\\))?\\s*([0-9]+)\\s*$"));
    const QString text = cell(PointColumn::Address);
    if (text.trimmed().isEmpty()) {
        fault(PointColumn::Address, PointRowReaderText::tr("不能为空。"));
        return false;
    }
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch()) {
        fault(PointColumn::Address,
              PointRowReaderText::tr("“%1”应为寄存器类型加地址，如4X(D)100（寄存器类型为0X、1X、3X或4X）。").arg(text));
        return false;
    }
    int regType = 0;
    // Adding a capital X makes "4x" and "4X" the same; the pattern has already limited the digit
    // to 0, 1, 3 or 4.
    VariableVocabulary::parseRegType(m.captured(1) + QLatin1Char('X'), &regType);
    const QString digits = m.captured(2);
    qint32 address = 0;
    r.setRegType(regType);
    // The pattern allows digits only, so no sign can occur and the upper bound is enough. It sets
    // no limit on their number, so a failed conversion is reported as out of range as well.
    if (!strToIntStrict(digits, &address) || address > VariableRules::MaxAddress) {
        fault(PointColumn::Address,
              PointRowReaderText::tr("变量地址%1超过范围（0到%2）。").arg(digits).arg(VariableRules::MaxAddress));
        return true;
    }
    // The cast must follow the range check, because quint16 would wrap 65537 to 1.
    r.setAddress(quint16(address));
    return true;
}

void PointRowReader::readDataType(VariableRecord& r, bool regTypeKnown)
{
    const QString text = cell(PointColumn::DataType);
    // An empty cell takes this default for the register type; parseDataType replaces it when the
    // cell has text.
    int dataType = VariableRules::dataTypeForRegType(r.regType());
    if (!text.trimmed().isEmpty() && !VariableVocabulary::parseDataType(text, &dataType))
        return fault(PointColumn::DataType,
                     PointRowReaderText::tr("未知的数据类型“%1”（应为如“有符号16位”的名称）。").arg(text));
    // Without a known register type the record still holds the default one, and checking against
    // that would add a misleading second fault to the one readAddress reported.
    if (regTypeKnown && !VariableRules::isDataTypeAllowed(r.regType(), dataType)) {
        const QString regType = VariableVocabulary::regTypeName(r.regType());
        return fault(PointColumn::DataType, VariableRules::hasDataTypeChoice(r.regType())
                                                ? PointRowReaderText::tr("%1寄存器不能是位变量。").arg(regType)
                                                : PointRowReaderText::tr("%1寄存器只能是位变量。").arg(regType));
    }
    r.setDataType(dataType);
}

void PointRowReader::readStation(VariableRecord& r)
{
    const QString text = cell(PointColumn::Station);
    // An empty cell keeps the station from newDialogDefaults.
    if (text.trimmed().isEmpty())
        return;
    qint32 station = 0;
    if (!strToIntStrict(text, &station))
        return fault(PointColumn::Station, PointRowReaderText::tr("“%1”不是整数。").arg(text));
    if (station < 0 || station > VariableRules::MaxStation)
        return fault(PointColumn::Station,
                     PointRowReaderText::tr("站地址%1超过范围（0到%2）。").arg(station).arg(VariableRules::MaxStation));
    r.setStation(station);
}

void PointRowReader::readDecimals(VariableRecord& r)
{
    const QString text = cell(PointColumn::Decimals);
    if (text.trimmed().isEmpty()) {
        // As the dialog preselects four decimals when floating point is chosen.
        r.setDecimals(r.dataType() == VariableRules::FloatDataType ? VariableRules::FloatDecimals : 0);
        return;
    }
    // An entry of the dialog's list is accepted first, its position being the number of decimals.
    // Other text gives -1 and is then tried as a plain integer; if that fails too, -1 leads to the
    // fault below.
    qint32 decimals = int(VariableVocabulary::decimalsDialogItems().indexOf(text.trimmed()));
    if (decimals < 0 && !strToIntStrict(text, &decimals))
        decimals = -1;
    if (decimals < 0 || decimals > VariableRules::MaxDecimals)
        return fault(PointColumn::Decimals,
                     PointRowReaderText::tr("“%1”应为0到%2之间的整数。").arg(text).arg(VariableRules::MaxDecimals));
    r.setDecimals(decimals);
}

// Finds the value of a field that the record's current settings hide. The shown column wins unless
// its cell is unset, then the kept column is used. `from` names the column that supplied the text,
// so a fault points at the right cell; on false both outputs are left as they were.
bool PointRowReader::hiddenValue(PointColumn shown, PointColumn kept, QString* text, PointColumn* from) const
{
    if (!PointRowReader::isUnsetCell(cell(shown))) {
        *text = cell(shown);
        *from = shown;
        return true;
    }
    // The kept text is taken as it stands, without the unset test, so callers that care must test
    // it themselves.
    if (!has(kept))
        return false;
    *text = cell(kept);
    *from = kept;
    return true;
}

void PointRowReader::readWordOrder(VariableRecord& r)
{
    QString text;
    PointColumn from = PointColumn::WordOrder;
    if (VariableRules::showsWordOrder(r.dataType()))
        text = cell(PointColumn::WordOrder);
    else if (!hiddenValue(PointColumn::WordOrder, PointColumn::KeptWordOrder, &text, &from))
        return;
    // Covers the shown cell and a kept one alike; the record's word order then stays as it was.
    if (PointRowReader::isUnsetCell(text))
        return;
    int wordOrder = 0;
    if (!VariableVocabulary::parseWordOrder(text, &wordOrder))
        return fault(
            from, PointRowReaderText::tr("“%1”应为“%2”或“%3”。")
                      .arg(text, VariableVocabulary::wordOrderListName(0), VariableVocabulary::wordOrderListName(1)));
    r.setWordOrder(wordOrder);
}

void PointRowReader::readSwitch(PointColumn column, int which, quint8* flag)
{
    const QString text = cell(column);
    // Only a blank cell leaves the flag at its default. "NULL" is not treated as unset here and
    // goes to parseSwitch like any other word.
    if (text.trimmed().isEmpty())
        return;
    bool on = false;
    if (!VariableVocabulary::parseSwitch(S(which), text, &on))
        return fault(column, PointRowReaderText::tr("“%1”应为%2。").arg(text, switchWords(S(which))));
    *flag = on ? 1 : 0;
}

bool PointRowReader::putText(VariableRecord& r, VariableRecord::Text field, PointColumn column, const QString& text)
{
    const QString reason = textFault(text, VariableRules::maxBytes(field));
    if (!reason.isEmpty()) {
        // Emptied, so that a faulty name is not also reported as repeating another row's default.
        r.setTextBytes(field, QByteArray());
        fault(column, reason);
        return false;
    }
    // textFault has already checked the encoding and the length at this point.
    r.setText(field, text, nullptr);
    return true;
}

void PointRowReader::readTexts(VariableRecord& r)
{
    const QString varName = cell(PointColumn::VarName);
    if (varName.isEmpty()) {
        // Cleared so that the default name does not stay in the record in place of the missing
        // one.
        r.setTextBytes(T::VarName, QByteArray());
        fault(PointColumn::VarName, VariableRules::varNameEmptyText());
    } else {
        putText(r, T::VarName, PointColumn::VarName, varName);
    }

    const QString bindName = cell(PointColumn::BindName);
    const auto badChar =
        std::find_if(bindName.cbegin(), bindName.cend(), [](QChar c) { return !VariableRules::isBindNameChar(c); });
    // An empty name has no bad character, so it is stored as empty and is no fault here.
    if (badChar != bindName.cend()) {
        r.setTextBytes(T::BindName, QByteArray());
        fault(PointColumn::BindName,
              PointRowReaderText::tr("“%1”只能含有英文字母和数字，不能含有“%2”。").arg(bindName, QString(*badChar)));
    } else {
        putText(r, T::BindName, PointColumn::BindName, bindName);
    }

    // Without the column the default unit stays; with it, an empty cell clears the unit.
    if (has(PointColumn::Unit))
        putText(r, T::UnitText, PointColumn::Unit, cell(PointColumn::Unit));
}

void PointRowReader::readPeriod(VariableRecord& r)
{
    QString text;
    PointColumn from = PointColumn::Period;
    // With storage on, the cell counts as it stands, even when empty or "NULL". With it off, the
    // period is a hidden value and an unset cell falls back to the kept column.
    if (r.stored) {
        if (!has(PointColumn::Period))
            return;
        text = cell(PointColumn::Period);
    } else if (!hiddenValue(PointColumn::Period, PointColumn::KeptPeriod, &text, &from)) {
        return;
    }
    // The list shows the period with its unit, "5分钟"; the number alone is accepted too.
    if (from == PointColumn::Period && text.endsWith(minutes))
        text.chop(minutes.size());
    // "5分钟" from the Period column arrives here as "5"; a text from the kept column is stored
    // whole.
    putText(r, T::PeriodText, from, text);
}

void PointRowReader::readScaling(VariableRecord& r)
{
    const bool scaled = r.scaled != 0;
    const struct
    {
        T field;
        PointColumn shown;
        PointColumn kept;
    } limits[] = {{T::InMinText, PointColumn::InMin, PointColumn::KeptInMin},
                  {T::InMaxText, PointColumn::InMax, PointColumn::KeptInMax},
                  {T::OutMinText, PointColumn::OutMin, PointColumn::KeptOutMin},
                  {T::OutMaxText, PointColumn::OutMax, PointColumn::KeptOutMax}};
    for (const auto& limit : limits) {
        QString text;
        PointColumn from = limit.shown;
        // With scaling off, hiddenValue fills `text` and `from` as it answers. With scaling on,
        // has() only answers, so the text is fetched in the body and `from` remains the shown
        // column.
        if (scaled ? has(limit.shown) : hiddenValue(limit.shown, limit.kept, &text, &from)) {
            if (scaled)
                text = cell(limit.shown); // while scaling is on, "NULL" is a text like any other
            putText(r, limit.field, from, text);
        }
    }
    // This first read serves the case of scaling on; with scaling off, hiddenValue overwrites it
    // or ends the method.
    QString text = cell(PointColumn::OutType);
    PointColumn from = PointColumn::OutType;
    if (!scaled && !hiddenValue(PointColumn::OutType, PointColumn::KeptOutType, &text, &from))
        return;
    // Unlike the four limits, the output type treats "NULL" as unset even while scaling is on, and
    // outFloat keeps its default.
    if (PointRowReader::isUnsetCell(text))
        return;
    bool isFloat = false;
    if (!VariableVocabulary::parseSwitch(S::OutFloat, text, &isFloat))
        return fault(from, PointRowReaderText::tr("“%1”应为%2。").arg(text, switchWords(S::OutFloat)));
    r.outFloat = isFloat ? 1 : 0;
}

// Spaces around the text do not count, so " NULL " is unset too.
bool PointRowReader::isUnsetCell(const QString& text)
{
    const QString t = text.trimmed();
    return t.isEmpty() || t == null;
}
