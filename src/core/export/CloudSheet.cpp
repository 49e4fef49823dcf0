// SPDX-License-Identifier: MIT
#include "CloudSheet.h"

namespace {

// Lays a variable table out as rows of text under a fixed header. build() takes one row per
// variable from cloudVariableRow() and, on request, adds the rows that cloudSystemRow() makes from
// systemVariables. Cells belong to their columns by position alone, so the header and both row
// functions must keep the same order and the same 15 entries.
QString flag(quint8 value, const char* on, const char* off)
{
    return QString::fromUtf8(value ? on : off);
}

struct SystemVariable
{
    const char* name;
    const char* bindName;
    const char* dataType;
    const char* access;
};

// Fixed by the unit's firmware; the platform binds them by these names.
constexpr SystemVariable systemVariables[CloudSheet::SystemRowCount] = {
    {"模组重启开关", "reboot", "布尔", "可读可写"},
    {"iccid号码", "iccid", "长整数", "只读"},
    {"iccid号码前10位", "iccid1", "整数", "只读"},
    {"iccid号码后10位", "iccid2", "整数", "只读"},
    {"4G信号强度", "ltecsq", "整数", "只读"},
    {"经度", "lng", "浮点数", "只读"},
    {"纬度", "lat", "浮点数", "只读"},
    {"远程ID", "remoteid", "长整数", "只读"},
    {"远程密码", "remotepw", "长整数", "只读"},
};

} // namespace

const QStringList& cloudSheetHeader()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const QStringList header = {
        QStringLiteral("变量ID"),       QStringLiteral("变量名称"),   QStringLiteral("对接名称"),
        QStringLiteral("数据类型"),     QStringLiteral("存储方式"),   QStringLiteral("采集周期"),
        QStringLiteral("启用安全配置"), QStringLiteral("读写类型"),   QStringLiteral("变量单位"),
        QStringLiteral("启用线性换算"), QStringLiteral("输入最小值"), QStringLiteral("输入最大值"),
        QStringLiteral("输出最小值"),   QStringLiteral("输出最大值"), QStringLiteral("输出数据类型"),
    };
    return header;
}

QString cloudDataType(const VariableRecord& record)
{
    // Comes before the type because decimals override it: an integer type 2 with one decimal place
    // is listed as 浮点数.
    if (record.decimals() != 0)
        return QStringLiteral("浮点数");
    const int type = record.dataType();
    if (type == 0)
        return QStringLiteral("布尔");
    // 0 has already returned, so this covers 1 to 4.
    if (type <= 4)
        return QStringLiteral("整数");
    if (type == 5)
        return QStringLiteral("浮点数");
    // Only a damaged project file holds 6 or 7. Show the raw code, as the variable list does, so the
    // platform's import points at the bad row instead of guessing a type.
    return QStringLiteral("未知(%1)").arg(type);
}

QStringList cloudVariableRow(int id, const VariableRecord& r)
{
    using T = VariableRecord::Text;
    // Decides the last five cells. Without scaling they are still appended, as empty texts, so
    // that the row keeps its full length.
    const bool scaled = r.scaled != 0;
    QStringList row;
    row.reserve(CloudSheet::ColumnCount);
    row << QString::number(id);
    row << r.text(T::VarName);
    row << r.text(T::BindName);
    row << cloudDataType(r);
    row << flag(r.stored, "存储", "不存储");
    // The period means something only for a stored variable: a PeriodText of "5" gives "5分钟", and
    // an unstored variable gets an empty cell whatever its record holds.
    row << (r.stored ? r.text(T::PeriodText) + QStringLiteral("分钟") : QString());
    row << flag(r.secure, "启用", "不启用");
    row << flag(r.writable, "可读可写", "只读");
    row << r.text(T::UnitText);
    row << flag(r.scaled, "启用", "不启用");
    row << (scaled ? r.text(T::InMinText) : QString());
    row << (scaled ? r.text(T::InMaxText) : QString());
    row << (scaled ? r.text(T::OutMinText) : QString());
    row << (scaled ? r.text(T::OutMaxText) : QString());
    row << (scaled ? flag(r.outFloat, "浮点数", "整数") : QString());
    return row;
}

QStringList cloudSystemRow(int i, int id)
{
    // i is not checked here, so the caller must keep it from 0 to SystemRowCount - 1.
    const SystemVariable& v = systemVariables[i];
    const QString empty;
    // System variables are never stored, secured or scaled in the sheet, so the period, the unit
    // and the five scaling cells stay empty.
    return {QString::number(id),
            QString::fromUtf8(v.name),
            QString::fromUtf8(v.bindName),
            QString::fromUtf8(v.dataType),
            QStringLiteral("不存储"),
            empty,
            QStringLiteral("不启用"),
            QString::fromUtf8(v.access),
            empty,
            QStringLiteral("不启用"),
            empty,
            empty,
            empty,
            empty,
            empty};
}

CloudSheet CloudSheet::build(const VariableTable& table, bool systemVariables)
{
    CloudSheet sheet;
    sheet.header = cloudSheetHeader();
    // Also the first free ID, since the variables take 0 to count - 1. With 3 variables the system
    // rows get IDs 3 to 11 and the sheet has 12 rows; with none they start at 0.
    const int count = table.variableCount();
    sheet.rows.reserve(count + (systemVariables ? SystemRowCount : 0));
    for (int k = 0; k < count; ++k)
        sheet.rows.append(cloudVariableRow(k, table.slot(k)));
    if (systemVariables) {
        for (int i = 0; i < SystemRowCount; ++i)
            sheet.rows.append(cloudSystemRow(i, count + i));
    }
    return sheet;
}
