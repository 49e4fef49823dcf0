// SPDX-License-Identifier: MIT
#include "VariableRules.h"
#include <QCoreApplication>

namespace {

// The context of this file's texts in the translation catalogue.
struct VariableRulesText
{
    Q_DECLARE_TR_FUNCTIONS(VariableRules)
};

} // namespace

namespace VariableRules {

// The switch names every field and has no default, so a compiler can warn about a field added
// later. The four scaling texts share the return at the end.
int maxBytes(VariableRecord::Text field)
{
    using T = VariableRecord::Text;
    switch (field) {
    case T::BindName:
        return BindNameBytes;
    case T::VarName:
        return VarNameBytes;
    case T::UnitText:
        return UnitBytes;
    case T::PeriodText:
        return PeriodBytes;
    case T::InMaxText:
    case T::InMinText:
    case T::OutMaxText:
    case T::OutMinText:
        break;
    }
    return ScalingBytes;
}

// Only ASCII letters and digits pass; QChar::isLetterOrNumber would also accept Chinese
// characters.
bool isBindNameChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

bool hasDataTypeChoice(int regType)
{
    return regType == 2 || regType == 3;
}

// The result is one that isDataTypeAllowed accepts: register type 3 gives 1, register type 0 gives
// 0.
int dataTypeForRegType(int regType)
{
    return hasDataTypeChoice(regType) ? 1 : 0;
}

// The two groups share no data type: 0 is refused for register types 2 and 3 and is the only one
// for the rest. Moving a variable between the groups therefore needs a new data type as well.
bool isDataTypeAllowed(int regType, int dataType)
{
    if (hasDataTypeChoice(regType))
        return dataType >= 1 && dataType <= FloatDataType;
    return dataType == 0;
}

bool showsDecimals(int dataType)
{
    return dataType != 0;
}

bool showsWordOrder(int dataType)
{
    return dataType > 2;
}

QString addressTooLargeText()
{
    return VariableRulesText::tr("变量地址超过范围，请修改！");
}
QString addressErrorCaption()
{
    return VariableRulesText::tr("变量地址错误！");
}
QString stationOutOfRangeText()
{
    return VariableRulesText::tr("站地址超过范围（%1-%2），请修改！").arg(0).arg(MaxStation);
}
QString stationErrorCaption()
{
    return VariableRulesText::tr("站地址错误！");
}
QString varNameEmptyText()
{
    return VariableRulesText::tr("变量名称不允许为空，请修改！");
}
QString varNameTakenText()
{
    return VariableRulesText::tr("变量名称已经存在，请修改！");
}
QString varNameErrorCaption()
{
    return VariableRulesText::tr("变量名称错误！");
}

VariableRecord newDialogDefaults()
{
    using T = VariableRecord::Text;
    // Zero-filling sets all that is not named below: address, register type and data type 0, which
    // are allowed together, and every flag off.
    VariableRecord r{};
    r.setStation(1);
    r.setTextBytes(T::BindName, "D");
    r.setTextBytes(T::VarName, "D");
    r.setTextBytes(T::PeriodText, "5");
    // The scaling limits are filled although scaling starts off, so they are not empty when it is
    // turned on.
    for (T t : {T::InMinText, T::InMaxText, T::OutMinText, T::OutMaxText})
        r.setTextBytes(t, "0");
    return r;
}

} // namespace VariableRules
