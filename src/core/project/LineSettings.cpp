// SPDX-License-Identifier: MIT
#include "LineSettings.h"

#include "SerialCode.h"

#include <QCoreApplication>

namespace {

// Converts between typed serial settings and the packed 16-bit serial code by way of fixed item
// lists: a value's position in its list is the index handed to SerialCode. Decoding looks each
// index up and keeps the default where no item exists; encoding searches the same lists and
// refuses a value it cannot find. Reordering or inserting items therefore changes what an existing
// code means, and the parity names must also stay in step with the Parity enum.
QStringList numbers(const QList<int>& values)
{
    QStringList texts;
    for (int v : values)
        texts << QString::number(v);
    return texts;
}

// The item at `index`, or `fallback` with a note when the code holds an index without an item.
int pick(const QList<int>& items, int index, int fallback, const char* what, QStringList* unmatched)
{
    if (index >= 0 && index < items.size())
        return items.at(index);
    // The caller marks `what` with QT_TRANSLATE_NOOP so that the text is collected for translation
    // there; the lookup itself happens here, at run time.
    if (unmatched)
        *unmatched << QCoreApplication::translate("LineSettings", what).arg(index);
    return fallback;
}

} // namespace

const QList<int>& LineSettings::baudRates()
{
    static const QList<int> items = {9600, 19200, 38400, 57600, 115200};
    return items;
}

const QList<int>& LineSettings::dataBitsChoices()
{
    static const QList<int> items = {7, 8};
    return items;
}

const QList<int>& LineSettings::stopBitsChoices()
{
    static const QList<int> items = {1, 2};
    return items;
}

const QStringList& LineSettings::parityNames()
{
    static const QStringList items = {QStringLiteral("NONE"), QStringLiteral("EVEN"), QStringLiteral("ODD")};
    return items;
}

QStringList LineSettings::baudItems()
{
    return numbers(baudRates());
}
QStringList LineSettings::dataBitsItems()
{
    return numbers(dataBitsChoices());
}
QStringList LineSettings::stopBitsItems()
{
    return numbers(stopBitsChoices());
}

bool LineSettings::parseParity(const QString& text, Parity* out)
{
    // Must keep the order of parityNames(): one index i reads both lists and is then cast to
    // Parity. " even " is trimmed, matches at i = 1 and gives Parity::Even.
    static const QStringList chinese = {QStringLiteral("无校验"), QStringLiteral("偶校验"), QStringLiteral("奇校验")};
    const QString word = text.trimmed();
    for (int i = 0; i < parityNames().size(); ++i) {
        if (word.compare(parityNames().at(i), Qt::CaseInsensitive) == 0 || word == chinese.at(i)) {
            *out = Parity(i);
            return true;
        }
    }
    // No match leaves *out as the caller set it.
    return false;
}

LineSettings LineSettings::fromSerialCode(quint16 code, QStringList* unmatched)
{
    const LineSettings defaults;
    LineSettings line;
    // The baud rate takes an extra step, from code to item index; a negative index means no item,
    // and line.baud then keeps 9600.
    const int baudIndex = SerialCode::baudIndexForCode(SerialCode::baudCode(code));
    if (baudIndex >= 0)
        line.baud = baudRates().at(baudIndex);
    else if (unmatched)
        *unmatched << QCoreApplication::translate("LineSettings", "baud code %1").arg(SerialCode::baudCode(code));
    line.dataBits = pick(dataBitsChoices(), SerialCode::bitsIndex(code), defaults.dataBits,
                         QT_TRANSLATE_NOOP("LineSettings", "data-bit code %1"), unmatched);
    const int parityIndex = SerialCode::parityIndex(code);
    if (parityIndex < parityNames().size())
        line.parity = Parity(parityIndex);
    else if (unmatched)
        *unmatched << QCoreApplication::translate("LineSettings", "parity code %1").arg(parityIndex);
    line.stopBits = pick(stopBitsChoices(), SerialCode::stopIndex(code), defaults.stopBits,
                         QT_TRANSLATE_NOOP("LineSettings", "stop-bit code %1"), unmatched);
    return line;
}

bool LineSettings::toSerialCode(quint16* code) const
{
    const qsizetype baudIndex = baudRates().indexOf(baud);
    const qsizetype bitsIndex = dataBitsChoices().indexOf(dataBits);
    const qsizetype stopIndex = stopBitsChoices().indexOf(stopBits);
    const int parityIndex = int(parity);
    // indexOf gives -1 for a value outside its list: 19200 baud is index 1, 4800 is -1. Parity is
    // range-checked because an enum can hold a cast number. On failure *code is not written.
    if (baudIndex < 0 || bitsIndex < 0 || stopIndex < 0 || parityIndex < 0 || parityIndex >= parityNames().size())
        return false;
    *code = SerialCode::make(int(stopIndex), parityIndex, int(bitsIndex), int(baudIndex));
    return true;
}
