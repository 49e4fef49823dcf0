// SPDX-License-Identifier: MIT
#include "BatchReport.h"

#include "project/FileBytes.h"
#include "table/CsvReader.h"
#include "table/CsvWriter.h"
#include "table/TextGridFile.h"

#include <QCoreApplication>

#include <array>

namespace {

// The context of this file's texts in the translation catalogue.
struct BatchReportText
{
    Q_DECLARE_TR_FUNCTIONS(BatchReport)
};

// One column of the report: its name and either the text member it shows or how it writes and reads a cell.
struct Column
{
    // Written to the header as Latin-1 and matched exactly when a report is read back, so renaming
    // a column makes older reports count as lacking it.
    const char* name;
    QString BatchOutcome::*text = nullptr;
    // A column without a text member needs both write and read set: row() and outcome() call them
    // without a null check.
    QString (*write)(const BatchOutcome&) = nullptr;
    void (*read)(BatchOutcome&, const QString&) = nullptr;
};

const std::array columns{
    Column{"unit", &BatchOutcome::unit},
    Column{"connection", &BatchOutcome::connection},
    Column{"address", &BatchOutcome::address},
    // Read by readDone() itself: a row's reason decides, and the result of a report from before it had one.
    Column{"result", nullptr, [](const BatchOutcome& o) { return resultGroupName(o.result()); },
           [](BatchOutcome&, const QString&) {}},
    Column{"reason", nullptr, [](const BatchOutcome& o) { return resultCodeName(o.reason); },
           [](BatchOutcome&, const QString&) {}},
    Column{"step", &BatchOutcome::step},
    Column{"failedCommand", &BatchOutcome::failedCommand},
    Column{"lastAnswer", &BatchOutcome::lastAnswer},
    Column{"confirmed", nullptr, [](const BatchOutcome& o) { return QString::number(o.confirmed); },
           [](BatchOutcome& o, const QString& cell) { o.confirmed = cell.toInt(); }},
    Column{"planned", nullptr, [](const BatchOutcome& o) { return QString::number(o.planned); },
           [](BatchOutcome& o, const QString& cell) { o.planned = cell.toInt(); }},
    Column{"seconds", nullptr, [](const BatchOutcome& o) { return QString::number(o.seconds, 'f', 1); },
           [](BatchOutcome& o, const QString& cell) { o.seconds = cell.toDouble(); }},
    Column{"info", &BatchOutcome::info},
    Column{"signal", &BatchOutcome::signal},
    Column{"imei", &BatchOutcome::imei},
    Column{"iccid", &BatchOutcome::iccid},
    Column{"firmware", &BatchOutcome::firmware},
    Column{"rssiDbm", &BatchOutcome::rssiDbm},
    Column{"message", &BatchOutcome::message},
    Column{"notes", &BatchOutcome::notes},
    Column{"fingerprint", &BatchOutcome::fingerprint},
};

// Gives one cell per entry of the table, so that a row always lines up with the header from
// columns().
QStringList row(const BatchOutcome& o)
{
    QStringList cells;
    for (const Column& c : columns)
        cells << (c.text ? o.*c.text : c.write(o));
    return cells;
}

// A row of a report, by the columns it has (an older report lacks some).
BatchOutcome outcome(const QStringList& cells, const QList<int>& at)
{
    BatchOutcome o;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        // -1 marks a column the file does not have; the member keeps its default.
        if (at.at(int(c)) < 0)
            continue;
        // value() gives an empty string where a row is shorter than the header, so a cut-off line
        // reads as empty cells instead of going out of range.
        const QString cell = cells.value(at.at(int(c))).trimmed();
        if (columns.at(c).text)
            o.*columns.at(c).text = cell;
        else
            columns.at(c).read(o, cell);
    }
    return o;
}

// The position in the table above, not in a file: "reason" is 4 here, and at.at(4) in readDone()
// then tells where the file has it. -1 for a name the table lacks.
int columnIndex(const char* name)
{
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (qstrcmp(columns.at(c).name, name) == 0)
            return int(c);
    }
    return -1;
}

// A row's reason, or for a report without that column the reason its result stands for where it is done.
bool readReason(const QStringList& cells, const QList<int>& at, bool haveReason, ResultCode* reason)
{
    if (haveReason)
        return parseResultCode(cells.value(at.at(columnIndex("reason"))).trimmed(), reason);
    ResultGroup group = ResultGroup::Failed;
    parseResultGroup(cells.value(at.at(columnIndex("result"))).trimmed(), &group);
    if (group == ResultGroup::Ok)
        *reason = ResultCode::Ok;
    else if (group == ResultGroup::Skipped)
        *reason = ResultCode::Skipped;
    else
        return false;
    return true;
}

} // namespace

namespace BatchReport {

QStringList columns()
{
    QStringList names;
    // The :: is needed: inside this namespace the plain name means this function, not the table.
    for (const Column& c : ::columns)
        names << QString::fromLatin1(c.name);
    return names;
}

// The header is the first row, so an empty list still gives a report with its column names.
QByteArray csv(const QList<BatchOutcome>& outcomes)
{
    TextGrid grid{columns()};
    for (const BatchOutcome& o : outcomes)
        grid << row(o);
    return writeCsv(grid);
}

bool readDone(const QString& path, QHash<QString, BatchOutcome>* done, QString* error)
{
    TextGrid grid;
    QString reason;
    if (!readTextGridFile(path, readFleetCsv, &grid, error, &reason) && reason.isEmpty())
        return false;
    if (reason.isEmpty() && grid.isEmpty())
        reason = BatchReportText::tr("文件是空的。");
    QList<int> at;
    if (reason.isEmpty()) {
        for (const QString& name : columns()) {
            int column = int(grid.first().indexOf(name));
            // Reports written before the column had its present name.
            if (column < 0 && name == QLatin1String("connection"))
                column = int(grid.first().indexOf(QStringLiteral("road")));
            at << column;
        }
        const bool codes = at.at(columnIndex("reason")) >= 0 || at.at(columnIndex("result")) >= 0;
        if (at.at(columnIndex("unit")) < 0 || !codes)
            reason = BatchReportText::tr("第一行应是报告的列名，至少有unit和reason（或result）。");
    }
    if (!reason.isEmpty()) {
        if (error)
            *error = BatchReportText::tr("无法读取报告“%1”：%2").arg(FileBytes::displayName(path), reason);
        return false;
    }
    const bool haveReason = at.at(columnIndex("reason")) >= 0;
    done->clear();
    for (int r = 1; r < grid.size(); ++r) {
        BatchOutcome o = outcome(grid.at(r), at);
        // The reason decides; a report from before it had one is read by its result. A code it does not know
        // counts as not done.
        if (!readReason(grid.at(r), at, haveReason, &o.reason))
            continue;
        if (!o.unit.isEmpty() && o.done())
            done->insert(o.unit, o);
    }
    return true;
}

} // namespace BatchReport
