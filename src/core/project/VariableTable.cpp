// SPDX-License-Identifier: MIT
#include "VariableTable.h"

#include <QtGlobal>

// Keeps the records packed at the front of a fixed array, with the count as the sole mark of where
// they end. A new record is written into the slot just past the end and joins the table once
// commitNew raises the count, so a dialog that is cancelled leaves the list as it was. Removing
// and inserting shift whole records to keep the order.
VariableRecord& VariableTable::slotForNew()
{
    Q_ASSERT(!isFull());
    return m_slots.at(m_variableCount);
}

bool VariableTable::commitNew()
{
    if (isFull())
        return false;
    ++m_variableCount;
    return true;
}

void VariableTable::removeRecord(int index)
{
    if (index < 0 || index >= m_variableCount)
        return;
    // The count drops first so that j + 1 stops at the old last record: removing row 1 of 5 copies
    // slots 2..4 onto 1..3.
    --m_variableCount;
    for (int j = index; j < m_variableCount; ++j)
        m_slots[std::size_t(j)] = m_slots[std::size_t(j) + 1];
}

bool VariableTable::insertRecord(int index, const VariableRecord& record)
{
    if (isFull() || index < 0 || index > m_variableCount)
        return false;
    // Runs from the end downwards, so each record is copied before its slot is overwritten.
    for (int j = m_variableCount; j > index; --j)
        m_slots[std::size_t(j)] = m_slots[std::size_t(j) - 1];
    m_slots[std::size_t(index)] = record;
    ++m_variableCount;
    return true;
}

int VariableTable::findVarName(const QByteArray& name, int skip) const
{
    for (int i = 0; i < m_variableCount; ++i) {
        if (i != skip && m_slots[std::size_t(i)].textBytes(VariableRecord::Text::VarName) == name)
            return i;
    }
    return -1;
}

void VariableTable::setVariableCount(int count)
{
    Q_ASSERT(count >= 0 && count <= Capacity);
    m_variableCount = quint16(qBound(0, count, Capacity));
}
