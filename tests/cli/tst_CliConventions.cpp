// SPDX-License-Identifier: MIT
#include "CliRun.h"
#include "TestMain.h"

#include "cli/CliCommands.h"

#include "ProductVersion.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Runs dtuconf-cli through CliRun with right and wrong command lines and compares exit code,
// stdout and stderr with the exact texts expected. The tests are pairs: the function ending in
// _data fills a table, and Qt Test calls its partner once per row. A wrong command line for a
// known command must give exit 2, the reason and that command's usage, whereas an unknown command
// gets the reason line alone. The names collected here come from allCliCommands(), the list the
// general help is also checked against, so a newly registered command is tested without an edit.
QStringList commandNames()
{
    QStringList names;
    for (const auto& command : allCliCommands())
        names << command->name();
    return names;
}

} // namespace

// The conventions every command of dtuconf-cli keeps, command by command: its usage on --help and from
// `help COMMAND` (exit 0), an unknown option and a missing argument named, with the usage, exit 2.
class TestCliConventions : public QObject
{
    Q_OBJECT
private slots:
    // One row per registered command, tagged with its name, so a failure shows which command
    // breaks the convention.
    void everyCommand_data()
    {
        QTest::addColumn<QString>("command");
        for (const QString& name : commandNames())
            QTest::newRow(qPrintable(name)) << name;
    }

    void everyCommand()
    {
        QFETCH(QString, command);
        const QString heading = QStringLiteral("用法：dtuconf-cli ") + command;

        // This run is the reference: the other ways of asking for help below are compared with its
        // stdout byte for byte.
        const CliRun help({command, "--help"});
        QCOMPARE(help.code, 0);
        QVERIFY2(help.outText().startsWith(heading), qPrintable(help.outText()));
        QVERIFY(help.err.isEmpty());
        // The same usage whichever way it is asked for, also after other arguments.
        QCOMPARE(CliRun({"help", command}).out, help.out);
        QCOMPARE(CliRun({command, "-h"}).out, help.out);
        // Help has to win over the argument check. ports, for instance, takes no arguments and
        // refuses "ports x", yet "ports some.json --help" must still print its usage.
        QCOMPARE(CliRun({command, "some.json", "--help"}).out, help.out);
        QCOMPARE(CliRun({"--help", command}).out, help.out);

        const CliRun unknown({command, "--no-such-option"});
        QCOMPARE(unknown.code, 2);
        QCOMPARE(unknown.reason(), QStringLiteral("dtuconf-cli: 未知选项：--no-such-option"));
        QVERIFY2(unknown.usageFollows(command), qPrintable(unknown.errText()));
        // section() from field 2 drops the first two lines of stderr; what remains must be the
        // very text --help prints, so the usage cannot differ between the two streams.
        QCOMPARE(unknown.errText().section(QLatin1Char('\n'), 2), help.outText());
        QVERIFY(unknown.out.isEmpty());
    }

    // The reason names what is missing; the usage follows.
    void wrongCommandLines_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("reason");
        // Shared by the rows that give no connection and by the one that gives two, since both
        // cases are refused with the same sentence.
        const QString connection =
            QStringLiteral("须选一条路：--port（串口），或 --id 和 --password（中继服务器），不能两者都给");

