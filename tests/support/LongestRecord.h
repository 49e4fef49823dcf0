// SPDX-License-Identifier: MIT
#pragma once

#include "project/VariableRecord.h"

#include <QString>

// A variable whose every text in the list is as long as the dialogs let it be: station 255, "4X(D)65535",
// decimals 15, names of 10 bytes, unit and period of 8, scaling texts of 11. Even seeds take the widest
// single-byte characters, odd seeds Chinese characters of the same bytes.
inline VariableRecord longestRecord(int seed)
{
    using T = VariableRecord::Text;
    VariableRecord r{};
    r.setStation(255);
    r.setRegType(3);
    r.setAddress(65535);
    r.setDataType(seed % 3 == 0 ? 5 : 3);
    r.setDecimals(15);
    r.writable = 1;
    r.secure = 1;
    r.stored = 1;
    r.scaled = 1;
    r.outFloat = 1;
    const bool singleByte = seed % 2 == 0;
    const auto text = [&](int bytes) {
        return singleByte ? QString(bytes, QLatin1Char(seed % 4 == 0 ? 'W' : '@')) : QString(bytes / 2, QChar(0x6D4B));
    };
    const QString number = QString::number(seed % 100).rightJustified(2, QLatin1Char('0'));
    r.setText(T::VarName, text(8) + number, nullptr);
    r.setText(T::BindName, QString(8, QLatin1Char('W')) + number, nullptr);
    r.setText(T::UnitText, text(8), nullptr);
    r.setText(T::PeriodText, text(8), nullptr);
    for (T t : {T::InMinText, T::InMaxText, T::OutMinText, T::OutMaxText})
        r.setText(t, text(11), nullptr);
    return r;
}
