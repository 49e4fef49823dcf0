// SPDX-License-Identifier: MIT
#include "CliCommand.h"
#include "CliOutput.h"
#include "CliProject.h"
#include "CliReportParties.h"
#include "report/CommissioningReport.h"

#include "plc/PlcPassJson.h"

#include <memory>

namespace {

// Gathers a project and, when given, a unit transcript and saved PLC readings into one ReportInput
// and has it written as a PDF. execute() fills the input in steps and returns the exit code of the
// first that fails; the writing comes last, so a bad input leaves the output file untouched. The
// option names are constants because options() declares them and execute() looks them up by the
// same text.
const QString outputOption = QStringLiteral("output");
const QString unitLogOption = QStringLiteral("unit-log");
const QString plcLogOption = QStringLiteral("plc-log");

// report: the commissioning report of a project as PDF, with what a transcript says of the unit and what the
// PLC answered to `plc read --json`.
class ReportCommand : public CliCommand
{
    Q_DECLARE_TR_FUNCTIONS(ReportCommand)
public:
    QString name() const override { return QStringLiteral("report"); }
    QString description() const override
    {
        return tr("把项目的调试报告写成 PDF（密码已遮盖）；给出通讯记录时加上设备信息、信号和最后一次下载的结果，"
                  "给出 PLC 读数时加上调试时读到的值");
    }
    QList<CliArgument> arguments() const override
    {
        return {{QStringLiteral("PROJECT"), tr("项目（.cloudv22 或 .json）")}};
    }
    QList<QCommandLineOption> options() const override
    {
        return QList<QCommandLineOption>{
                   QCommandLineOption({QStringLiteral("o"), outputOption}, tr("写出的 PDF 文件"), tr("文件")),
                   QCommandLineOption(unitLogOption, tr("设备的通讯记录（--log 或窗口保存的记录）"), tr("文件")),
                   QCommandLineOption(plcLogOption,
                                      tr("PLC 读数：dtuconf-cli plc read --json 的输出（有多次读取时用最后一次）"),
                                      tr("文件"))} +
               CliReportParties::options();
    }

    int execute(const QCommandLineParser& parsed, QIODevice& out, QIODevice& err) override
    {
        Q_UNUSED(out);
        // Checked before a file is read, so a call without -o fails at once as a usage error.
        if (!parsed.isSet(outputOption))
            return usageError(err, tr("缺少 -o FILE.pdf"));
        ReportInput input;
        // first() must not be called on an empty list, so this relies on PROJECT having been
        // given.
        input.projectPath = parsed.positionalArguments().first();
        CliReportParties::read(parsed).fill(input);
        if (const int code = CliProject::load(input.projectPath, input.project, err))
            return code;
        QString error;
        // The option is tested first, so without it no transcript is read and input.unit keeps its
        // initial state.
        if (parsed.isSet(unitLogOption) && !UnitFacts::readTranscript(parsed.value(unitLogOption), &input.unit, &error))
            return CliOutput::fail(err, error);
        // Has to follow the load above, as the readings are read against input.project.
        if (parsed.isSet(plcLogOption) &&
            !PlcPassJson::readFile(parsed.value(plcLogOption), input.project, &input.plc, &error))
            return CliOutput::fail(err, error);
        if (!CommissioningReport::writePdf(input, parsed.value(outputOption), &error))
            return CliOutput::fail(err, error);
        return 0;
    }
};

} // namespace

std::unique_ptr<CliCommand> makeReportCommand()
{
    return std::make_unique<ReportCommand>();
}
