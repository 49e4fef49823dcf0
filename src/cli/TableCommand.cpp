#include "CliCommand.h"
#include "CliOutput.h"
#include "CliProject.h"

#include "project/ProjectLoader.h"
#include "table/PointTableFile.h"

#include <memory>

namespace {

// `table export PROJECT OUT.csv|OUT.xlsx` and `table import PROJECT IN.csv|IN.xlsx OUT_PROJECT [--append]`.
class TableCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("table"); }
    QString usage() const override
    {
        return QStringLiteral("table export PROJECT OUT.csv|OUT.xlsx | table import PROJECT IN.csv|IN.xlsx "
                              "OUT_PROJECT [--append]");
    }
    QString description() const override
    {
        return QStringLiteral("write the variables of PROJECT as a point table, or read one into OUT_PROJECT "
                              "(replacing the variables, or after them with --append; the settings are kept)");
    }

    int execute(const QStringList& arguments, QIODevice& out, QIODevice& err) override
    {
        QStringList args = arguments;
        const bool append = args.removeAll(QStringLiteral("--append")) > 0;
        for (const QString& a : args) {
            if (a.startsWith(QLatin1String("--")))
                return usageError(err, QStringLiteral("unknown option '%1'").arg(a));
        }
        const QString action = args.value(0);
        if (action == QLatin1String("export") && args.size() == 3 && !append)
            return exportTable(args.at(1), args.at(2), out, err);
        if (action == QLatin1String("import") && args.size() == 4)
            return importTable(args.at(1), args.at(2), args.at(3), append, out, err);
        return usageError(err, QString());
    }

private:
    int usageError(QIODevice& err, const QString& reason) const
    {
        const QString usageLine = QStringLiteral("usage: dtuconf-cli ") + usage();
        return CliOutput::fail(err, reason.isEmpty() ? usageLine : reason + QStringLiteral("; ") + usageLine, 2);
    }

    static int exportTable(const QString& projectPath, const QString& tablePath, QIODevice& out, QIODevice& err)
    {
        if (pointTableFormatOf(tablePath) == PointTableFormat::Unknown)
            return CliOutput::fail(err, unknownPointTableFormatText(tablePath), 2);
        Project project;
        if (const int code = CliProject::load(projectPath, project, err))
            return code;
        QString error;
        if (!writePointTableFile(tablePath, project.table, &error))
            return CliOutput::fail(err, error);
        CliOutput::line(out, QStringLiteral("%1: %2 variables").arg(tablePath).arg(project.table.variableCount()));
        return 0;
    }

    static int importTable(const QString& projectPath, const QString& tablePath, const QString& outPath, bool append,
                           QIODevice& out, QIODevice& err)
    {
        if (pointTableFormatOf(tablePath) == PointTableFormat::Unknown)
            return CliOutput::fail(err, unknownPointTableFormatText(tablePath), 2);
        if (projectFormatOf(outPath) == ProjectFormat::Unknown)
            return CliOutput::fail(err, unknownProjectFormatText(outPath), 2);
        Project project;
        if (const int code = CliProject::load(projectPath, project, err))
            return code;
        PointTableImport result;
        QString error;
        if (!importPointTableFile(tablePath, append ? &project.table : nullptr, &result, &error))
            return CliOutput::fail(err, error);
        if (!result.accepted()) {
            // Every faulty cell at once, one a line, so the whole table can be mended in one go.
            CliOutput::line(err, QStringLiteral("dtuconf-cli: ") + pointTableRefusalHeading(tablePath));
            for (const QString& problem : result.problems)
                CliOutput::line(err, QStringLiteral("  ") + problem);
            return 1;
        }
        applyPointTable(project.table, result.records, append);
        if (const int code = CliProject::save(outPath, project, err))
            return code;
        CliOutput::line(out, QStringLiteral("%1: %2 variables (%3 from %4)")
                                 .arg(outPath)
                                 .arg(project.table.variableCount())
                                 .arg(result.records.size())
                                 .arg(tablePath));
        return 0;
    }
};

} // namespace

std::unique_ptr<CliCommand> makeTableCommand()
{
    return std::make_unique<TableCommand>();
}
