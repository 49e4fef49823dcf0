// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// The unit's answer to the signal query read as the standard cellular "+CSQ: <rssi>,<ber>": rssi 0 is
// -113 dBm or less, 1 is -111, 2..30 are -109..-53 in steps of 2, 31 is -51 or more, 99 is not known.
// An answer that holds no such line is not a reading, and is shown as received.
class SignalReading
{
public:
    // Bands by rssi: 优 20..31 (-73 dBm and above), 良 15..19, 中 10..14, 差 0..9 (-95 dBm and below),
    // 无信号 when the unit does not know (99).
    enum class Quality { Excellent, Good, Fair, Poor, None };
    static constexpr int UnknownRssi = 99;

    static SignalReading parse(const QByteArray& answer);
    static SignalReading fromRssi(int rssi, int ber = UnknownRssi);

    bool isValid() const { return m_valid; }
    bool isKnown() const { return m_valid && m_rssi != UnknownRssi; }
    int rssi() const { return m_rssi; }
    int ber() const { return m_ber; }
    // -113..-51; 0 when not known.
    int dbm() const;
    Quality quality() const;
    // 0..100 for a bar: -113 dBm and below is 0, -51 and above 100.
    int percent() const;

    // "-67 dBm", "≤ -113 dBm", "≥ -51 dBm", or "未知" in the interface language.
    QString dbmText() const;
    // "优", "良", "中", "差", "无信号" in the interface language.
    QString qualityText() const;
    static QString qualityText(Quality quality);
    // A stable word for scripts: excellent, good, fair, poor, none.
    static QString qualityKey(Quality quality);
    // "信号：-67 dBm，良" in the interface language.
    QString decodedLine() const;
    // A bar of `width` characters: '#' for the strength, '.' for the rest.
    QString textBar(int width = 20) const;

private:
    bool m_valid = false;
    int m_rssi = UnknownRssi;
    int m_ber = UnknownRssi;
};
