#include "VariableRow.h"

namespace {

QString dataTypeText(int dataType)
{
    static const char* const names[] = {"位变量", "有符号16位", "无符号16位", "有符号32位", "无符号32位", "10进制浮点数"};
    // Only a damaged file holds 6 or 7: show the raw code rather than guess a type.
    return dataType < 6 ? QString::fromUtf8(names[dataType]) : QStringLiteral("未知(%1)").arg(dataType);
}

QString addressText(int regType, int address)
{
    static const char* const prefixes[] = {"0X(M)", "1X(M)", "3X(D)", "4X(D)"};
    const QString prefix =
        regType < 4 ? QString::fromLatin1(prefixes[regType]) : QStringLiteral("未知(%1)").arg(regType);
    return prefix + QString::number(address);
}

QString flag(quint8 value, const char* on, const char* off) { return QString::fromUtf8(value ? on : off); }

} // namespace

QStringList FillVariableRow(const VariableRecord& r)
{
    using T = VariableRecord::Text;
    const bool scaled = r.scaled != 0;
    const QString null = QStringLiteral("NULL");
    QStringList row;
    row.reserve(18);
    row << QString::number(r.station());
    row << dataTypeText(r.dataType());
    row << addressText(r.regType(), r.address());
    row << QString::number(r.decimals());
    row << (r.dataType() < 3 ? null : flag(quint8(r.wordOrder()), "低位前高位后", "高位前低位后"));
    row << r.text(T::VarName);
    row << r.text(T::BindName);
    row << r.text(T::UnitText);
    row << flag(r.writable, "读写", "只读");
    row << flag(r.secure, "启用", "不启用");
    row << flag(r.stored, "存储", "不存储");
    row << (r.stored ? r.text(T::PeriodText) + QStringLiteral("分钟") : QString());
    row << flag(r.scaled, "启用", "不启用");
    row << (scaled ? r.text(T::InMinText) : null);
    row << (scaled ? r.text(T::InMaxText) : null);
    row << (scaled ? r.text(T::OutMinText) : null);
    row << (scaled ? r.text(T::OutMaxText) : null);
    row << (scaled ? flag(r.outFloat, "浮点数", "整数") : null);
    return row;
}

const QStringList& VariableListHeaders()
{
    static const QStringList headers = {
        QStringLiteral("站地址"),     QStringLiteral("本地数据类型"), QStringLiteral("变量地址"),
        QStringLiteral("小数位数"),   QStringLiteral("32位寄存器顺序"), QStringLiteral("变量名称"),
        QStringLiteral("对接名称"),   QStringLiteral("变量单位"),     QStringLiteral("读写类型"),
        QStringLiteral("启用安全配置"), QStringLiteral("存储方式"),     QStringLiteral("采集周期"),
        QStringLiteral("线性变换"),   QStringLiteral("输入最小值"),   QStringLiteral("输入最大值"),
        QStringLiteral("输出最小值"), QStringLiteral("输出最大值"),   QStringLiteral("输出数据类型"),
    };
    return headers;
}
