// SPDX-License-Identifier: MIT
#include "CliRun.h"
#include "DtusimProcess.h"
#include "Pty.h"
#include "RelayCredentials.h"
#include "TestMain.h"

#include "cli/CliCommands.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSerialPort>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

using RelayCredentials::Id;
using RelayCredentials::Password;
// The source directory macro has to expand to a string literal, because it joins with the path at
// compile time. The constant is a byte array so that it can be spliced straight into the
// manifests' bytes.
const QByteArray ExampleProject = DTUCONF_SOURCE_DIR "/docs/example-project.json";

// How English is asked for: the option (the environment stays Chinese, as ctest sets it) or the user's
// language.
enum class Asked { Option, Environment };

// What one run of the program left behind. The code stays -1 unless the program ended normally,
// and no row expects -1, so a crash or a hang fails the check of the exit code.
struct ProgramRun
{
    int code = -1;
    QString out;
    QString err;
    // Nothing is put between the two streams: if stdout did not end in a newline, its last line
    // would run into the first of stderr and a search for either whole line would miss it.
    QString all() const { return out + err; }
};

// Runs the installed-layout program, as a user would, in English.
ProgramRun runCli(QStringList args, Asked asked, const QStringList& unset = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Names are removed before LANGUAGE is set below, so listing LANGUAGE here would not keep it
    // out of an Environment run.
    for (const QString& name : unset)
        env.remove(name);
    // Only one of the two ways is used per run. With Option the inherited language variables stay,
    // so English can come from --lang=en alone; it is put first, ahead of the command. The list is
    // a copy, so the caller's arguments do not gain the option.
    if (asked == Asked::Environment)
        env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en_US"));
    else
        args.prepend(QStringLiteral("--lang=en"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(cliBinary(), args);
    ProgramRun run;
    // Also false when the program could not be started. The second wait lets the killed process
    // end before its QProcess is destroyed; the explanation goes into err, where a failing check
    // that prints the output shows it.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        run.err = QStringLiteral("dtuconf-cli did not finish");
        return run;
    }
    // An exit code means something only after a normal exit; a crash is reported as -1.
    run.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The Chinese characters and punctuation left once the user's own texts (file and variable names) are taken
// out; empty when everything the program said is English.
QString chineseLeft(QString text, const QStringList& usersTexts)
{
    // Removes each occurrence, also inside longer words: with “泵站” given, “泵站1: ok” becomes “1:
    // ok”. Keep these texts narrow, since a program message that happened to contain one would
    // lose those characters too and could pass unnoticed.
    for (const QString& t : usersTexts)
        text.remove(t);
    // CJK punctuation, the ideographs, and the full-width forms such as “：”. The curly quotes of
    // the English messages (U+201C, U+201D) lie outside these ranges and so do not count as
    // Chinese.
    static const QRegularExpression chinese(
        QStringLiteral("[\\x{3000}-\\x{303F}\\x{3400}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]+"));
    QStringList found;
    // Each match is an unbroken run: “错误: 端口” gives “错误 端口”, as the ASCII colon and space part the
    // two.
    for (auto it = chinese.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    return found.join(QLatin1Char(' '));
}

// Replaces a file that already exists. The file is closed on return, so its bytes are there for a
// program started afterwards. A check that fails in here marks the test as failed but returns only
// from this helper, not from its caller.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

// Lets the enum travel through the test table's QVariant columns. It must stand at global scope,
// before the first addColumn or QFETCH that names the type.
Q_DECLARE_METATYPE(Asked)

// dtuconf-cli in English: every usage, refusal and device message is English; only the user's own texts stay
// as they are. The Chinese texts are checked by every other CLI test.
class TestEnglishCli : public QObject
{
    Q_OBJECT
private slots:
    // QTest runs this once before the other test functions and their data functions, so the rows
    // can rely on these files.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // A project file cut short, a JSON form with an unknown register type, one a download refuses (no
        // such protocol) and one the check before a download stops (empty bind name); Chinese file and
        // variable names, which the messages repeat as they are.
        writeFile(m_dir.filePath(QStringLiteral("损坏.cloudv22")), QByteArray(5, '\0'));
        writeFile(m_dir.filePath(QStringLiteral("项目.json")), R"({"variables": [{"regType": "9X"}]})");
        // The message is expected to repeat the number 9 in brackets.
        writeFile(m_dir.filePath(QStringLiteral("协议.json")), R"({"protocol": 9})");
        // One variable with a name but an empty bind name: the name lets the message say which
        // variable it means, next to its position counted from 1.
        writeFile(m_dir.filePath(QStringLiteral("检查.json")),
                  R"({"protocol": "mqtt", "mqtt": {"host": "h", "port": "1883"},
                      "variables": [{"regType": "4X", "varName": "温度", "bindName": ""}]})");
        // Batch manifests: one with an unknown column and a unit named twice, one a dry run accepts.
        writeFile(m_dir.filePath(QStringLiteral("refused.csv")),
                  "unit,project,port,colour\n泵站1," + ExampleProject + ",/dev/dtuconf-no-such-port-1,\n泵站1," +
                      ExampleProject + ",/dev/dtuconf-no-such-port-2,\n");
        // The port need not exist: the only rows that use this file are a dry run and a refusal of
        // the --jobs option.
        writeFile(m_dir.filePath(QStringLiteral("fleet.csv")),
                  "unit,project,port\n泵站1," + ExampleProject + ",/dev/dtuconf-no-such-port\n");
    }

    void messages_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<Asked>("asked");
        // In these rows 2 goes with a command line that is refused as written, and 1 with a file,
        // a manifest or a port that the command could not use.
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("lines"); // each a whole line of the output
        // Taken out of the output before the search for Chinese. A row that leaves this empty also
        // demands that the output does not repeat a Chinese file name from its arguments.
        QTest::addColumn<QStringList>("usersTexts");

        QTest::newRow("help") << QStringList{"help"} << Asked::Environment << 0
                              << QStringList{"Usage: dtuconf-cli COMMAND [options] [arguments]", "Commands:",
                                             "  --lang <zh|en>  interface language: Chinese or English, anywhere "
                                             "before --; without it the environment variables LANGUAGE, LC_ALL, "
                                             "LC_MESSAGES, LANG decide"}
                              << QStringList();
        // The exit code is 2, yet messages() does not require stdout to be empty here, because the
        // row's own argument list is empty.
        QTest::newRow("no command") << QStringList() << Asked::Option << 2
                                    << QStringList{"Usage: dtuconf-cli COMMAND [options] [arguments]"} << QStringList();
        // The rows come from the program's own command list, so a new command is covered without a
        // change here. Each command gets its help both ways, once with the language from the
        // environment and once from the option.
        for (const auto& command : allCliCommands()) {
            const QString name = command->name();
            QTest::addRow("help %s", qPrintable(name))
                << QStringList{"help", name} << Asked::Environment << 0 << QStringList{"Options:"} << QStringList();
            QTest::addRow("%s --help", qPrintable(name))
                << QStringList{name, "--help"} << Asked::Option << 0 << QStringList{"Options:"} << QStringList();
        }
        // The lines are looked up one by one, so neither their order nor their being next to each
        // other is checked.
        QTest::newRow("missing argument")
            << QStringList{"show"} << Asked::Option << 2
            << QStringList{"dtuconf-cli: missing argument: FILE", "", "Usage: dtuconf-cli show FILE",
                           "show the settings a download of the project sends (passwords masked) and the "
                           "variable list",
                           "Arguments:"}
            << QStringList();
        QTest::newRow("unknown option") << QStringList{"show", "--bogus", "x.json"} << Asked::Environment << 2
                                        << QStringList{"dtuconf-cli: unknown option: --bogus"} << QStringList();
        QTest::newRow("unknown command")
            << QStringList{"frobnicate"} << Asked::Option << 2
            << QStringList{"dtuconf-cli: unknown command: frobnicate (see dtuconf-cli help for the commands)"}
            << QStringList();
        QTest::newRow("too many arguments")
            << QStringList{"show", "a.json", "b.json"} << Asked::Option << 2
            << QStringList{"dtuconf-cli: too many arguments: at most 1, 2 given"} << QStringList();
        QTest::newRow("wrong connection")
            << QStringList{"commands", "--connection", "bogus", "x.json"} << Asked::Option << 2
            << QStringList{"dtuconf-cli: --connection takes serial or relay, not “bogus”"} << QStringList();
        // Asked through the environment, so that “--lang xx” is the only language option on the
        // command line and the refusal itself takes its English from LANGUAGE.
        QTest::newRow("unknown language")
            << QStringList{"--lang", "xx", "help"} << Asked::Environment << 2
            << QStringList{"dtuconf-cli: unknown language: xx (zh or en)"} << QStringList();
        QTest::newRow("not a project file") << QStringList{"show", "表.txt"} << Asked::Option << 2
                                            << QStringList{"dtuconf-cli: “表.txt” is not a project file (use "
                                                           ".cloudv22 or .json)."}
                                            << QStringList{"表"};
        // The message names the whole path, but only “损坏” is excused: the temporary directory's
        // own path must hold no Chinese characters. The 5 bytes are the length written in
        // initTestCase().
        const QString damaged = m_dir.filePath(QStringLiteral("损坏.cloudv22"));
        QTest::newRow("damaged project")
            << QStringList{"show", damaged} << Asked::Environment << 1
            << QStringList{QStringLiteral("dtuconf-cli: The file “%1” is damaged: The file is too short (5 bytes) "
                                          "to be a complete project file.")
                               .arg(damaged)}
            << QStringList{"损坏"};
        // No line is expected, so this row checks only the exit code, the absence of Chinese and
        // an empty stdout.
        QTest::newRow("JSON refused") << QStringList{"convert", m_dir.filePath(QStringLiteral("项目.json")),
                                                     m_dir.filePath("out.cloudv22")}
                                      << Asked::Option << 1 << QStringList() << QStringList{"项目"};
        QTest::newRow("download refused")
            << QStringList{"commands", m_dir.filePath(QStringLiteral("协议.json"))} << Asked::Option << 1
            << QStringList{"dtuconf-cli: Invalid cloud protocol (9): choose MQTT, TCP, ZTY cloud or HTTP and "
                           "download again."}
            << QStringList();
        // The port does not exist either, and that would be a failure with code 1 as well; the
        // expected lines are what show that the check came first.
        QTest::newRow("check before the download")
            << QStringList{"download", m_dir.filePath(QStringLiteral("检查.json")), "--port",
                           "/dev/dtuconf-no-such-port"}
            << Asked::Environment << 1
            << QStringList{"dtuconf-cli: the check before the download found these problems; nothing was "
                           "downloaded (--force downloads anyway):",
                           "  variable 1 “温度” has an empty bind name."}
            << QStringList{"温度"};
        QTest::newRow("relay ID not hexadecimal")
            << QStringList{"enter-config", "--relay", "127.0.0.1:1", "--id", "zz", "--password", "12"} << Asked::Option
            << 2
            << QStringList{"dtuconf-cli: The remote ID may hold only hexadecimal digits (0-9, A-F): character 1, "
                           "“z”, is not one."}
            << QStringList();
        // 190 digits and 8 password characters make 198, one more than the 197 allowed.
        QTest::newRow("relay login too long")
            << QStringList{"info", "--id", QString(190, QLatin1Char('1')), "--password", "12345678"}
            << Asked::Environment << 2
            << QStringList{"dtuconf-cli: The remote ID and the remote password are too long: together they may "
                           "have at most 197 characters!"}
            << QStringList();
        // Depends on messages() taking DTUCONF_RELAY_PASSWORD out of the environment; a value set
        // in the developer's shell would otherwise supply the password.
        QTest::newRow("relay password missing")
            << QStringList{"signal", "--id", "1234"} << Asked::Option << 2
            << QStringList{"dtuconf-cli: The remote ID and the remote password are required! (--id and "
                           "--password, or the environment variable DTUCONF_RELAY_PASSWORD)"}
            << QStringList();
        QTest::newRow("missing port") << QStringList{"enter-config", "--port", "/dev/dtuconf-no-such-port"}
                                      << Asked::Option << 1
                                      << QStringList{"dtuconf-cli: Serial port not found: /dev/dtuconf-no-such-port"}
                                      << QStringList();
        // Rows are counted with the header as row 1, so the two units are rows 2 and 3 and the
        // repeated name is reported at row 3. Both problems must appear in one run, not just the
        // first.
        QTest::newRow("batch manifest refused")
            << QStringList{"batch", m_dir.filePath(QStringLiteral("refused.csv"))} << Asked::Environment << 1
            << QStringList{"  row 1, column 4 (colour): unknown column: expected unit, project, port, relay, id, "
                           "password, or the member path of a setting in the project's JSON form (e.g. "
                           "mqtt.clientId, uploadPeriod).",
                           "  row 3, column 1 (unit): the same unit name as row 2."}
            << QStringList{"泵站"};
        // The variable names of the example project are excused as well as the unit's name, as a
        // dry run may print them.
        QTest::newRow("batch dry run") << QStringList{"batch", "--dry-run", m_dir.filePath(QStringLiteral("fleet.csv"))}
                                       << Asked::Option << 0
                                       << QStringList{"# 泵站1 (serial /dev/dtuconf-no-such-port): 8 commands"}
                                       << QStringList{"泵站", "温度", "压力", "运行"};
        // 0 is the first value below the range; the manifest is a valid one, so only the option
        // can be at fault.
        QTest::newRow("batch jobs out of range")
            << QStringList{"batch", "--jobs", "0", m_dir.filePath(QStringLiteral("fleet.csv"))} << Asked::Option << 2
            << QStringList{"dtuconf-cli: --jobs must be a number of units from 1 to 1000"} << QStringList();
    }

    void messages()
    {
        QFETCH(QStringList, args);
        QFETCH(Asked, asked);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, usersTexts);
        const ProgramRun run = runCli(args, asked, {QStringLiteral("DTUCONF_RELAY_PASSWORD")});
        QTEST(run.code, "code");
        QVERIFY2(chineseLeft(run.all(), usersTexts).isEmpty(), qPrintable(run.all()));
        // Splitting into lines makes each expected text match a whole line; a message with words
        // added before or after it fails.
        const QStringList shown = run.all().split(QLatin1Char('\n'));
        for (const QString& line : lines)
            QVERIFY2(shown.contains(line), qPrintable(QStringLiteral("no line “%1” in:\n%2").arg(line, run.all())));
        // A refusal prints nothing on stdout.
        if (run.code != 0 && !args.isEmpty())
            QVERIFY2(run.out.isEmpty(), qPrintable(run.out));
    }

    void download_data()
    {
        QTest::addColumn<bool>("relay");
        QTest::addColumn<QStringList>("faults");
        QTest::addColumn<int>("code");
        // The whole of stdout, compared exactly, whereas the reason is one whole line somewhere in
        // stderr and is not checked when empty.
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("reason");
        QTest::newRow("serial") << false << QStringList() << 0 << "Download succeeded!\n" << QString();
        QTest::newRow("relay") << true << QStringList() << 0
                               << "Download succeeded!\nA download through the relay server does not send the cloud "
                                  "channel and device ID commands: the unit keeps its cloud settings and device ID; "
                                  "to change them, download over the serial port.\n"
                               << QString();
        QTest::newRow("silent unit") << false << QStringList{"--silent"} << 1 << QString()
                                     << "dtuconf-cli: Download failed: the clear variables command was not "
                                        "confirmed by the unit (command 1); the unit did not answer";
    }

    // A download of the example project against the simulated unit, its transcript (-v) included: English but
    // for the project's own texts.
    void download()
    {
        QFETCH(bool, relay);
        QFETCH(QStringList, faults);
        DtusimProcess sim;
        // The simulated unit must be up before the program starts, since cliConnection() supplies
        // the arguments that lead to it. The relay credentials are passed for the serial rows too.
        QVERIFY2(sim.startConnection(relay, faults, Id, Password), qPrintable(sim.errorText()));
        const ProgramRun run =
            runCli(QStringList{"download", DTUCONF_SOURCE_DIR "/docs/example-project.json", "--fast", "-v"} +
                       sim.cliConnection(),
                   Asked::Environment);
        QTEST(run.code, "code");
        QTEST(run.out, "out");
        QFETCH(QString, reason);
        if (!reason.isEmpty())
            QVERIFY2(run.err.split(QLatin1Char('\n')).contains(reason), qPrintable(run.err));
        QVERIFY2(chineseLeft(run.all(), {"温度", "压力", "运行"}).isEmpty(), qPrintable(run.all()));
    }

    void batch_data()
    {
        QTest::addColumn<QStringList>("faults");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("unitLine"); // the unit's end line, up to its time or its message
        // Stops after the comma and space because the time that follows differs from run to run.
        QTest::newRow("ok") << QStringList() << 0 << "泵站1: ok, 8/8 commands, ";
        QTest::newRow("silent unit") << QStringList{"--silent"} << 1
                                     << "泵站1: failed (Download) Download failed: the clear variables command was not "
                                        "confirmed by the unit (command 1); the unit did not answer";
    }

    // A batch of one unit against the simulated unit: its end line, the summary ("1 unit") and the report's
    // words in English; the report's codes are those of every language.
    void batch()
    {
        QFETCH(QStringList, faults);
        DtusimProcess sim;
        QVERIFY2(sim.startConnection(false, faults, Id, Password), qPrintable(sim.errorText()));
        const QString manifestPath = m_dir.filePath(QStringLiteral("sim.csv"));
        // Written anew for each row, because the simulated unit's port path is known only once it
        // has started.
        writeFile(manifestPath, "unit,project,port\n泵站1," + ExampleProject + ',' + sim.ptyPath().toUtf8() + '\n');
        const QString reportPath = m_dir.filePath(QStringLiteral("sim-report.csv"));
        const ProgramRun run =
            runCli(QStringList{"batch", manifestPath, "--fast", "--report", reportPath}, Asked::Environment);
        QTEST(run.code, "code");
        QFETCH(QString, unitLine);
        // The unit's end line must be the very first text on stderr.
        QVERIFY2(run.err.startsWith(unitLine), qPrintable(run.err));
        // The leading newline pins the summary to the start of a line, and the colon right after
        // “unit” rules out the plural “units”.
        QVERIFY2(run.err.contains(QStringLiteral("\ndtuconf-cli: batch: 1 unit: ")), qPrintable(run.err));
        QVERIFY2(chineseLeft(run.all(), {"泵站"}).isEmpty(), qPrintable(run.all()));
        QFile report(reportPath);
        QVERIFY(report.open(QIODevice::ReadOnly));
        const QString reported = QString::fromUtf8(report.readAll());
        // The unit's own answers (info, signal) are as it sent them; a unit that failed sent none.
        if (run.code != 0) {
            // The commas at both ends and between the words pin whole neighbouring cells of the
            // report, so a longer word in one of them would not match.
            QVERIFY2(reported.contains(QStringLiteral(",failed,no-answer,Download,")), qPrintable(reported));
            QVERIFY2(chineseLeft(reported, {"泵站"}).isEmpty(), qPrintable(reported));
        }
    }

    // Another program holds the port: named so in English, not in the port layer's words.
    void portHeldByAnotherProgram()
    {
        Pty pty;
        QVERIFY(pty.isOpen());
        // Stays open until the test ends, so the port is held by this process while the program, a
        // process of its own, tries to open it.
        QSerialPort holder(pty.path());
        QVERIFY2(holder.open(QIODevice::ReadWrite), qPrintable(holder.errorString()));
        const ProgramRun run = runCli({"enter-config", "--port", pty.path()}, Asked::Option);
        QCOMPARE(run.code, 1);
        // The exact comparison, final newline included, leaves no room for a further message from
        // the port layer.
        QCOMPARE(run.err, QStringLiteral("dtuconf-cli: The serial port is in use: %1\n").arg(pty.path()));
    }

    // Nothing listens at the relay server's address: our words and Qt's, both English.
    void relayRefused()
    {
        QTcpServer probe;
        // Port 0 lets the system choose a free port. The number has to be read while the server
        // still listens, and closing it then leaves an address where the connection is refused at
        // once instead of timing out.
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const QString address = QStringLiteral("127.0.0.1:%1").arg(probe.serverPort());
        probe.close();
        const ProgramRun run =
            runCli({"enter-config", "--relay", address, "--id", Id, "--password", Password}, Asked::Environment);
        QCOMPARE(run.code, 1);
        QCOMPARE(
            run.err,
            QStringLiteral("dtuconf-cli: cannot connect to the relay server %1: Connection refused\n").arg(address));
    }

private:
    // Shared by all the tests and deleted with its contents when the test object goes. batch()
    // adds its manifest and report here, under names that differ from those of initTestCase().
    QTemporaryDir m_dir;
};

DTUCONF_TEST_GUILESS_MAIN(TestEnglishCli)
#include "tst_EnglishCli.moc"
