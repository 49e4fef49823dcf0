#include "CliCommand.h"
#include "CliOutput.h"

#include "project/ProjectFile.h"
#include "project/Secrets.h"
#include "project/SerialCode.h"
#include "project/VariableRow.h"

#include <memory>

namespace {

// Texts come from the file: control characters (line breaks, tabs, terminal escapes) are shown as \xNN
// so that one value stays one field of one line and cannot drive the terminal.
QString printable(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

QStringList printable(QStringList texts)
{
    for (QString& t : texts)
        t = printable(t);
    return texts;
}

class ShowCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("show"); }
    QString usage() const override { return QStringLiteral("show FILE"); }
    QString description() const override
    {
        return QStringLiteral("print the settings (passwords masked) and the variable list of a project file");
    }

    int execute(const QStringList& args, QIODevice& out, QIODevice& err) override
    {
        if (args.size() != 1)
            return CliOutput::fail(err, QStringLiteral("usage: dtuconf-cli ") + usage(), 2);
        Project project;
        QString error;
        if (!ReadProjectFile(args.first(), project, &error))
            return CliOutput::fail(err, error);
        printSettings(project, out);
        printVariables(project, out);
        return 0;
    }

private:
    static void printSettings(const Project& project, QIODevice& out)
    {
        const CommSettings& s = project.settings;
        static const char* const bauds[] = {"9600", "19200", "38400", "57600", "115200"};
        static const char* const parities[] = {"NONE", "EVEN", "ODD", "?"};
        const int baudIndex = SerialCode::baudIndexForCode(SerialCode::baudCode(s.serialCode));
        CliOutput::line(out, QStringLiteral("serialCode: 0x%1 (%2 baud, %3 data bits, parity %4, %5 stop bits)")
                                 .arg(s.serialCode, 4, 16, QLatin1Char('0'))
                                 .arg(baudIndex >= 0 ? QString::fromLatin1(bauds[baudIndex]) : QStringLiteral("?"))
                                 .arg(SerialCode::bitsIndex(s.serialCode) == 0 ? 7 : 8)
                                 .arg(QString::fromLatin1(parities[SerialCode::parityIndex(s.serialCode)]))
                                 .arg(SerialCode::stopIndex(s.serialCode) + 1));
        CliOutput::line(out, QStringLiteral("uploadPeriod: %1").arg(s.uploadPeriod));
        CliOutput::line(out, QStringLiteral("replyWait: %1").arg(s.replyWait));
        CliOutput::line(out, QStringLiteral("commandInterval: %1").arg(s.commandInterval));
        const QString protocolName = CommSettings::protocolName(s.protocol);
        CliOutput::line(out, QStringLiteral("protocol: %1%2")
                                 .arg(s.protocol)
                                 .arg(protocolName.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(protocolName)));
        CliOutput::line(out, QStringLiteral("systemVariables: %1").arg(project.systemVariables ? "yes" : "no"));
        const SettingsRecord* record = s.record(s.protocol);
        if (!record)
            return;
        for (int f = 0; f < int(record->layout().fields.size()); ++f) {
            const SettingsField& field = record->fieldAt(f);
            const QString value = field.isByte                         ? QString::number(record->byteValue(f))
                                  : Secrets::isSecretField(*record, f) ? Secrets::mask(record->textBytes(f))
                                                                       : printable(record->text(f));
            CliOutput::line(
                out,
                QStringLiteral("%1.%2: %3").arg(QLatin1String(record->layout().key), QLatin1String(field.key), value));
        }
    }

    static void printVariables(const Project& project, QIODevice& out)
    {
        const int count = project.table.variableCount();
        CliOutput::line(out, QStringLiteral("variables: %1").arg(count));
        CliOutput::line(out, QStringLiteral("#\t") + VariableListHeaders().join(QLatin1Char('\t')));
        for (int i = 0; i < count; ++i) {
            const QStringList row = printable(FillVariableRow(project.table.slot(i)));
            CliOutput::line(out, QString::number(i) + QLatin1Char('\t') + row.join(QLatin1Char('\t')));
        }
    }
};

} // namespace

std::unique_ptr<CliCommand> MakeShowCommand()
{
    return std::make_unique<ShowCommand>();
}
