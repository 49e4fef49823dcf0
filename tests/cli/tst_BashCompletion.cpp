// SPDX-License-Identifier: MIT
#include "TestMain.h"
#include "cli/CliCommands.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Script = QStringLiteral(DTUCONF_SOURCE_DIR "/packaging/dtuconf-cli.bash-completion");

// What bash offers for the last of the words typed, sorted; the completion function run as bash would.
QStringList offered(const QStringList& words)
{
    QProcess bash;
    bash.start(
        QStringLiteral("bash"),
        QStringList{"--norc", "--noprofile", "-c",
                    "source \"$1\" || exit 3; shift; COMP_WORDS=(\"$@\"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); "
                    "_dtuconf_cli; printf '%s\\n' \"${COMPREPLY[@]}\"",
                    "bash", Script, "dtuconf-cli"} +
            words);
    if (!bash.waitForFinished(10000) || bash.exitCode() != 0)
        return {QStringLiteral("bash failed: ") + QString::fromUtf8(bash.readAllStandardError())};
    QStringList lines = QString::fromUtf8(bash.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines.sort();
    return lines;
}

// The words bash hands a completion function for a typed line: split at white space, and at = and :
// (COMP_WORDBREAKS), which stand as words of their own; the last word is the one being completed.
QStringList bashWords(const QString& line)
{
    QStringList words;
    for (const QString& field : line.split(QLatin1Char(' '))) {
        static const QRegularExpression breaks(QStringLiteral("([=:]+)"));
        qsizetype at = 0;
        for (auto match = breaks.globalMatch(field); match.hasNext();) {
            const auto m = match.next();
            if (m.capturedStart() > at)
                words << field.mid(at, m.capturedStart() - at);
            words << m.captured();
            at = m.capturedEnd();
        }
        if (at < field.size() || at == 0)
            words << field.mid(at);
    }
    return words;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

// The bash completion installed with the program offers exactly what each command declares.
class TestBashCompletion : public QObject
{
    Q_OBJECT
private slots:
    void commands()
    {
        QStringList names{"help", "--help", "-h", "--version", "-V"};
        for (const auto& command : allCliCommands())
            names << command->name();
        const QStringList commandNames = names.mid(5);
        QCOMPARE(offered({""}), sorted(names << "--lang"));
        QCOMPARE(offered({"help", ""}), sorted(commandNames));
    }

    void language_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("expected");
        const QStringList languages{"en", "zh"};
        QTest::newRow("first word") << QStringList{"--lang", ""} << languages;
        QTest::newRow("after a command") << QStringList{"show", "--lang", ""} << languages;
        QTest::newRow("command after it")
            << QStringList{"--lang", "en", "convert", "-"} << QStringList{"--help", "--lang", "-h"};
        QTest::newRow("table's action after it")
            << QStringList{"--lang", "zh", "table", ""} << QStringList{"export", "import"};
        QTest::newRow("between command and action")
            << QStringList{"table", "--lang", "en", ""} << QStringList{"export", "import"};
        QTest::newRow("=form") << QStringList{"--lang=en", "commands", "--connection", ""}
                               << QStringList{"relay", "serial"};
    }

    // --lang stands anywhere before "--" and is left out when the command and the word's place are found.
    void language()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, expected);
        QCOMPARE(offered(typed), expected);
    }

    void options_data()
    {
        QTest::addColumn<QString>("command");
        for (const auto& command : allCliCommands())
            QTest::newRow(qPrintable(command->name())) << command->name();
    }

    // Every option of every command, and no other; the words of an option with a fixed set of values.
    void options()
    {
        QFETCH(QString, command);
        for (const auto& c : allCliCommands()) {
            if (c->name() != command)
                continue;
            QCOMPARE(offered({command, "-"}), sorted(c->optionSpellings() << QStringLiteral("--lang")));
            for (const QCommandLineOption& option : c->options()) {
                const QStringList words = option.valueName().split(QLatin1Char('|'));
                if (words.size() > 1)
                    QCOMPARE(offered({command, "--" + option.names().first(), ""}), sorted(words));
            }
        }
    }

    void optionValueForms_data()
    {
        QTest::addColumn<QString>("line"); // as typed, up to the cursor
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("--connection=r") << "commands p.json --connection=r" << QStringList{"relay"};
        QTest::newRow("--connection=") << "commands p.json --connection=" << QStringList{"relay", "serial"};
        QTest::newRow("--protocol=z") << "new --protocol=z" << QStringList{"zty"};
        QTest::newRow("--lang=en, a command") << "--lang=en bat" << QStringList{"batch"};
        QTest::newRow("--lang=") << "--lang=" << QStringList{"en", "zh"};
        QTest::newRow("--lang=e after a command") << "show --lang=e" << QStringList{"en"};
        QTest::newRow("--lang=zh, table's action") << "--lang=zh table e" << QStringList{"export"};
        QTest::newRow("after --lang=en and --connection=relay")
            << "--lang=en commands --connection=relay --pro" << QStringList{"--progress"};
        QTest::newRow("a relay's address before it") << "info --relay=host:8585 --i" << QStringList{"--id"};
        QTest::newRow("options as before") << "download --fo" << QStringList{"--force"};
        QTest::newRow("the words as before") << "commands --connection " << QStringList{"relay", "serial"};
    }

    // What bash splits at "=" (and ":") reads as one word again: an option's value in the --option=value form
    // is completed as after "--option", and the command is found after "--lang=en".
    void optionValueForms()
    {
        QFETCH(QString, line);
        QTEST(offered(bashWords(line)), "expected");
    }

    // A value with ":" in it: bash puts an answer in place of what follows the last ":", so that is all the
    // answer holds.
    void valueWithColon()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("log:1.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QCOMPARE(offered(bashWords(QStringLiteral("info --log=%1").arg(dir.filePath(QStringLiteral("log:1"))))),
                 QStringList{"1.txt"});
        QCOMPARE(offered(bashWords(QStringLiteral("info --log %1").arg(dir.filePath(QStringLiteral("log:1"))))),
                 QStringList{"1.txt"});
    }

    void tableActions() { QCOMPARE(offered({"table", ""}), (QStringList{"export", "import"})); }
};

DTUCONF_TEST_GUILESS_MAIN(TestBashCompletion)
#include "tst_BashCompletion.moc"
