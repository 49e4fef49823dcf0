// SPDX-License-Identifier: MIT
#include "ManualPage.h"

#include "UsageText.h"

#include <QCoreApplication>

namespace {

// Text as man(7) prints it: a backslash and a minus as themselves, no line of it mistaken for a request.
QString escaped(const QString& text)
{
    QString out;
    out.reserve(text.size() + 8);
    bool lineStart = true;
    for (const QChar c : text) {
        // A line that starts with a dot or an apostrophe is a request to roff. The zero-width \&
        // in front makes it text: ".nh" is written as "\&.nh".
        if (lineStart && (c == QLatin1Char('.') || c == QLatin1Char('\'')))
            out += QStringLiteral("\\&");
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\e");
        else if (c == QLatin1Char('-'))
            out += QStringLiteral("\\-");
        else
            out += c;
        // Only a newline starts a new line, so a dot further along is left as it is.
        lineStart = c == QLatin1Char('\n');
    }
    return out;
}

QString heading(const QString& title)
{
    return QStringLiteral(".SH \"%1\"\n").arg(title.toUpper());
}

// A term in bold, what it means indented below it.
QString tagged(const QString& term, const QString& text)
{
    // .TP takes the next line as the term and what follows as the indented text. Both values go in
    // through one arg() call, which substitutes in a single pass, so a "%2" inside the term is not
    // filled in.
    return QStringLiteral(".TP\n.B %1\n%2\n").arg(escaped(term), escaped(text));
}

QString arguments(const QList<DeclaredArgument>& list)
{
    QString out;
    for (const DeclaredArgument& argument : list)
        out += tagged(argument.name, argument.description);
    return out;
}

QString options(const QList<QCommandLineOption>& list)
{
    QString out;
    for (const QCommandLineOption& option : list)
        out += tagged(UsageText::optionTerm(option), option.description());
    return out;
}

} // namespace

// The sections come in the usual order of a manual page. Name and synopsis are always written; the
// others appear only when they have content, so no heading stands empty.
QString ManualPage::roff() const
{
    // No hyphenation and a ragged right edge: options and paths stay whole, whatever the width.
    QString out = QStringLiteral(".TH \"%1\" 1 \"\" \"%2 %3\" \"%4\"\n.nh\n.ad l\n")
                      .arg(program.toUpper(), escaped(program), escaped(version),
                           escaped(QCoreApplication::translate("ManualPage", "用户命令")));
    // The "name \- summary" form on one line is what whatis and apropos index.
    out += heading(QCoreApplication::translate("ManualPage", "名称")) +
           QStringLiteral("%1 \\- %2\n").arg(escaped(program), escaped(summary));
    out += heading(QCoreApplication::translate("ManualPage", "概要"));
    for (qsizetype i = 0; i < synopses.size(); ++i) {
        // Without the break, roff would fill the synopses into one running paragraph.
        if (i > 0)
            out += QStringLiteral(".br\n");
        // The program is bold on a line of its own; filling joins the synopsis to it in the
        // regular face.
        out += QStringLiteral(".B %1\n%2\n").arg(escaped(program), escaped(synopses.at(i)));
    }
    if (!description.isEmpty()) {
        out += heading(QCoreApplication::translate("ManualPage", "说明"));
        // The heading already opens the first paragraph, so .PP goes only between paragraphs.
        for (qsizetype i = 0; i < description.size(); ++i)
            out += (i > 0 ? QStringLiteral(".PP\n") : QString()) + escaped(description.at(i)) + QLatin1Char('\n');
    }
    // Inside this method the member hides the function of the same name, so :: is needed to reach
    // the one that formats the list. The options below work the same way.
    if (!this->arguments.isEmpty())
        out += heading(QCoreApplication::translate("ManualPage", "参数")) + ::arguments(this->arguments);
    if (!this->options.isEmpty())
        out += heading(QCoreApplication::translate("ManualPage", "选项")) + ::options(this->options);
    if (!commands.isEmpty()) {
        out += heading(QCoreApplication::translate("ManualPage", "命令"));
        if (!commandsNote.isEmpty())
            out += escaped(commandsNote) + QLatin1Char('\n');
        for (const Command& command : commands) {
            out += QStringLiteral(".TP\n.B %1\n%2\n").arg(escaped(command.synopsis), escaped(command.description));
            if (command.arguments.isEmpty() && command.options.isEmpty())
                continue;
            // .RS and .RE set the command's own arguments and options in below its description.
            // They must stay paired, or the commands after it would be indented as well.
            out += QStringLiteral(".RS\n") + ::arguments(command.arguments) + ::options(command.options) +
                   QStringLiteral(".RE\n");
        }
    }
    // Shared by the two sections that are plain lists of a term and its meaning.
    const auto entries = [&out](const QString& title, const QList<Entry>& list) {
        if (list.isEmpty())
            return;
        out += heading(title);
        for (const auto& [term, text] : list)
            out += tagged(term, text);
    };
    entries(QCoreApplication::translate("ManualPage", "环境变量"), environment);
    entries(QCoreApplication::translate("ManualPage", "退出状态"), exitStatus);
    if (!seeAlso.isEmpty()) {
        out += heading(QCoreApplication::translate("ManualPage", "另见"));
        for (qsizetype i = 0; i < seeAlso.size(); ++i) {
            const QString& page = seeAlso.at(i);
            // The page is split at its section: "ls(1)" gives "ls" and "(1)".
            const qsizetype paren = page.indexOf(QLatin1Char('('));
            // .BR alternates bold and roman without a space between, so the name is bold and the
            // section is not. The comma joins the section's argument and is left off after the
            // last page.
            out += QStringLiteral(".BR %1 %2%3\n")
                       .arg(escaped(page.left(paren)), page.mid(paren),
                            i + 1 < seeAlso.size() ? QStringLiteral(",") : QString());
        }
    }
    return out;
}
