#include "VariableRow.h"

#include "VariableVocabulary.h"

namespace {

QString flag(VariableVocabulary::Switch which, quint8 value)
{
    return VariableVocabulary::switchListName(which, value != 0);
}

} // namespace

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
    row << (r.dataType() < 3 ? null : VariableVocabulary::wordOrderListName(r.wordOrder()));
    row << r.text(T::VarName);
    row << r.text(T::BindName);
    row << r.text(T::UnitText);
    row << flag(S::Writable, r.writable);
    row << flag(S::Secure, r.secure);
    row << flag(S::Stored, r.stored);
    row << (r.stored ? r.text(T::PeriodText) + QStringLiteral("分钟") : QString());
    row << flag(S::Scaled, r.scaled);
    row << (scaled ? r.text(T::InMinText) : null);
    row << (scaled ? r.text(T::InMaxText) : null);
    row << (scaled ? r.text(T::OutMinText) : null);
    row << (scaled ? r.text(T::OutMaxText) : null);
    row << (scaled ? flag(S::OutFloat, r.outFloat) : null);
    return row;
}

const QStringList& variableListHeaders()
{
    static const QStringList headers = {
        QStringLiteral("站地址"),       QStringLiteral("本地数据类型"),   QStringLiteral("变量地址"),
        QStringLiteral("小数位数"),     QStringLiteral("32位寄存器顺序"), QStringLiteral("变量名称"),
        QStringLiteral("对接名称"),     QStringLiteral("变量单位"),       QStringLiteral("读写类型"),
        QStringLiteral("启用安全配置"), QStringLiteral("存储方式"),       QStringLiteral("采集周期"),
        QStringLiteral("线性变换"),     QStringLiteral("输入最小值"),     QStringLiteral("输入最大值"),
        QStringLiteral("输出最小值"),   QStringLiteral("输出最大值"),     QStringLiteral("输出数据类型"),
    };
    return headers;
}
