// SPDX-License-Identifier: MIT
#include "CliCommand.h"
#include "CliOutput.h"
#include "CliProject.h"

#include "project/PageDefaults.h"
#include "project/ProjectLoader.h"
#include "project/VariableVocabulary.h"

#include <QFileInfo>

#include <memory>

namespace {

// Writes a new project file from the page defaults for one protocol. The checks go from cheap to
// final: the protocol word, the file extension, whether the path is taken, and only then the save,
// so a refused call leaves the disk untouched. Bad arguments end with UsageExit, while an existing
// file ends with fail()'s default code.
class NewCommand : public CliCommand
{
    Q_DECLARE_TR_FUNCTIONS(NewCommand)
public:
    QString name() const override { return QStringLiteral("new"); }
    QString description() const override
    {
        return tr("写一个新项目：设置页的默认值和一个示例变量（从不覆盖已有的文件）");
    }
    QList<CliArgument> arguments() const override
    {
        return {{QStringLiteral("OUT"), tr("新项目（.json 或 .cloudv22）")}};
    }
    QList<QCommandLineOption> options() const override
    {
        return {QCommandLineOption(QStringLiteral("protocol"), tr("云平台协议（默认 mqtt）"),
                                   QStringLiteral("mqtt|tcp|zty|http"))};
    }

    int execute(const QCommandLineParser& parsed, QIODevice& out, QIODevice& err) override
    {
        // Stays in force when --protocol is absent; parseProtocol is asked only when the option
        // was given.
        int protocol = CommSettings::ProtocolMqtt;
        if (parsed.isSet(QStringLiteral("protocol")) &&
            !VariableVocabulary::parseProtocol(parsed.value(QStringLiteral("protocol")), &protocol))
            return CliOutput::fail(err, tr("--protocol 只能是 mqtt、tcp、zty 或 http"), UsageExit);
        const QString path = parsed.positionalArguments().first();
        if (projectFormatOf(path) == ProjectFormat::Unknown)
            return CliOutput::fail(err, unknownProjectFormatText(path), UsageExit);
        // A new project never replaces one that exists: that project would be lost without a word.
        if (QFileInfo::exists(path))
            return CliOutput::fail(err, tr("“%1”已存在，没有覆盖。").arg(path));
        // Zero means saved; a nonzero code becomes the exit code and skips the success line.
        if (const int code = CliProject::save(path, PageDefaults::newProject(protocol), err))
            return code;
        // The "1" is fixed text, not counted from the project, so it must change along with
        // PageDefaults::newProject.
        CliOutput::line(out, tr("%1：%2，1 个变量").arg(path, CommSettings::protocolName(protocol)));
        return 0;
    }
};

} // namespace

std::unique_ptr<CliCommand> makeNewCommand()
{
    return std::make_unique<NewCommand>();
}
