#include "ShownWords.h"

#include "project/VariableRow.h"

#include <QCoreApplication>

namespace {

// Only marks the words for lupdate: shown() looks every text up in this context at run time.
[[maybe_unused]] const char* const words[] = {
    // Data types, as the list and the editor dialogs name them.
    QT_TRANSLATE_NOOP("ShownWords", "位变量"),
    QT_TRANSLATE_NOOP("ShownWords", "有符号16位"),
    QT_TRANSLATE_NOOP("ShownWords", "无符号16位"),
    QT_TRANSLATE_NOOP("ShownWords", "有符号32位"),
    QT_TRANSLATE_NOOP("ShownWords", "无符号32位"),
    QT_TRANSLATE_NOOP("ShownWords", "10进制浮点数"),
    QT_TRANSLATE_NOOP("ShownWords", "有符号16位整数"),
    QT_TRANSLATE_NOOP("ShownWords", "无符号16位整数"),
    QT_TRANSLATE_NOOP("ShownWords", "有符号32位整数"),
    QT_TRANSLATE_NOOP("ShownWords", "无符号32位整数"),
    // Word order and decimals.
    QT_TRANSLATE_NOOP("ShownWords", "高位前低位后"),
    QT_TRANSLATE_NOOP("ShownWords", "低位前高位后"),
    QT_TRANSLATE_NOOP("ShownWords", "ABCD/4321/前高后低"),
    QT_TRANSLATE_NOOP("ShownWords", "CDAB/2143/前低后高"),
    QT_TRANSLATE_NOOP("ShownWords", "无小数"),
    QT_TRANSLATE_NOOP("ShownWords", "1位小数"),
    QT_TRANSLATE_NOOP("ShownWords", "2位小数"),
    QT_TRANSLATE_NOOP("ShownWords", "3位小数"),
    QT_TRANSLATE_NOOP("ShownWords", "4位小数"),
    // The switches.
    QT_TRANSLATE_NOOP("ShownWords", "读写"),
    QT_TRANSLATE_NOOP("ShownWords", "只读"),
    QT_TRANSLATE_NOOP("ShownWords", "启用"),
    QT_TRANSLATE_NOOP("ShownWords", "不启用"),
    QT_TRANSLATE_NOOP("ShownWords", "存储"),
    QT_TRANSLATE_NOOP("ShownWords", "不存储"),
    QT_TRANSLATE_NOOP("ShownWords", "浮点数"),
    QT_TRANSLATE_NOOP("ShownWords", "整数"),
    // The cloud protocols.
    QT_TRANSLATE_NOOP("ShownWords", "MQTT协议"),
    QT_TRANSLATE_NOOP("ShownWords", "TCP协议"),
    QT_TRANSLATE_NOOP("ShownWords", "组态云协议"),
    QT_TRANSLATE_NOOP("ShownWords", "HTTP协议"),
    // The list's captions.
    QT_TRANSLATE_NOOP("ShownWords", "站地址"),
    QT_TRANSLATE_NOOP("ShownWords", "本地数据类型"),
    QT_TRANSLATE_NOOP("ShownWords", "变量地址"),
    QT_TRANSLATE_NOOP("ShownWords", "小数位数"),
    QT_TRANSLATE_NOOP("ShownWords", "32位寄存器顺序"),
    QT_TRANSLATE_NOOP("ShownWords", "变量名称"),
    QT_TRANSLATE_NOOP("ShownWords", "对接名称"),
    QT_TRANSLATE_NOOP("ShownWords", "变量单位"),
    QT_TRANSLATE_NOOP("ShownWords", "读写类型"),
    QT_TRANSLATE_NOOP("ShownWords", "启用安全配置"),
    QT_TRANSLATE_NOOP("ShownWords", "存储方式"),
    QT_TRANSLATE_NOOP("ShownWords", "采集周期"),
    QT_TRANSLATE_NOOP("ShownWords", "线性变换"),
    QT_TRANSLATE_NOOP("ShownWords", "输入最小值"),
    QT_TRANSLATE_NOOP("ShownWords", "输入最大值"),
    QT_TRANSLATE_NOOP("ShownWords", "输出最小值"),
    QT_TRANSLATE_NOOP("ShownWords", "输出最大值"),
    QT_TRANSLATE_NOOP("ShownWords", "输出数据类型"),
};

// The core's text for a code it has no word for: "未知(7)".
const QString unknownPrefix = QStringLiteral("未知(");

} // namespace

namespace ShownWords {

QString shown(const QString& word)
{
    if (word.startsWith(unknownPrefix)) {
        const qsizetype close = word.indexOf(QLatin1Char(')'));
        if (close > 0)
            return QCoreApplication::translate("ShownWords", "未知(%1)")
                       .arg(word.mid(unknownPrefix.size(), close - unknownPrefix.size())) +
                   word.mid(close + 1);
    }
    const QByteArray source = word.toUtf8();
    return QCoreApplication::translate("ShownWords", source.constData());
}

QStringList shown(const QStringList& words)
{
    QStringList texts;
    texts.reserve(words.size());
    for (const QString& w : words)
        texts << shown(w);
    return texts;
}

QStringList variableRow(const VariableRecord& record)
{
    QStringList row = fillVariableRow(record);
    // Only the columns of words: names, units and the scaling texts are the user's and shown as typed.
    for (int column : {1, 2, 4, 8, 9, 10, 12, 17})
        row[column] = shown(row.at(column));
    // The period column is the entered minutes followed by the unit.
    constexpr int periodColumn = 11;
    if (record.stored)
        row[periodColumn] = period(record.text(VariableRecord::Text::PeriodText));
    return row;
}

QStringList variableListHeaders()
{
    return shown(::variableListHeaders());
}

QString period(const QString& minutes)
{
    return QCoreApplication::translate("ShownWords", "%1分钟").arg(minutes);
}

} // namespace ShownWords
