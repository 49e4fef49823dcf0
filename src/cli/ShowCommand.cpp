// SPDX-License-Identifier: MIT
#include "CliCommand.h"
#include "CliOutput.h"

#include "CliProject.h"

#include "project/Secrets.h"
#include "project/VariableRow.h"
#include "protocol/ChannelCommands.h"
#include "protocol/LineCommandValues.h"

#include <memory>

namespace {

// Texts come from the file: control characters (line breaks, tabs, terminal escapes) are shown as \xNN
// so that one value stays one field of one line and cannot drive the terminal.
QString printable(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (QChar c : text) {
        // Covers U+0000 to U+001F and U+007F. Two hex digits padded with 0 turn a tab into \x09
        // and an escape into \x1b; a backslash already in the text is kept as it is.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

// The list is taken by value, so the caller's copy keeps the raw texts while this one is changed
// in place.
QStringList printable(QStringList texts)
{
    for (QString& t : texts)
        t = printable(t);
    return texts;
}

// Prints a loaded project in two blocks, the settings and then the variable table, without a
// connection to the unit. Both printers are static and take what they need from the project, so
// neither depends on the other having run.
class ShowCommand : public CliCommand
{
    Q_DECLARE_TR_FUNCTIONS(ShowCommand)
public:
    QString name() const override { return QStringLiteral("show"); }
    QString description() const override { return tr("显示项目中下载要发送的设置（密码已遮盖）和变量表"); }
    QList<CliArgument> arguments() const override
    {
        return {{QStringLiteral("FILE"), tr("项目（.cloudv22 或 .json）")}};
    }

    int execute(const QCommandLineParser& parsed, QIODevice& out, QIODevice& err) override
    {
        Project project;
        // A non-zero code ends the command before anything goes to out, and is returned as it
        // came.
        if (const int code = CliProject::load(parsed.positionalArguments().first(), project, err))
            return code;
        printSettings(project, out);
        printVariables(project, out);
        return 0;
    }

private:
    // The serial line and the timings as a download sends them: a code without a setting is sent as that
    // setting's default, the upload period clamped to its box's range.
    static void printSettings(const Project& project, QIODevice& out)
    {
        const CommSettings& s = project.settings;
        // Takes what fromSettings() could not match to a setting; it ends up in the note at the
        // end of the serialCode line.
        QStringList unmatched;
        const LineCommandValues sent = LineCommandValues::fromSettings(s, &unmatched);
        const LineSettings& line = sent.line;
        QString note;
        if (!unmatched.isEmpty())
            note = tr("; %1 without a setting, sent as the default").arg(unmatched.join(QStringLiteral(", ")));
        // The code is printed as stored and the words after it as sent, so with an unmatched code
        // the two can differ. Width 4 in base 16, padded with 0, shows a code of 3 as 0x0003.
        CliOutput::line(out, tr("serialCode: 0x%1 (%2 baud, %3 data bits, parity %4, %5 stop %6%7)")
                                 .arg(s.serialCode, 4, 16, QLatin1Char('0'))
                                 .arg(line.baud)
                                 .arg(line.dataBits)
                                 .arg(LineSettings::parityName(line.parity))
                                 .arg(line.stopBits)
                                 .arg(line.stopBits == 1 ? tr("bit") : tr("bits"))
                                 .arg(note));
        // The bracket appears only when clamping changed the value; a stored period already in
        // range prints as the bare number.
        CliOutput::line(out,
                        QStringLiteral("uploadPeriod: %1%2")
                            .arg(sent.uploadPeriod)
                            .arg(sent.uploadPeriod == s.uploadPeriod ? QString()
                                                                     : tr(" (stored %1, held within %2..%3)")
                                                                           .arg(s.uploadPeriod)
                                                                           .arg(LineCommandValues::UploadPeriodMin)
                                                                           .arg(LineCommandValues::UploadPeriodMax)));
        CliOutput::line(out, QStringLiteral("replyWait: %1").arg(sent.replyWait));
        CliOutput::line(out, QStringLiteral("commandInterval: %1").arg(sent.commandInterval));
        const QString protocolName = CommSettings::shownProtocolName(s.protocol);
        CliOutput::line(out, QStringLiteral("protocol: %1%2")
                                 .arg(s.protocol)
                                 .arg(protocolName.isEmpty() ? tr(" (no such protocol: a download is refused)")
                                                             : QStringLiteral(" (%1)").arg(protocolName)));
        CliOutput::line(out, QStringLiteral("systemVariables: %1").arg(project.systemVariables ? tr("yes") : tr("no")));
        // A protocol without a record has no fields to list, and the heartbeat line at the end is
        // skipped too.
        const SettingsRecord* record = s.record(s.protocol);
        if (!record)
            return;
        for (int f = 0; f < int(record->layout().fields.size()); ++f) {
            const SettingsField& field = record->fieldAt(f);
            // The order matters: a byte field is shown as a number without the secret test, and a
            // secret text is masked before printable() could show it.
            const QString value = field.isByte                         ? QString::number(record->byteValue(f))
                                  : Secrets::isSecretField(*record, f) ? Secrets::mask(record->textBytes(f))
                                                                       : printable(record->text(f));
            CliOutput::line(
                out,
                QStringLiteral("%1.%2: %3").arg(QLatin1String(record->layout().key), QLatin1String(field.key), value));
        }
        // The 组态云 record keeps no heartbeat: its channel command always carries this one.
        if (s.protocol == CommSettings::ProtocolScadaCloud)
            CliOutput::line(out, tr("zty.heartbeat: %1 (fixed)").arg(ScadaCloudHeartbeatSeconds));
    }

    static void printVariables(const Project& project, QIODevice& out)
    {
        const int count = project.table.variableCount();
        CliOutput::line(out, QStringLiteral("variables: %1").arg(count));
        // The # column is the slot index from 0 and not part of the shared headers, so it is put
        // in front here and again on each row.
        CliOutput::line(out, QStringLiteral("#\t") + shownVariableListHeaders().join(QLatin1Char('\t')));
        for (int i = 0; i < count; ++i) {
            // Each cell is escaped before the tabs go in: a tab inside a name comes out as \x09
            // within its cell, and the columns stay in line with the headers.
            const QStringList row = printable(shownVariableRow(project.table.slot(i)));
            CliOutput::line(out, QString::number(i) + QLatin1Char('\t') + row.join(QLatin1Char('\t')));
        }
    }
};

} // namespace

std::unique_ptr<CliCommand> makeShowCommand()
{
    return std::make_unique<ShowCommand>();
}
