#include "BatchReport.h"

#include "project/FileBytes.h"
#include "table/CsvReader.h"
#include "table/CsvWriter.h"
#include "table/TextGridFile.h"

#include <QCoreApplication>

namespace {

// The context of this file's texts in the translation catalogue.
struct BatchReportText
{
    Q_DECLARE_TR_FUNCTIONS(BatchReport)
};

enum Column {
    Unit,
    Road,
    Address,
    Result,
    Step,
    FailedCommand,
    LastAnswer,
    Confirmed,
    Planned,
    Seconds,
    Info,
    Signal,
    Imei,
    Iccid,
    Firmware,
    RssiDbm,
    Message,
    ColumnCount
};

QStringList row(const BatchOutcome& o)
{
    QStringList cells(ColumnCount);
    cells[Unit] = o.unit;
    cells[Road] = o.road;
    cells[Address] = o.address;
    cells[Result] = BatchOutcome::resultName(o.result);
    cells[Step] = o.step;
    cells[FailedCommand] = o.failedCommand;
    cells[LastAnswer] = o.lastAnswer;
    cells[Confirmed] = QString::number(o.confirmed);
    cells[Planned] = QString::number(o.planned);
    cells[Seconds] = QString::number(o.seconds, 'f', 1);
    cells[Info] = o.info;
    cells[Signal] = o.signal;
    cells[Imei] = o.imei;
    cells[Iccid] = o.iccid;
    cells[Firmware] = o.firmware;
    cells[RssiDbm] = o.rssiDbm;
    cells[Message] = o.message;
    return cells;
}

BatchOutcome outcome(const QStringList& cells, const QList<int>& at)
{
    auto cell = [&](Column c) { return at.at(c) >= 0 ? cells.value(at.at(c)).trimmed() : QString(); };
    BatchOutcome o;
    o.unit = cell(Unit);
    o.road = cell(Road);
    o.address = cell(Address);
    BatchOutcome::parseResult(cell(Result), &o.result);
    o.step = cell(Step);
    o.failedCommand = cell(FailedCommand);
    o.lastAnswer = cell(LastAnswer);
    o.confirmed = cell(Confirmed).toInt();
    o.planned = cell(Planned).toInt();
    o.seconds = cell(Seconds).toDouble();
    o.info = cell(Info);
    o.signal = cell(Signal);
    o.imei = cell(Imei);
    o.iccid = cell(Iccid);
    o.firmware = cell(Firmware);
    o.rssiDbm = cell(RssiDbm);
    o.message = cell(Message);
    return o;
}

} // namespace

QString BatchOutcome::resultName(Result result)
{
    switch (result) {
    case Result::Ok:
        return QStringLiteral("ok");
    case Result::Failed:
        return QStringLiteral("failed");
    case Result::Cancelled:
        return QStringLiteral("cancelled");
    case Result::Skipped:
        break;
    }
    return QStringLiteral("skipped");
}

bool BatchOutcome::parseResult(const QString& name, Result* result)
{
    for (Result r : {Result::Ok, Result::Failed, Result::Cancelled, Result::Skipped}) {
        if (name.compare(resultName(r), Qt::CaseInsensitive) == 0) {
            *result = r;
            return true;
        }
    }
    return false;
}

namespace BatchReport {

QStringList columns()
{
    return {QStringLiteral("unit"),       QStringLiteral("road"),      QStringLiteral("address"),
            QStringLiteral("result"),     QStringLiteral("step"),      QStringLiteral("failedCommand"),
            QStringLiteral("lastAnswer"), QStringLiteral("confirmed"), QStringLiteral("planned"),
            QStringLiteral("seconds"),    QStringLiteral("info"),      QStringLiteral("signal"),
            QStringLiteral("imei"),       QStringLiteral("iccid"),     QStringLiteral("firmware"),
            QStringLiteral("rssiDbm"),    QStringLiteral("message")};
}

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
    if (!readTextGridFile(path, readCsv, &grid, error, &reason) && reason.isEmpty())
        return false;
    if (reason.isEmpty() && grid.isEmpty())
        reason = BatchReportText::tr("文件是空的。");
    QList<int> at;
    if (reason.isEmpty()) {
        for (const QString& name : columns())
            at << int(grid.first().indexOf(name));
        if (at.at(Unit) < 0 || at.at(Result) < 0)
            reason = BatchReportText::tr("第一行应是报告的列名，至少有unit和result。");
    }
    if (!reason.isEmpty()) {
        if (error)
            *error = BatchReportText::tr("无法读取报告“%1”：%2").arg(FileBytes::displayName(path), reason);
        return false;
    }
    done->clear();
    for (int r = 1; r < grid.size(); ++r) {
        const BatchOutcome o = outcome(grid.at(r), at); // a result it does not know counts as not done
        if (!o.unit.isEmpty() && o.done())
            done->insert(o.unit, o);
    }
    return true;
}

} // namespace BatchReport
