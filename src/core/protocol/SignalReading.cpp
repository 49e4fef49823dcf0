// SPDX-License-Identifier: MIT
#include "SignalReading.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// Lends this file a tr() with the context "SignalReading", as the class itself declares none.
struct SignalText
{
    Q_DECLARE_TR_FUNCTIONS(SignalReading)
};

// The two ends of the scale, rssi 0 and rssi 31: 31 steps of 2 dB make the 62 dB between them.
constexpr int LowestDbm = -113;
constexpr int HighestDbm = -51;

} // namespace

SignalReading SignalReading::parse(const QByteArray& answer)
{
    static const QRegularExpression csq(QStringLiteral("\\+CSQ:[ \\t]*(\\d{1,3})[ \\t]*,[ \\t]*(\\d{1,3})"));
    // Latin-1 turns each byte into one character, so bytes outside ASCII around the report cannot
    // upset the match, which may start anywhere in the answer.
    const QRegularExpressionMatch m = csq.match(QString::fromLatin1(answer));
    if (!m.hasMatch())
        return {};
    const int rssi = m.captured(1).toInt();
    const int ber = m.captured(2).toInt();
    // Values outside the standard's ranges come from something else than a CSQ report: shown raw.
    if ((rssi > 31 && rssi != UnknownRssi) || (ber > 7 && ber != UnknownRssi))
        return {};
    return fromRssi(rssi, ber);
}

SignalReading SignalReading::fromRssi(int rssi, int ber)
{
    SignalReading reading;
    // A refused rssi leaves the default reading: not valid, with both values at 99. The ber is
    // stored as given; parse checks its range before calling.
    if (rssi < 0 || (rssi > 31 && rssi != UnknownRssi))
        return reading;
    reading.m_valid = true;
    reading.m_rssi = rssi;
    reading.m_ber = ber;
    return reading;
}

int SignalReading::dbm() const
{
    // For example rssi 20 gives -113 + 40 = -73 dBm. The 0 for an unknown signal lies outside the
    // scale, so it cannot be mistaken for a reading.
    return isKnown() ? LowestDbm + 2 * m_rssi : 0;
}

SignalReading::Quality SignalReading::quality() const
{
    if (!isKnown())
        return Quality::None;
    // Tested from the strongest band down, so each test needs only its lower bound.
    if (m_rssi >= 20)
        return Quality::Excellent;
    if (m_rssi >= 15)
        return Quality::Good;
    if (m_rssi >= 10)
        return Quality::Fair;
    return Quality::Poor;
}

int SignalReading::percent() const
{
    if (!isKnown())
        return 0;
    // Integer division drops the fraction: -73 dBm gives 40 * 100 / 62 = 64. The weakest signal,
    // rssi 0, also gives 0, so isKnown() is needed to tell it from an unknown one.
    return (dbm() - LowestDbm) * 100 / (HighestDbm - LowestDbm);
}

QString SignalReading::dbmText() const
{
    if (!isKnown())
        return SignalText::tr("未知");
    // Both ends of the scale are open, so they are shown as bounds rather than as exact values.
    if (m_rssi == 0)
        return QStringLiteral("≤ %1 dBm").arg(LowestDbm);
    if (m_rssi == 31)
        return QStringLiteral("≥ %1 dBm").arg(HighestDbm);
    return QStringLiteral("%1 dBm").arg(dbm());
}

QString SignalReading::qualityText() const
{
    return qualityText(quality());
}

QString SignalReading::qualityText(Quality quality)
{
    switch (quality) {
    case Quality::Excellent:
        return SignalText::tr("优");
    case Quality::Good:
        return SignalText::tr("良");
    case Quality::Fair:
        return SignalText::tr("中");
    case Quality::Poor:
        return SignalText::tr("差");
    case Quality::None:
        break;
    }
    return SignalText::tr("无信号");
}

QString SignalReading::qualityKey(Quality quality)
{
    switch (quality) {
    case Quality::Excellent:
        return QStringLiteral("excellent");
    case Quality::Good:
        return QStringLiteral("good");
    case Quality::Fair:
        return QStringLiteral("fair");
    case Quality::Poor:
        return QStringLiteral("poor");
    case Quality::None:
        break;
    }
    return QStringLiteral("none");
}

QString SignalReading::decodedLine() const
{
    // Both texts go into one arg() call, which fills the places in a single pass and does not
    // search the inserted text for further markers.
    return SignalText::tr("信号：%1，%2").arg(dbmText(), qualityText());
}

QString SignalReading::textBar(int width) const
{
    // Adding 50 rounds to the nearest character: 64 percent of width 20 is (1280 + 50) / 100 = 13,
    // so 13 '#' and 7 '.'.
    const int filled = (percent() * width + 50) / 100;
    return QString(filled, QLatin1Char('#')) + QString(width - filled, QLatin1Char('.'));
}
