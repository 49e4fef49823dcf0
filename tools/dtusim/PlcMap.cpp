// SPDX-License-Identifier: MIT
#include "PlcMap.h"

#include "plc/PlcValue.h"
#include "project/VariableVocabulary.h"

#include <cstring>

namespace {

// The raw value of the variable of slot i by the listed rule, as its registers in its word order.
QList<quint16> ruleWords(const VariableRecord& r, int slot)
{
    // Bit variables are settled before the data type is looked at: slot 4 reads 1, slot 5 reads 0,
    // one word each.
    if (PlcValue::readsBits(r))
        return {quint16(slot % 2 == 0 ? 1 : 0)};
    quint32 value = 0;
    switch (r.dataType()) {
    case 1:
        // The cast keeps the two's complement pattern: slot 3 gives -103, held as 0xFF99.
        return {quint16(qint16(-(100 + slot)))};
    case 2:
        return {quint16(1000 + slot)};
    case 3:
        value = quint32(qint32(-(100000 + slot)));
        break;
    case 4:
        // Above the signed 32-bit range on purpose of the u suffix: slot 0 is 0xB2D05E00, which a
        // reader taking it as signed would show as negative.
        value = 3000000000u + quint32(slot);
        break;
    case 5: {
        const float f = 12.5f + float(slot);
        // Copies the float's bits instead of converting its value: slot 0 is 12.5, so 0x41480000.
        std::memcpy(&value, &f, sizeof value);
        break;
    }
    default:
        return {quint16(slot)};
    }
    const quint16 high = quint16(value >> 16), low = quint16(value & 0xFFFF);
    // Word order 0 puts the high word at the lower address: 0x41480000 becomes 0x4148, 0x0000, and
    // any other order swaps the two.
    return r.wordOrder() == 0 ? QList<quint16>{high, low} : QList<quint16>{low, high};
}

} // namespace

PlcMap PlcMap::fromProject(const Project& project)
{
    PlcMap map;
    // Slots must be walked upwards: add() keeps the first value of a register, which is how the
    // lower slot wins where variables overlap.
    for (int slot = 0; slot < project.table.variableCount(); ++slot) {
        const VariableRecord& r = project.table.slot(slot);
        if (r.regType() > 3)
            continue;
        const QList<quint16> words = ruleWords(r, slot);
        for (int i = 0; i < words.size(); ++i) {
            // A two-word variable at 65535 keeps its first word only, since addresses end there.
            if (int(r.address()) + i <= 65535)
                map.add(r.station(), r.regType(), r.address() + i, words.at(i));
        }
    }
    return map;
}

bool PlcMap::fromText(const QByteArray& text, PlcMap* map, QString* error)
{
    // Lines are collected here and handed over at the end, so a bad line leaves the caller's map
    // as it was.
    PlcMap parsed;
    const QList<QByteArray> lines = text.split('\n');
    for (int n = 0; n < lines.size(); ++n) {
        const qsizetype comment = lines.at(n).indexOf('#');
        const QByteArray line = comment < 0 ? lines.at(n) : lines.at(n).left(comment);
        const QList<QByteArray> words = line.simplified().split(' ');
        // Tested on the text, not on words, because splitting an empty text still gives one empty
        // element. Skipped lines count in n, so an error names the line's real number.
        if (line.simplified().isEmpty())
            continue;
        bool ok = words.size() >= 4;
        int regType = -1;
        ok = ok && VariableVocabulary::parseRegType(QString::fromLatin1(words.at(1)), &regType);
        // toInt() overwrites ok, so each step runs only while ok still holds; otherwise a later
        // success would hide an earlier failure.
        const int station = ok ? words.at(0).toInt(&ok) : 0;
        // Base 0 takes 0x as hex and a leading 0 as octal, so 010 is address 8; the station is
        // always decimal.
        const int address = ok ? words.at(2).toInt(&ok, 0) : 0;
        // The first three words are not values. Two values at 65534 make 65534 + 5 - 3 = 65536 and
        // just fit.
        ok = ok && station >= 0 && station <= 255 && address >= 0 && address + int(words.size()) - 3 <= 65536;
        for (int i = 3; ok && i < words.size(); ++i) {
            const uint value = words.at(i).toUInt(&ok, 0);
            // Types 0 and 1 are bits and take only 0 or 1.
            ok = ok && value <= 0xFFFF && (regType > 1 || value <= 1);
            if (ok)
                parsed.add(station, regType, address + i - 3, quint16(value));
        }
        if (!ok) {
            *error = QStringLiteral("map line %1: expected STATION TYPE ADDRESS VALUE..., got \"%2\"")
                         .arg(n + 1)
                         .arg(QString::fromUtf8(lines.at(n)));
            return false;
        }
    }
    *map = parsed;
    return true;
}

void PlcMap::add(int station, int regType, int address, quint16 value)
{
    // The station counts as present even when the value below is not kept.
    m_stations.insert(station);
    const quint64 k = key(station, regType, address);
    if (!m_values.contains(k))
        m_values.insert(k, value);
}

bool PlcMap::read(int station, int regType, int address, int count, QList<quint16>* values) const
{
    values->clear();
    for (int i = 0; i < count; ++i) {
        // Must come before key(): address 65536 would spill into the type's bits, turning type 2
        // into type 3. On false, values may already hold the words read so far.
        if (address + i > 65535)
            return false;
        const auto it = m_values.constFind(key(station, regType, address + i));
        if (it == m_values.constEnd())
            return false;
        values->append(*it);
    }
    return true;
}

bool PlcMap::write(int station, int regType, int address, const QList<quint16>& values)
{
    // Checks the whole range before changing anything, so a refused write leaves no register
    // altered, and a write never creates an address.
    for (int i = 0; i < values.size(); ++i) {
        if (address + i > 65535 || !m_values.contains(key(station, regType, address + i)))
            return false;
    }
    for (int i = 0; i < values.size(); ++i)
        m_values.insert(key(station, regType, address + i), values.at(i));
    return true;
}
