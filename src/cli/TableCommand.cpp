// SPDX-License-Identifier: MIT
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
    Q_DECLARE_TR_FUNCTIONS(TableCommand)
public:
    QString name() const override { return QStringLiteral("table"); }
    QString description() const override
    {
        return tr("把 PROJECT 的变量写成点表（export），或把点表读入 OUT_PROJECT（import：替换变量，"
                  "或用 --append 接在后面；设置保持不变）");
    }
    QList<CliArgument> arguments() const override
    {
        // The final true marks OUT_PROJECT as optional for the parser, because export does without
        // it. execute() therefore checks the number of arguments for each action itself.
        return {{QStringLiteral("ACTION"), tr("export 或 import")},
                {QStringLiteral("PROJECT"), tr("项目（.cloudv22 或 .json）")},
                {QStringLiteral("TABLE"), tr("点表（.csv 或 .xlsx）：export 写出，import 读入")},
                {QStringLiteral("OUT_PROJECT"), tr("import 写出的项目（可与 PROJECT 相同）"), true}};
    }
    QList<QCommandLineOption> options() const override
    {
        return {QCommandLineOption(QStringLiteral("append"), tr("import：点表的变量接在现有变量之后"))};
    }

    int execute(const QCommandLineParser& parsed, QIODevice& out, QIODevice& err) override
    {
        const QStringList args = parsed.positionalArguments();
        const bool append = parsed.isSet(QStringLiteral("append"));
        const QString action = args.first();
        if (action == QLatin1String("import")) {
            // Import needs all four arguments, and the parser lets three through.
            if (args.size() < 4)
                return usageError(err, missingArgument(arguments().last().name));
            return importTable(args.at(1), args.at(2), args.at(3), append, out, err);
        }
        if (action != QLatin1String("export"))
            return usageError(err, tr("未知操作：%1（只能是 export 或 import）").arg(action));
        // A fourth argument passes the parser as OUT_PROJECT, so export has to refuse it here:
        // "export a.json b.csv c.json" is a usage error.
        if (args.size() > 3)
            return usageError(err, tooManyArguments(3, args.size()));
        if (append)
            return usageError(err, tr("--append 只用于 import"));
        return exportTable(args.at(1), args.at(2), out, err);
    }

private:
    static int exportTable(const QString& projectPath, const QString& tablePath, QIODevice& out, QIODevice& err)
    {
        // The table's extension is checked before the project is loaded, so a wrong one is
        // reported as a usage error even if the project cannot be read.
        if (pointTableFormatOf(tablePath) == PointTableFormat::Unknown)
            return CliOutput::fail(err, unknownPointTableFormatText(tablePath), UsageExit);
        Project project;
        if (const int code = CliProject::load(projectPath, project, err))
            return code;
        QString error;
        if (!writePointTableFile(tablePath, project.table, &error))
            return CliOutput::fail(err, error);
        CliOutput::line(out, tr("%1：%2 个变量").arg(tablePath).arg(project.table.variableCount()));
        return 0;
    }

    // Reads a project and a table, joins them in memory and writes the result to outPath. The save
    // is the only write, so any earlier failure leaves an existing file at outPath as it was, even
    // when it is the source project.
    static int importTable(const QString& projectPath, const QString& tablePath, const QString& outPath, bool append,
                           QIODevice& out, QIODevice& err)
    {
        if (pointTableFormatOf(tablePath) == PointTableFormat::Unknown)
            return CliOutput::fail(err, unknownPointTableFormatText(tablePath), UsageExit);
        // The output format is settled before any loading, so a long import cannot fail at the end
        // over a wrong extension.
        if (projectFormatOf(outPath) == ProjectFormat::Unknown)
            return CliOutput::fail(err, unknownProjectFormatText(outPath), UsageExit);
        Project project;
        if (const int code = CliProject::load(projectPath, project, err))
            return code;
        PointTableImport result;
        QString error;
        // The importer sees the existing variables only when appending; for a replacement it gets
        // null. A false return carries one message in error, while faults in the cells come back
        // through result and are handled next.
        if (!importPointTableFile(tablePath, append ? &project.table : nullptr, &result, &error))
            return CliOutput::fail(err, error);
        if (!result.accepted()) {
            // Every faulty cell at once, one a line, so the whole table can be mended in one go.
            CliOutput::line(err, QStringLiteral("dtuconf-cli: ") + pointTableRefusalHeading(tablePath));
            for (const QString& problem : result.problems)
                CliOutput::line(err, QStringLiteral("  ") + problem);
            // A faulty table gives 1 rather than UsageExit, since the command line itself was
            // right.
            return 1;
        }
        // Reached only with an accepted table. Just project.table is passed, so the settings go to
        // the output as they were loaded.
        applyPointTable(project.table, result.records, append);
        if (const int code = CliProject::save(outPath, project, err))
            return code;
        // Gives the total after the import and then the number of records from the table:
        // appending 5 to 10 variables reports 15 and 5, while a replacement reports 5 and 5.
        CliOutput::line(out, tr("%1：%2 个变量（%3 个来自 %4）")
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
