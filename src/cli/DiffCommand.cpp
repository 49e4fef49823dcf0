// SPDX-License-Identifier: MIT
#include "CliCommand.h"
#include "CliOutput.h"
#include "CliProject.h"

#include "project/ProjectDiff.h"

#include <QJsonDocument>

#include <memory>

namespace {

// diff: what changed from one project to another, as diff(1) exits: 0 equal, 1 different, 2 trouble.
class DiffCommand : public CliCommand
{
    Q_DECLARE_TR_FUNCTIONS(DiffCommand)
public:
    // Because 1 is an ordinary result here, failures that end with 1 in other commands have to be
    // turned into 2.
    static constexpr int DifferentExit = 1;
    static constexpr int TroubleExit = 2;

    QString name() const override { return QStringLiteral("diff"); }
    QString description() const override
    {
        return tr("比较两个项目：改动的设置（按 JSON 成员路径，密码只说已更改）和新增、删除、移动、改动的变量");
    }
    QList<CliArgument> arguments() const override
    {
        return {{QStringLiteral("A"), tr("原来的项目（.cloudv22 或 .json）")},
                {QStringLiteral("B"), tr("新的项目（.cloudv22 或 .json）")}};
    }
    QList<QCommandLineOption> options() const override
    {
        return {QCommandLineOption(jsonOption(), tr("以 JSON 输出差异"))};
    }

    int execute(const QCommandLineParser& parsed, QIODevice& out, QIODevice& err) override
    {
        const QStringList files = parsed.positionalArguments();
        Project before;
        Project after;
        // The loader's own code is dropped on purpose: its 1 for an unreadable file would read as
        // "different" to a script. If A fails, B is not loaded, so a single reason is printed.
        if (CliProject::load(files.at(0), before, err) || CliProject::load(files.at(1), after, err))
            return TroubleExit;
        ProjectDiff diff;
        QString error;
        // The order sets the direction: a variable found only in B counts as added, and swapping
        // the two would report it as removed. The exit code is passed explicitly because the
        // default of fail() is 1.
        if (!ProjectDiff::compare(before, after, &diff, &error))
            return CliOutput::fail(err, error, TroubleExit);
        if (parsed.isSet(jsonOption()))
            out.write(QJsonDocument(diff.toJson()).toJson(QJsonDocument::Indented));
        else
            for (const QString& line : diff.lines())
                CliOutput::line(out, line);
        // The exit code depends on the comparison alone, not on the output form, so a script may
        // ignore the text and test for 0, 1 or 2.
        return diff.isEqual() ? 0 : DifferentExit;
    }
};

} // namespace

std::unique_ptr<CliCommand> makeDiffCommand()
{
    return std::make_unique<DiffCommand>();
}
