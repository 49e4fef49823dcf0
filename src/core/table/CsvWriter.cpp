// SPDX-License-Identifier: MIT
#include "CsvWriter.h"

namespace {

void appendField(QString& out, const QString& field, bool quoted)
{
    if (!quoted) {
        out += field;
        return;
    }
    out += QLatin1Char('"');
    for (QChar c : field) {
        if (c == QLatin1Char('"'))
            out += QLatin1Char('"');
        out += c;
    }
    out += QLatin1Char('"');
}

} // namespace

QByteArray writeCsv(const TextGrid& grid)
{
    QString text;
    for (const QStringList& row : grid) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i > 0)
                text += QLatin1Char(',');
            const QString& field = row.at(i);
            appendField(text, field,
                        field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"')) ||
                            field.contains(QLatin1Char('\r')) || field.contains(QLatin1Char('\n')));
        }
        text += QLatin1String("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QString writeTabSeparated(const TextGrid& grid)
{
    QString text;
    for (const QStringList& row : grid) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i > 0)
                text += QLatin1Char('\t');
            const QString& field = row.at(i);
            appendField(text, field,
                        field.contains(QLatin1Char('\t')) || field.contains(QLatin1Char('\r')) ||
                            field.contains(QLatin1Char('\n')) || field.startsWith(QLatin1Char('"')));
        }
        text += QLatin1Char('\n');
    }
    return text;
}
