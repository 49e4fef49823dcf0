// SPDX-License-Identifier: MIT
#include "VariableCommand.h"

namespace {

struct RegisterCommand
{
    const char* prefix;
    const char* functionCode;
    bool isBit;
};

constexpr RegisterCommand commands[] = {
    {"AT+SET0X@", "1", true},
    {"AT+SET1X@", "2", true},
    {"AT+SET3X@", "4", false},
    {"AT+SET4X@", "3", false},
};

} // namespace

bool isKnownRegType(int regType)
{
    return regType >= 0 && regType < 4;
}

QByteArray buildVariableCommand(const VariableRecord& record)
{
    if (!isKnownRegType(record.regType()))
        return QByteArray();
    const RegisterCommand& k = commands[record.regType()];
    const QByteArray bindName = record.textBytes(VariableRecord::Text::BindName);
    QByteArray c = k.prefix;
    c += QByteArray::number(record.station()) + ',' + k.functionCode + ',' + QByteArray::number(record.address());
    if (k.isBit)
        return c + ",1,0," + bindName + "\r\n";
    // A word record of data type 0 (only a file can hold one) sends -1, as the unit has always received it.
    c += ",1," + QByteArray::number(record.dataType() - 1) + ',' + bindName + ',';
    c += QByteArray::number(record.wordOrder()) + ',' + QByteArray::number(record.decimals()) + "\r\n";
    return c;
}
