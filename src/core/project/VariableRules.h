// SPDX-License-Identifier: MIT
#pragma once

#include "VariableRecord.h"

#include <QChar>
#include <QString>

// The rules of the variable editor dialogs, apart from any widget: the dialogs and the point-table
// import check a variable with the same code.
namespace VariableRules {

// Text limits in code page 936 bytes (a Chinese character takes two); each leaves room for the NUL.
constexpr int BindNameBytes = 10;
constexpr int VarNameBytes = 10;
constexpr int UnitBytes = 8;
constexpr int PeriodBytes = 8;
constexpr int ScalingBytes = 11;
int maxBytes(VariableRecord::Text field);

constexpr int MaxAddress = 65535;
constexpr int MaxStation = 255;
constexpr int MaxDecimals = 4;
constexpr int FloatDataType = 5;

// The bind name holds ASCII letters and digits only (the dialogs' key filter and paste guard).
bool isBindNameChar(QChar c);

// The register-type rule: 3X and 4X offer a choice of data type and start as signed 16-bit; 0X and 1X are
// always bit variables.
bool hasDataTypeChoice(int regType);
int dataTypeForRegType(int regType);
// A bit type only on 0X and 1X, and only a bit type there; 1..5 on 3X and 4X.
bool isDataTypeAllowed(int regType, int dataType);
// The data-type rule: decimals for every type but bit, the word order for the 32-bit types and float.
bool showsDecimals(int dataType);
bool showsWordOrder(int dataType);
// Choosing floating point preselects four decimals.
constexpr int FloatDecimals = 4;

// The dialogs' refusals of OK, with their captions.
QString addressTooLargeText();
QString addressErrorCaption();
// A station outside 0..MaxStation: refused, never wrapped into the record's eight bits.
QString stationOutOfRangeText();
QString stationErrorCaption();
QString varNameEmptyText();
QString varNameTakenText();
QString varNameErrorCaption();

// The record the New dialog writes when it is confirmed unchanged the first time: station 1, 0X, bit,
// address 0, names "D", period "5", scaling texts "0", every choice on its first item.
VariableRecord newDialogDefaults();

} // namespace VariableRules
