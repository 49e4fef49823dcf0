// SPDX-License-Identifier: MIT
#pragma once

#include "project/VariableRecord.h"

#include <QList>
#include <QString>

#include <optional>

// How a variable's raw registers or bits become the value the unit reports and the value the cloud shows.
namespace PlcValue {

// The registers (or bits) one reading of the variable takes: two for the 32-bit types and float on 3X/4X,
// otherwise one.
int registerCount(const VariableRecord& record);
// 0X and 1X read bits.
bool readsBits(const VariableRecord& record);
// The read function of the register type (0X 1, 1X 2, 3X 4, 4X 3), 0 for a code without one.
quint8 readFunction(const VariableRecord& record);
// A register type outside 3X/4X's data types 1..5 (a file can hold one): read and shown as unsigned 16-bit.
bool hasUnknownDataType(const VariableRecord& record);

// The two registers of a 32-bit value as one number, in the record's word order (0 high word first).
quint32 joinWords(quint16 first, quint16 second, int wordOrder);

// What is wrong with a scaling (线性变换), if anything.
enum class Scaling { Off, Valid, NotNumbers, EqualInputs };

struct Decoded
{
    std::optional<double> value; // the reported value; none for a float that is not finite
    QString text;                // as the unit reports it: decimals applied, float with its places
    Scaling scaling = Scaling::Off;
    QString badScalingText;           // NotNumbers: the first text that is not a number
    std::optional<double> cloudValue; // a valid scaling's output
    QString cloudText;
    // Float only: the value as read (before the places round it), and the value the other word order gives.
    std::optional<double> floatValue;
    std::optional<double> otherOrderValue;
};

// raw: registerCount(record) registers or bits, as read.
Decoded decode(const VariableRecord& record, const QList<quint16>& raw);

// The value rounded to the places, as text ("23.45"): no exponent, "-0" shown as "0".
QString fixedText(double value, int places);
// A float that reads as plausible: zero, or finite with a magnitude within 1e-6..1e9.
bool isPlausibleFloat(double value);

} // namespace PlcValue
