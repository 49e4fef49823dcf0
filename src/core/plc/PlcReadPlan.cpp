// SPDX-License-Identifier: MIT
#include "PlcReadPlan.h"

#include "PlcValue.h"

#include "protocol/DownloadChecks.h"

#include <QCoreApplication>

#include <algorithm>

namespace PlcReadPlan {

// Turns the variable table into Modbus read requests, each with the slots its reply serves. single
// builds the request for one variable and oneByOne repeats it for each slot, while blocks sorts
// the slots and widens the latest request as long as the next variable touches it. None of them
// checks the read function, which is 0 for an unknown register type, so a caller has to ask
// unreadable first.
PlcRead single(const VariableTable& table, int slot)
{
    const VariableRecord& r = table.slot(slot);
    return PlcRead{ModbusRequest::read(r.station(), PlcValue::readFunction(r), r.address(), PlcValue::registerCount(r)),
                   {slot}};
}

QList<PlcRead> oneByOne(const VariableTable& table)
{
    QList<PlcRead> reads;
    for (int slot = 0; slot < table.variableCount(); ++slot)
        reads.append(single(table, slot));
    return reads;
}

QList<PlcRead> blocks(const VariableTable& table)
{
    QList<int> order;
    for (int slot = 0; slot < table.variableCount(); ++slot)
        order.append(slot);
    // Sorting brings together what can share a request. The slot comes last in the key so that
    // variables at the same address keep a fixed order.
    const auto key = [&](int slot) {
        const VariableRecord& r = table.slot(slot);
        return std::make_tuple(r.station(), PlcValue::readFunction(r), int(r.address()), slot);
    };
    std::sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
    QList<PlcRead> reads;
    int end = 0; // one past the last register of the block being built
    for (int slot : order) {
        const VariableRecord& r = table.slot(slot);
        const quint8 function = PlcValue::readFunction(r);
        const int start = r.address();
        const int stop = start + PlcValue::registerCount(r);
        const int most =
            ModbusFunction::readsBits(function) ? ModbusFunction::MaxReadBits : ModbusFunction::MaxReadRegisters;
        if (!reads.isEmpty()) {
            PlcRead& last = reads.last();
            const bool same = last.request.station == r.station() && last.request.function == function;
            // A float at 100 ends at 102, so a 16-bit variable at 102 joins it and the count
            // becomes 3; one at 104 lies past the new end, 103, and opens a request of its own.
            // The maximum matters when a variable lies inside the block, since its own stop must
            // not shorten it.
            if (same && start <= end && std::max(end, stop) - last.request.address <= most) {
                end = std::max(end, stop);
                last.request.count = quint16(end - last.request.address);
                last.variables.append(slot);
                continue;
            }
        }
        reads.append(single(table, slot));
        end = stop;
    }
    return reads;
}

QString unreadable(const VariableTable& table)
{
    for (int slot = 0; slot < table.variableCount(); ++slot) {
        const VariableRecord& r = table.slot(slot);
        if (PlcValue::readFunction(r) == 0)
            return QCoreApplication::translate("PlcReadPlan", "%1的寄存器类型无效（%2），无法读取，请修改该变量。")
                .arg(describeVariable(slot, r), QString::number(r.regType()));
    }
    return QString();
}

} // namespace PlcReadPlan
