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

    int variableCount() const { return variableCount_; }
    bool isFull() const { return variableCount_ >= Capacity; }

    // The slot a New dialog encodes into; valid only while the table is not full.
    VariableRecord& SlotForNew();
    // Appends the slot written through SlotForNew; false (nothing changes) when full.
    bool CommitNew();
    // Removes the record at index and moves the later records down, whole; the old last slot keeps its bytes.
    void RemoveRecord(int index);
    // Puts record at index (0..variableCount) and moves the later records up, whole; false (nothing changes)
    // when full or index is out of range. Gives back what RemoveRecord(index) took.
    bool insertRecord(int index, const VariableRecord& record);
    // Lowest index i != skip whose varName equals name byte for byte (up to the NUL), or -1.
    int FindVarName(const QByteArray& name, int skip) const;

    const VariableRecord& slot(int index) const { return slots_.at(std::size_t(index)); }
    VariableRecord& slot(int index) { return slots_.at(std::size_t(index)); }

    // Replaces the count after slots 0..count-1 were filled by a loader; count must be 0..Capacity.
    void setVariableCount(int count);

private:
    std::array<VariableRecord, Capacity> slots_{};
    quint16 variableCount_ = 0;
};
