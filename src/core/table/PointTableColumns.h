// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// The columns of a point table: the variable list's 18 columns with its header texts, then the values the
// list does not show while their switch is off (the word order of a 16-bit or bit variable, the period of a
// variable that is not stored, the scaling of a variable without scaling), so that a table written out and
// read back gives the same records.
enum class PointColumn {
    Station,
    DataType,
    Address, // register type and address, "4X(D)100"
    Decimals,
    WordOrder,
    VarName,
    BindName,
    Unit,
    Access,
    Secure,
    Storage,
    Period,
    Scaling,
    InMin,
    InMax,
    OutMin,
    OutMax,
    OutType,
    KeptWordOrder,
    KeptPeriod,
    KeptInMin,
    KeptInMax,
    KeptOutMin,
    KeptOutMax,
    KeptOutType,
};

namespace PointTableColumns {

constexpr int Count = int(PointColumn::KeptOutType) + 1;
constexpr int ListCount = 18;

// The header a written table carries: the list's header for the first 18, "采集周期（未用时保留）" and so on.
QString header(PointColumn column);
// The English header a table may carry instead, e.g. "Word order kept".
QString englishHeader(PointColumn column);
// The column a header names: the Chinese or English header, or the JSON form's member name
// ("varName"); case, blanks, "_" and "-" do not count, and full-width brackets are ASCII ones. False for an
// unknown header.
bool find(const QString& header, PointColumn* column);
// Columns a table must have; every other column may be left out and gets the New dialog's default.
bool isRequired(PointColumn column);
// The two name columns, whose texts must be unique in a table and count on when filled.
bool isName(PointColumn column);
// The columns whose cells are numbers: the station, the decimals, the scaling's ends and the period kept
// (the period shown carries its unit, "5分钟").
bool holdsNumbers(PointColumn column);

} // namespace PointTableColumns
