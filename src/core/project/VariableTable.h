// SPDX-License-Identifier: MIT
#pragma once

#include "VariableRecord.h"

#include <QByteArray>

#include <array>

// 128 record slots; slot i is row i of the list, and slot order is the order of the file,
// the download and the export. Slots from variableCount on carry no meaning.
class VariableTable
{
public:
    static constexpr int Capacity = 128;

    int variableCount() const { return m_variableCount; }
    bool isFull() const { return m_variableCount >= Capacity; }

    // The slot a New dialog encodes into; valid only while the table is not full.
    VariableRecord& slotForNew();
    // Appends the slot written through slotForNew; false (nothing changes) when full.
    bool commitNew();
    // Removes the record at index and moves the later records down, whole; the old last slot keeps its bytes.
    void removeRecord(int index);
    // Puts record at index (0..variableCount) and moves the later records up, whole; false (nothing changes)
    // when full or index is out of range. Gives back what removeRecord(index) took.
    bool insertRecord(int index, const VariableRecord& record);
    // Lowest index i != skip whose varName equals name byte for byte (up to the NUL), or -1.
    int findVarName(const QByteArray& name, int skip) const;

    const VariableRecord& slot(int index) const { return m_slots.at(std::size_t(index)); }
    VariableRecord& slot(int index) { return m_slots.at(std::size_t(index)); }

    // Replaces the count after slots 0..count-1 were filled by a loader; count must be 0..Capacity.
    void setVariableCount(int count);

private:
    std::array<VariableRecord, Capacity> m_slots{};
    quint16 m_variableCount = 0;
};
