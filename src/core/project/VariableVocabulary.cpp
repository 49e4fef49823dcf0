#include "VariableVocabulary.h"

#include "CommSettings.h"

#include <QRegularExpression>

namespace VariableVocabulary {

namespace {

const char* const regTypeNames[] = {"0X", "1X", "3X", "4X"};
const char* const listPrefixes[] = {"0X(M)", "1X(M)", "3X(D)", "4X(D)"};
const char* const dataTypeListNames[] = {"位变量",     "有符号16位", "无符号16位",
                                         "有符号32位", "无符号32位", "10进制浮点数"};
const char* const dataTypeDialogNames[] = {"位变量",         "有符号16位整数", "无符号16位整数",
                                           "有符号32位整数", "无符号32位整数", "10进制浮点数"};
const char* const dataTypeEnglishNames[] = {"bit", "int16", "uint16", "int32", "uint32", "float"};
const char* const wordOrderListNames[] = {"高位前低位后", "低位前高位后"};
const char* const wordOrderDialogNames[] = {"ABCD/4321/前高后低", "CDAB/2143/前低后高"};
const char* const protocolKeys[] = {"mqtt", "tcp", "zty", "http"};

QString unknown(int code)
{
    return QStringLiteral("未知(%1)").arg(code);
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
        if (text.compare(QString::fromUtf8(words[i]), Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

bool found(int index, int* out)
{
    if (index < 0)
        return false;
    *out = index;
    return true;
}

} // namespace

QString regTypeName(int regType)
{
    return regType >= 0 && regType < 4 ? QString::fromLatin1(regTypeNames[regType]) : unknown(regType);
}

QString listAddressPrefix(int regType)
{
    return regType >= 0 && regType < 4 ? QString::fromLatin1(listPrefixes[regType]) : unknown(regType);
}

bool parseRegType(const QString& text, int* regType)
{
    static const QRegularExpression form(QStringLiteral("^\\s*([0134])[xX]\\s*(\\(\\s*[mMdD]\\s*\\))?\\s*$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return false;
    return found(find(regTypeNames, m.captured(1) + QLatin1Char('X')), regType);
}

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

bool parseDataType(const QString& text, int* dataType)
{
    const QString word = text.trimmed();
    for (int index : {find(dataTypeListNames, word), find(dataTypeDialogNames, word), find(dataTypeEnglishNames, word)})
        if (found(index, dataType))
            return true;
    return false;
}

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
    static const char* const parts[] = {"ABCD", "CDAB", "4321", "2143", "前高后低", "前低后高"};
    const int part = find(parts, word);
    return found(part < 0 ? -1 : part % 2, wordOrder);
}

QStringList decimalsDialogItems()
{
    return {QStringLiteral("无小数"), QStringLiteral("1位小数"), QStringLiteral("2位小数"), QStringLiteral("3位小数"),
            QStringLiteral("4位小数")};
}

namespace {

struct SwitchWords
{
    const char* on;
    const char* off;
};

const SwitchWords& switchWords(Switch which)
{
    static const SwitchWords words[] = {
        {"读写", "只读"}, {"启用", "不启用"}, {"存储", "不存储"}, {"启用", "不启用"}, {"浮点数", "整数"},
    };
    return words[int(which)];
}

} // namespace

QString switchListName(Switch which, bool on)
{
    const SwitchWords& words = switchWords(which);
    return QString::fromUtf8(on ? words.on : words.off);
}

bool parseSwitch(Switch which, const QString& text, bool* on)
{
    const QString word = text.trimmed();
    const SwitchWords& words = switchWords(which);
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

QString protocolKey(int protocol)
{
    return protocol >= 0 && protocol < 4 ? QString::fromLatin1(protocolKeys[protocol]) : QString::number(protocol);
}

bool parseProtocol(const QString& text, int* protocol)
{
    const QString word = text.trimmed();
    if (found(find(protocolKeys, word), protocol))
        return true;
    for (int p = 0; p < CommSettings::ProtocolCount; ++p) {
        if (word.compare(CommSettings::protocolName(p), Qt::CaseInsensitive) == 0)
            return found(p, protocol);
    }
    return false;
}

bool parseHttpMethod(const QString& text, int* method)
{
    static const char* const methods[] = {"get", "post"};
    return found(find(methods, text.trimmed()), method);
}

} // namespace VariableVocabulary
