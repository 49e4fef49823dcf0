// SPDX-License-Identifier: MIT
#include "XlsxCells.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

// Runs a Python script on a workbook, turns its JSON output into a map of cells and checks that
// map against expected rows. read() replaces *out only once the output has parsed to a JSON
// object, so a failed read leaves the caller's cells as they were. compare() works on the map
// alone.
bool XlsxCells::read(const QString& path, XlsxCells* out, QString* error)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(DTUCONF_SOURCE_DIR "/tests/support/read_xlsx.py"), path});
    if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        // A timeout leaves the script running, so it is killed and waited for before the QProcess
        // goes out of scope.
        python.kill();
        python.waitForFinished(5000);
        *error = QStringLiteral("read_xlsx.py failed: %1 %2")
                     .arg(python.errorString(), QString::fromUtf8(python.readAllStandardError()));
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(python.readAllStandardOutput(), &parseError);
    if (!doc.isObject()) {
        *error = QStringLiteral("read_xlsx.py output is not JSON: %1").arg(parseError.errorString());
        return false;
    }
    *out = XlsxCells();
    for (const QJsonValue& name : doc.object().value(QStringLiteral("sheets")).toArray())
        out->sheetNames << name.toString();
    // Each item is an array of row, column, type and value, in that order.
    for (const QJsonValue& item : doc.object().value(QStringLiteral("cells")).toArray()) {
        const QJsonArray c = item.toArray();
        out->cells.insert({c.at(0).toInt(), c.at(1).toInt()}, Cell{c.at(2).toString(), c.at(3)});
    }
    return true;
}

QString XlsxCells::compare(const QList<QStringList>& expectedRows) const
{
    int expectedCells = 0;
    for (int r = 0; r < expectedRows.size(); ++r) {
        const QStringList& row = expectedRows.at(r);
        for (int c = 0; c < row.size(); ++c) {
            const QString where = QStringLiteral("row %1 column %2").arg(r + 1).arg(c + 1);
            const auto it = cells.constFind({r + 1, c + 1});
            if (row.at(c).isEmpty()) {
                if (it != cells.constEnd())
                    return QStringLiteral("%1: expected empty, found %2").arg(where, it->value.toVariant().toString());
                continue;
            }
            ++expectedCells;
            if (it == cells.constEnd())
                return QStringLiteral("%1: expected \"%2\", found no cell").arg(where, row.at(c));
            // A number cell holding 5 does not pass for the text "5".
            if (it->type != QLatin1String("s") || !it->value.isString())
                return QStringLiteral("%1: expected a text cell, found type %2").arg(where, it->type);
            if (it->value.toString() != row.at(c))
                return QStringLiteral("%1: expected \"%2\", found \"%3\"").arg(where, row.at(c), it->value.toString());
        }
    }
    // Every expected text has been found by now, so a different count means cells outside the
    // expected rows: 4 texts against 5 cells fails here.
    if (cells.size() != expectedCells)
        return QStringLiteral("%1 cells hold values, expected %2").arg(cells.size()).arg(expectedCells);
    return QString();
}
