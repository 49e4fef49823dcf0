#include "VariableTable.h"

#include <QtGlobal>

VariableRecord& VariableTable::SlotForNew()
{
    Q_ASSERT(!isFull());
    return slots_.at(variableCount_);
}

bool VariableTable::CommitNew()
{
    if (isFull())
        return false;
    ++variableCount_;
    return true;
}

void VariableTable::RemoveRecord(int index)
{
    if (index < 0 || index >= variableCount_)
        return;
    --variableCount_;
    for (int j = index; j < variableCount_; ++j)
        slots_[std::size_t(j)] = slots_[std::size_t(j) + 1];
}

bool VariableTable::insertRecord(int index, const VariableRecord& record)
{
    if (isFull() || index < 0 || index > variableCount_)
        return false;
    for (int j = variableCount_; j > index; --j)
        slots_[std::size_t(j)] = slots_[std::size_t(j) - 1];
    slots_[std::size_t(index)] = record;
    ++variableCount_;
    return true;
}

int VariableTable::FindVarName(const QByteArray& name, int skip) const
{
    for (int i = 0; i < variableCount_; ++i) {
        if (i != skip && slots_[std::size_t(i)].textBytes(VariableRecord::Text::VarName) == name)
            return i;
    }
    return -1;
}

void VariableTable::setVariableCount(int count)
{
    Q_ASSERT(count >= 0 && count <= Capacity);
    variableCount_ = quint16(qBound(0, count, Capacity));
}
