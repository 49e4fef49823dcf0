// SPDX-License-Identifier: MIT
#include "CsvWriter.h"

namespace {

// Fields holding the separator, a quote or a line break in double quotes, quotes inside doubled: what
// spreadsheet programs read back as the one cell.
QString writeDelimited(const TextGrid& grid, QChar separator, QLatin1String rowEnd)
{
    QString text;
    for (const QStringList& row : grid) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i > 0)
                text += separator;
            const QString& field = row.at(i);
            const bool quoted = field.contains(separator) || field.contains(QLatin1Char('"')) ||
                                field.contains(QLatin1Char('\r')) || field.contains(QLatin1Char('\n'));
            if (!quoted) {
                text += field;
                continue;
            }
            text += QLatin1Char('"');
            for (QChar c : field) {
                if (c == QLatin1Char('"'))
                    text += QLatin1Char('"');
                text += c;
            }
            text += QLatin1Char('"');
        }
        text += rowEnd;
    }
    return text;
}

} // namespace

QByteArray writeCsv(const TextGrid& grid)
{
    return QByteArray("\xEF\xBB\xBF") + writeDelimited(grid, QLatin1Char(','), QLatin1String("\r\n")).toUtf8();
}

QString writeTabSeparated(const TextGrid& grid)
{
    return writeDelimited(grid, QLatin1Char('\t'), QLatin1String("\n"));
}
