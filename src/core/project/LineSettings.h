// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Parity of the unit's serial line, in the order of the page's parity box: the serial-line command
// carries this index, not the name.
enum class Parity { None = 0, Even = 1, Odd = 2 };

// The unit's serial line towards the PLC as typed values, and the one table of the settings the page
// offers. The page's boxes, `dtuconf-cli show`, the serial-line command and the JSON form all get their
// items from here, so what is shown is what is sent.
struct LineSettings
{
    int baud = 9600;
    int dataBits = 8;
    Parity parity = Parity::None;
    int stopBits = 1;

    // The settings of each box, in item-index order.
    static const QList<int>& baudRates();       // 9600, 19200, 38400, 57600, 115200
    static const QList<int>& dataBitsChoices(); // 7, 8
    static const QList<int>& stopBitsChoices(); // 1, 2
    static const QStringList& parityNames();    // "NONE", "EVEN", "ODD"
    // The same as the boxes' item texts.
    static QStringList baudItems();
    static QStringList dataBitsItems();
    static QStringList stopBitsItems();

    static QString parityName(Parity parity) { return parityNames().at(int(parity)); }
    // "none", "EVEN", "奇校验"… : the names the JSON form and the README accept, any case.
    static bool parseParity(const QString& text, Parity* out);

    // serialCode as the page shows it after Open, which is what a download sends: a sub-field without an
    // item (only a damaged file holds one) leaves the page's default of that box (9600, 8, NONE, 1).
    // `unmatched`, when given, receives one note per such sub-field ("stop-bit code 2").
    static LineSettings fromSerialCode(quint16 code, QStringList* unmatched = nullptr);
    // serialCode for these settings; false when a value is not one of the page's items (e.g. 4800 baud).
    bool toSerialCode(quint16* code) const;

    bool operator==(const LineSettings&) const = default;
};