        QTest::newRow("new") << QStringList{"new"} << "缺少参数：OUT";
        QTest::newRow("convert, OUT missing") << QStringList{"convert", "a.json"} << "缺少参数：OUT";
        QTest::newRow("show") << QStringList{"show"} << "缺少参数：FILE";
        QTest::newRow("export, OUT.xlsx missing") << QStringList{"export", "p.json"} << "缺少参数：OUT.xlsx";
        QTest::newRow("commands") << QStringList{"commands"} << "缺少参数：FILE";
        QTest::newRow("table export, TABLE missing") << QStringList{"table", "export", "p.json"} << "缺少参数：TABLE";
        QTest::newRow("table import, OUT_PROJECT missing")
            << QStringList{"table", "import", "p.json", "t.csv"} << "缺少参数：OUT_PROJECT";
        QTest::newRow("table, unknown action")
            << QStringList{"table", "print", "p.json", "t.csv"} << "未知操作：print（只能是 export 或 import）";
        // The connection is complete here, so FILE is the only thing missing; the next row turns
        // this round, with FILE given and no connection.
        QTest::newRow("download, FILE missing") << QStringList{"download", "--port", "/dev/null"} << "缺少参数：FILE";
        QTest::newRow("download, no connection") << QStringList{"download", "p.json"} << connection;
        // --relay alone, without --id or --password, already counts as choosing the relay and so
        // clashes with --port.
        QTest::newRow("download, both connections")
            << QStringList{"download", "p.json", "--port", "/dev/null", "--relay", "h"} << connection;
        for (const char* command : {"enter-config", "reboot", "info", "signal"})
            QTest::newRow(command) << QStringList{command} << connection;
        QTest::newRow("batch") << QStringList{"batch"} << "缺少参数：MANIFEST.csv";
        QTest::newRow("batch, two manifests")
            << QStringList{"batch", "a.csv", "b.csv"} << "参数太多：最多 1 个，给了 2 个";
        // The gap has a valid value; it is refused only because the option it depends on is
        // absent.
        QTest::newRow("batch, a gap without --fast")
            << QStringList{"batch", "a.csv", "--gap-ms", "5"} << "--gap-ms 要与 --fast 一起用";
        QTest::newRow("batch, report without a path")
            << QStringList{"batch", "a.csv", "--report"} << "选项 --report 缺少值";
        // The limit in the message is the command's own: 0 for ports, 1 for batch above.
        QTest::newRow("ports, an argument") << QStringList{"ports", "x"} << "参数太多：最多 0 个，给了 1 个";
        QTest::newRow("value missing") << QStringList{"commands", "p.json", "--connection"}
                                       << "选项 --connection 缺少值";
        QTest::newRow("value of the connection missing")
            << QStringList{"download", "p.json", "--port"} << "选项 --port 缺少值";
        // The "=value" form is refused for an option that takes no value, not silently dropped.
        QTest::newRow("value given to a switch")
            << QStringList{"commands", "p.json", "--progress=1"} << "选项 --progress 不带值";
        // Unknown options are gathered into one message in the order given, so --a1 and -x are
        // both named, not just the first.
        QTest::newRow("two unknown options") << QStringList{"show", "p.json", "--a1", "-x"} << "未知选项：--a1、-x";
    }

    void wrongCommandLines()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, reason);
        const CliRun run(args);
        QCOMPARE(run.code, 2);
        QCOMPARE(run.reason(), QStringLiteral("dtuconf-cli: ") + reason);
        // args.first() is the command whose usage must follow, so each row of the table has to
        // begin with a command name; an empty list would break this line.
        QVERIFY2(run.usageFollows(args.first()), qPrintable(run.errText()));
        QVERIFY(run.out.isEmpty());
    }

    void version_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("--version") << "--version";
        QTest::newRow("-V") << "-V";
    }

    void version()
    {
        QFETCH(QString, option);
        const CliRun run({option});
        QCOMPARE(run.code, 0);
        // Checks the version itself, because the next comparison uses productVersion() on both
        // sides and would pass even for an empty one. "1.2" and "1.2.3" match, "1.2-beta" does
        // not.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+(\\.\\d+)?$")).match(productVersion()).hasMatch());
        QCOMPARE(run.outText(), QStringLiteral("dtuconf-cli %1\n").arg(productVersion()));
        QVERIFY(run.err.isEmpty());
    }

    void generalHelp_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::newRow("help") << QStringList{"help"} << 0;
        QTest::newRow("--help") << QStringList{"--help"} << 0;
        QTest::newRow("-h") << QStringList{"-h"} << 0;
        // Calling the program with no arguments is an error, hence exit 2, but it still shows the
        // general help.
        QTest::newRow("nothing, on stderr") << QStringList() << 2;
    }

    void generalHelp()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        const CliRun run(args);
        QCOMPARE(run.code, code);
        // The help is expected on stdout when it was asked for and on stderr when it stands in for
        // a missing command.
        const QString text = code == 0 ? run.outText() : run.errText();
        QVERIFY(text.startsWith(QStringLiteral("用法：dtuconf-cli 命令")));
        // The leading line break ties the synopsis to the start of a line, two spaces in, with the
        // description six spaces in on the next. Both texts go into one arg() call, so a percent
        // sign in the synopsis is not taken for a placeholder.
        for (const auto& command : allCliCommands())
            QVERIFY2(
                text.contains(QStringLiteral("\n  %1\n      %2\n").arg(command->synopsis(), command->description())),
                qPrintable(command->name()));
    }

    void unknownCommands_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("reason");
        QTest::newRow("command") << QStringList{"frobnicate"} << "未知命令：frobnicate（命令列表见 dtuconf-cli help）";
        QTest::newRow("help of no command")
            << QStringList{"help", "frobnicate"} << "未知命令：frobnicate（命令列表见 dtuconf-cli help）";
        // show is a valid command, but the option in front of it is refused first, so the message
        // points to the general help and not to the usage of show.
        QTest::newRow("option before the command")
            << QStringList{"--frob", "show"} << "未知选项：--frob（用法见 dtuconf-cli help）";
        // Both names exist; the number of names is what is refused.
        QTest::newRow("help of two commands") << QStringList{"help", "show", "convert"} << "help 只接受一个命令名";
    }

    void unknownCommands()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, reason);
        const CliRun run(args);
        QCOMPARE(run.code, 2);
        // The whole of stderr is compared, not just the reason, which proves that no usage
        // follows.
        QCOMPARE(run.errText(), QStringLiteral("dtuconf-cli: ") + reason + QLatin1Char('\n'));
        QVERIFY(run.out.isEmpty());
    }
};

// The Q_OBJECT class is defined in this source file, so the moc output has to be included after
// it; without that include the class's meta-object code would be missing at link time.
DTUCONF_TEST_GUILESS_MAIN(TestCliConventions)
#include "tst_CliConventions.moc"
