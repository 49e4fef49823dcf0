// SPDX-License-Identifier: MIT
#include "VariableVocabulary.h"

#include "CommSettings.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace VariableVocabulary {

namespace {

// The index is the code kept in the record, not the digit in the name: "3X" is 2 and "4X" is 3.
const char* const regTypeNames[] = {"0X", "1X", "3X", "4X"};
const char* const listPrefixes[] = {"0X(M)", "1X(M)", "3X(D)", "4X(D)"};
// The index is the data type code, 0 for bit to 5 for float, and the two tables after it must keep
// the same order. The macro only marks the words; they stay in the source language until shown()
// translates them.
const char* const dataTypeListNames[] = {
    QT_TRANSLATE_NOOP("VariableVocabulary", "位变量"),     QT_TRANSLATE_NOOP("VariableVocabulary", "有符号16位"),
    QT_TRANSLATE_NOOP("VariableVocabulary", "无符号16位"), QT_TRANSLATE_NOOP("VariableVocabulary", "有符号32位"),
    QT_TRANSLATE_NOOP("VariableVocabulary", "无符号32位"), QT_TRANSLATE_NOOP("VariableVocabulary", "10进制浮点数")};
const char* const dataTypeDialogNames[] = {QT_TRANSLATE_NOOP("VariableVocabulary", "位变量"),
                                           QT_TRANSLATE_NOOP("VariableVocabulary", "有符号16位整数"),
                                           QT_TRANSLATE_NOOP("VariableVocabulary", "无符号16位整数"),
                                           QT_TRANSLATE_NOOP("VariableVocabulary", "有符号32位整数"),
                                           QT_TRANSLATE_NOOP("VariableVocabulary", "无符号32位整数"),
                                           QT_TRANSLATE_NOOP("VariableVocabulary", "10进制浮点数")};
const char* const dataTypeEnglishNames[] = {"bit", "int16", "uint16", "int32", "uint32", "float"};
// Index 0 is high word first, 1 low word first, matching the record's single word order bit.
const char* const wordOrderListNames[] = {QT_TRANSLATE_NOOP("VariableVocabulary", "高位前低位后"),
                                          QT_TRANSLATE_NOOP("VariableVocabulary", "低位前高位后")};
const char* const wordOrderDialogNames[] = {QT_TRANSLATE_NOOP("VariableVocabulary", "ABCD/4321/前高后低"),
                                            QT_TRANSLATE_NOOP("VariableVocabulary", "CDAB/2143/前低后高")};

// Shared by unknown(), which fills in the code, and shown(), which translates the pattern before
// filling it in.
const char* const unknownWord = QT_TRANSLATE_NOOP("VariableVocabulary", "未知(%1)");

// The result is deliberately untranslated, because shown() recognises it by its source form.
QString unknown(int code)
{
    return QString::fromUtf8(unknownWord).arg(code);
}

template <std::size_t N> QStringList texts(const char* const (&words)[N])
{
    QStringList list;
    for (const char* w : words)
        list << QString::fromUtf8(w);
    return list;
}

// The index of `text` among `words` (any case for ASCII letters), or -1.
template <std::size_t N> int find(const char* const (&words)[N], const QString& text)
{
    for (std::size_t i = 0; i < N; ++i) {
        // The first match wins, so a word's position in its table decides the code.
        if (text.compare(QString::fromUtf8(words[i]), Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

// Turns the -1 of a failed search into false and leaves *out untouched then, which gives the
// parsers below the same behaviour on a refusal.
bool found(int index, int* out)
{
    if (index < 0)
        return false;
    *out = index;
    return true;
}

} // namespace

// The record keeps the type in three bits, so 4 to 7 can occur; 7 gives "未知(7)" instead of reading
// past the table.
QString regTypeName(int regType)
{
    return regType >= 0 && regType < 4 ? QString::fromLatin1(regTypeNames[regType]) : unknown(regType);
}

QString listAddressPrefix(int regType)
{
    return regType >= 0 && regType < 4 ? QString::fromLatin1(listPrefixes[regType]) : unknown(regType);
}

// Accepts the short name and the list prefix, with blanks and in either case. " 4x (D) " captures
// "4", becomes "4X" and gives 3; the bracketed letter is optional and dropped.
bool parseRegType(const QString& text, int* regType)
{
    // Only the digits 0, 1, 3 and 4 match, so the search that follows finds every captured one.
    static const QRegularExpression form(QStringLiteral("^\\s*([0134])[xX]\\s*(\\(\\s*[mMdD]\\s*\\))?\\s*$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return false;
    return found(find(regTypeNames, m.captured(1) + QLatin1Char('X')), regType);
}

// Codes 6 and 7 fit the record's three bits but have no name, so they show as unknown.
QString dataTypeListName(int dataType)
{
    return dataType >= 0 && dataType < 6 ? QString::fromUtf8(dataTypeListNames[dataType]) : unknown(dataType);
}

QStringList dataTypeDialogItems()
{
    return texts(dataTypeDialogNames);
}

QString dataTypeEnglishName(int dataType)
{
    return dataType >= 0 && dataType < 6 ? QString::fromLatin1(dataTypeEnglishNames[dataType]) : unknown(dataType);
}

// Takes the list, dialog and English names alike: "有符号16位", "有符号16位整数" and "INT16" all give 1.
// Digits alone are refused.
bool parseDataType(const QString& text, int* dataType)
{
    const QString word = text.trimmed();
    // The order of the tables does not matter: a word found in two of them, such as "位变量", has the
    // same index in both.
    for (int index : {find(dataTypeListNames, word), find(dataTypeDialogNames, word), find(dataTypeEnglishNames, word)})
        if (found(index, dataType))
            return true;
    return false;
}

// The mask keeps the index inside the two-word table whatever number is passed.
QString wordOrderListName(int wordOrder)
{
    return QString::fromUtf8(wordOrderListNames[wordOrder & 1]);
}

QStringList wordOrderDialogItems()
{
    return texts(wordOrderDialogNames);
}

bool parseWordOrder(const QString& text, int* wordOrder)
{
    const QString word = text.trimmed();
    if (found(find(wordOrderListNames, word), wordOrder) || found(find(wordOrderDialogNames, word), wordOrder))
        return true;
    // The words come in pairs, high word first before low word first, so the remainder by 2 is the
    // code: "2143" is at 3 and gives 1. A new pair must keep this order.
    static const char* const parts[] = {"ABCD", "CDAB", "4321", "2143", "前高后低", "前低后高"};
    const int part = find(parts, word);
    // A miss is passed on as -1, so found() refuses it.
    return found(part < 0 ? -1 : part % 2, wordOrder);
}

// The item's index is the number of decimals, 0 to 4.
QStringList decimalsDialogItems()
{
    static const char* const items[] = {
        QT_TRANSLATE_NOOP("VariableVocabulary", "无小数"), QT_TRANSLATE_NOOP("VariableVocabulary", "1位小数"),
        QT_TRANSLATE_NOOP("VariableVocabulary", "2位小数"), QT_TRANSLATE_NOOP("VariableVocabulary", "3位小数"),
        QT_TRANSLATE_NOOP("VariableVocabulary", "4位小数")};
    return texts(items);
}

namespace {

struct SwitchWords
{
    const char* on;
    const char* off;
};

// The rows are picked by the numeric value of Switch without a range check, so they must follow
// the order of its enumerators, one row for each.
const SwitchWords& switchWords(Switch which)
{
    static const SwitchWords words[] = {
        {QT_TRANSLATE_NOOP("VariableVocabulary", "读写"), QT_TRANSLATE_NOOP("VariableVocabulary", "只读")},
        {QT_TRANSLATE_NOOP("VariableVocabulary", "启用"), QT_TRANSLATE_NOOP("VariableVocabulary", "不启用")},
        {QT_TRANSLATE_NOOP("VariableVocabulary", "存储"), QT_TRANSLATE_NOOP("VariableVocabulary", "不存储")},
        {QT_TRANSLATE_NOOP("VariableVocabulary", "启用"), QT_TRANSLATE_NOOP("VariableVocabulary", "不启用")},
        {QT_TRANSLATE_NOOP("VariableVocabulary", "浮点数"), QT_TRANSLATE_NOOP("VariableVocabulary", "整数")},
    };
    return words[int(which)];
}

} // namespace

QString switchListName(Switch which, bool on)
{
    const SwitchWords& words = switchWords(which);
    return QString::fromUtf8(on ? words.on : words.off);
}

// The words depend on the switch: "启用" is refused for Writable, which takes "读写" or "只读". On a
// refusal *on is untouched.
bool parseSwitch(Switch which, const QString& text, bool* on)
{
    const QString word = text.trimmed();
    const SwitchWords& words = switchWords(which);
    // "可读可写" is a second word for on, accepted for Writable only.
    if (word == QString::fromUtf8(words.on) || (which == Switch::Writable && word == QStringLiteral("可读可写"))) {
        *on = true;
        return true;
    }
    if (word == QString::fromUtf8(words.off)) {
        *on = false;
        return true;
    }
    return false;
}

// A protocol without a key is given as its decimal number, so the result is not empty.
QString protocolKey(int protocol)
{
    const QString key = CommSettings::protocolKey(protocol);
    return key.isEmpty() ? QString::number(protocol) : key;
}

// All keys are tried before any display name, so a word that is one protocol's key is not taken as
// another's name.
bool parseProtocol(const QString& text, int* protocol)
{
    const QString word = text.trimmed();
    for (int p = 0; p < CommSettings::ProtocolCount; ++p) {
        if (word.compare(CommSettings::protocolKey(p), Qt::CaseInsensitive) == 0)
            return found(p, protocol);
    }
    for (int p = 0; p < CommSettings::ProtocolCount; ++p) {
        if (word.compare(CommSettings::protocolName(p), Qt::CaseInsensitive) == 0)
            return found(p, protocol);
    }
    return false;
}

// The index is the method code: 0 for get, 1 for post, in any case.
bool parseHttpMethod(const QString& text, int* method)
{
    static const char* const methods[] = {"get", "post"};
    return found(find(methods, text.trimmed()), method);
}

// Qt returns the source text when the catalogue has no entry, so a user's own text normally passes
// through unchanged.
QString shown(const QString& word)
{
    // "未知(7)" holds its code; the rest are words of the tables above, or text of the user's.
    static const QRegularExpression unknownCode(QStringLiteral("^未知\\((\\d+)\\)$"));
    // The catalogue holds the pattern with %1, not one entry per code, so the code is cut out, the
    // pattern translated and the code put back.
    if (const QRegularExpressionMatch m = unknownCode.match(word); m.hasMatch())
        return QCoreApplication::translate("VariableVocabulary", unknownWord).arg(m.captured(1));
    return QCoreApplication::translate("VariableVocabulary", word.toUtf8().constData());
}

// Keeps the number and order of the words, so list positions still match their codes or columns.
QStringList shown(const QStringList& words)
{
    QStringList texts;
    texts.reserve(words.size());
    for (const QString& word : words)
        texts << shown(word);
    return texts;
}

} // namespace VariableVocabulary
