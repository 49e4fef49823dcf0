// SPDX-License-Identifier: MIT
#include "PlcLine.h"

#include <QCoreApplication>
#include <QStringList>

namespace PlcLine {

// Converts a serial line's settings to and from the four-field text and lists the combinations a
// detection goes through. parse reads the fields in the order text writes them, and it fills a
// local copy, so the caller's settings change only on success. The letters in text are picked by
// the enum's integer value, so their order has to match that of Parity.
QString text(const LineSettings& line)
{
    static const char* letters[] = {"N", "E", "O"};
    return QStringLiteral("%1,%2,%3,%4")
        .arg(line.baud)
        .arg(line.dataBits)
        .arg(QLatin1String(letters[int(line.parity)]))
        .arg(line.stopBits);
}

bool parse(const QString& text, LineSettings* line, QString* error)
{
    const QStringList parts = text.split(QLatin1Char(','));
    LineSettings parsed;
    bool baudOk = false, bitsOk = false, stopOk = false;
    if (parts.size() == 4) {
        parsed.baud = parts.at(0).trimmed().toInt(&baudOk);
        parsed.dataBits = parts.at(1).trimmed().toInt(&bitsOk);
        parsed.stopBits = parts.at(3).trimmed().toInt(&stopOk);
        const QString parity = parts.at(2).trimmed().toUpper();
        const bool letter =
            parity == QLatin1String("N") || parity == QLatin1String("E") || parity == QLatin1String("O");
        if (letter)
            parsed.parity = parity == QLatin1String("E")   ? Parity::Even
                            : parity == QLatin1String("O") ? Parity::Odd
                                                           : Parity::None;
        // A longer spelling goes to LineSettings::parseParity in upper case. If that refuses it
        // too, clearing stopOk makes the check below fail, whatever the stop bits were.
        if (!letter && !LineSettings::parseParity(parity, &parsed.parity))
            stopOk = false;
    }
    // With any other number of fields the three flags are still false, so this check rejects a
    // wrong field count as well.
    if (!baudOk || parsed.baud < 300 || parsed.baud > 921600 || !bitsOk ||
        (parsed.dataBits != 7 && parsed.dataBits != 8) || !stopOk || (parsed.stopBits != 1 && parsed.stopBits != 2)) {
        if (error)
            *error = QCoreApplication::translate("PlcLine", "串口参数应写成 波特率,数据位,校验,停止位，例如 "
                                                            "9600,8,N,1（校验 N、E 或 O）：%1")
                         .arg(text);
        return false;
    }
    *line = parsed;
    return true;
}

QList<LineSettings> detectionLines()
{
    QList<LineSettings> lines;
    // Stop bits change fastest, then parity, then the baud rate.
    for (int baud : LineSettings::baudRates()) {
        for (Parity parity : {Parity::None, Parity::Even, Parity::Odd}) {
            for (int stop : LineSettings::stopBitsChoices())
                lines.append(LineSettings{baud, 8, parity, stop});
        }
    }
    return lines;
}

} // namespace PlcLine
