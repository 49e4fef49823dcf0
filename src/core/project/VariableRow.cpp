// SPDX-License-Identifier: MIT
#include "VariableRow.h"

#include "VariableVocabulary.h"

#include <QCoreApplication>

namespace {

// Turns a variable record into the 18 texts of a list row, in two forms: fillVariableRow and
// variableListHeaders give the untranslated words, and the shown functions give the translated
// ones. The shown row starts as the filled row and has single cells replaced by column number.
// Adding or moving a column therefore means changing the row, headerWords and those numbers
// together.
QString flag(VariableVocabulary::Switch which, quint8 value)
{
    return VariableVocabulary::switchListName(which, value != 0);
}

} // namespace

// Cells are appended in column order, so the place of a statement is its column number. A cell
// that does not apply still gets a text, since leaving it out would shift all later columns.
QStringList fillVariableRow(const VariableRecord& r)
{
    using T = VariableRecord::Text;
    using S = VariableVocabulary::Switch;
    const bool scaled = r.scaled != 0;
    const QString null = QStringLiteral("NULL");
    QStringList row;
    row.reserve(18);
    row << QString::number(r.station());
    // Only a damaged file holds a data type above 5 or a register type above 3: the raw code is shown
    // rather than a guessed type.
    row << VariableVocabulary::dataTypeListName(r.dataType());
    row << VariableVocabulary::listAddressPrefix(r.regType()) + QString::number(r.address());
    row << QString::number(r.decimals());
    // Data types 0 to 2 have no word order to show; 3 and above do, the same limit as in
    // VariableRules::showsWordOrder.
    row << (r.dataType() < 3 ? null : VariableVocabulary::wordOrderListName(r.wordOrder()));
    row << r.text(T::VarName);
    row << r.text(T::BindName);
    row << r.text(T::UnitText);
    row << flag(S::Writable, r.writable);
    row << flag(S::Secure, r.secure);
    row << flag(S::Stored, r.stored);
    // A variable that is not stored gets an empty cell here, not NULL. The period's unit is joined
    // on untranslated.
    row << (r.stored ? r.text(T::PeriodText) + QStringLiteral("分钟") : QString());
    row << flag(S::Scaled, r.scaled);
    // The minimum comes before the maximum to match the captions, although the record holds them
    // the other way round.
    row << (scaled ? r.text(T::InMinText) : null);
    row << (scaled ? r.text(T::InMaxText) : null);
    row << (scaled ? r.text(T::OutMinText) : null);
    row << (scaled ? r.text(T::OutMaxText) : null);
    row << (scaled ? flag(S::OutFloat, r.outFloat) : null);
    return row;
}

namespace {

// The list's column titles, which the point table also writes as its header row.
const char* const headerWords[] = {
    QT_TRANSLATE_NOOP("VariableRow", "站地址"),         QT_TRANSLATE_NOOP("VariableRow", "本地数据类型"),
    QT_TRANSLATE_NOOP("VariableRow", "变量地址"),       QT_TRANSLATE_NOOP("VariableRow", "小数位数"),
    QT_TRANSLATE_NOOP("VariableRow", "32位寄存器顺序"), QT_TRANSLATE_NOOP("VariableRow", "变量名称"),
    QT_TRANSLATE_NOOP("VariableRow", "对接名称"),       QT_TRANSLATE_NOOP("VariableRow", "变量单位"),
    QT_TRANSLATE_NOOP("VariableRow", "读写类型"),       QT_TRANSLATE_NOOP("VariableRow", "启用安全配置"),
    QT_TRANSLATE_NOOP("VariableRow", "存储方式"),       QT_TRANSLATE_NOOP("VariableRow", "采集周期"),
    QT_TRANSLATE_NOOP("VariableRow", "线性变换"),       QT_TRANSLATE_NOOP("VariableRow", "输入最小值"),
    QT_TRANSLATE_NOOP("VariableRow", "输入最大值"),     QT_TRANSLATE_NOOP("VariableRow", "输出最小值"),
    QT_TRANSLATE_NOOP("VariableRow", "输出最大值"),     QT_TRANSLATE_NOOP("VariableRow", "输出数据类型"),
};

} // namespace

// Built on the first call and then shared; no translation takes part, so a change of language
// cannot make it stale.
const QStringList& variableListHeaders()
{
    static const QStringList headers = [] {
        QStringList list;
        for (const char* word : headerWords)
            list << QString::fromUtf8(word);
        return list;
    }();
    return headers;
}

// Built anew on each call, unlike variableListHeaders, so the captions follow the translation in
// use at that moment.
QStringList shownVariableListHeaders()
{
    QStringList list;
    for (const char* word : headerWords)
        list << QCoreApplication::translate("VariableRow", word);
    return list;
}

QStringList shownVariableRow(const VariableRecord& r)
{
    // The columns that hold the vocabulary's words; the others hold numbers and the user's texts.
    static constexpr int vocabularyColumns[] = {1, 4, 8, 9, 10, 12, 17};
    QStringList row = fillVariableRow(r);
    for (const int column : vocabularyColumns)
        row[column] = VariableVocabulary::shown(row.at(column));
    // The period cell joins the user's text with a word, so it cannot be looked up as one
    // vocabulary word; it is made again from the record. Without storage it stays empty.
    if (r.stored)
        row[11] = shownPeriod(r.text(VariableRecord::Text::PeriodText));
    return row;
}

QString shownPeriod(const QString& minutes)
{
    return QCoreApplication::translate("VariableRow", "%1分钟").arg(minutes);
}
