// SPDX-License-Identifier: MIT
#include "CliRun.h"
#include "DownloadFixtures.h"
#include "DtusimProcess.h"
#include "Pty.h"
#include "RelayCredentials.h"
#include "TestMain.h"

#include "cli/CliCommands.h"
#include "cli/CliLink.h"
#include "project/ProjectFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTestEventLoop>

#include <fcntl.h>

namespace {

using RelayCredentials::Id;
using RelayCredentials::Password;

// Gives the complete sentence a relay download prints after its success line, so that tests can
// compare stdout exactly. The longer form also names the device-ID command and applies to projects
// whose protocol has one.
QString RelayNote(bool withDeviceId)
{
    return withDeviceId
               ? QStringLiteral("经中继服务器下载不发送云平台通道命令和设备ID命令：设备中的云平台设置和设备ID保持原样，"
                                "要更改请经串口下载。")
               : QStringLiteral(
                     "经中继服务器下载不发送云平台通道命令：设备中的云平台设置保持原样，要更改请经串口下载。");
}

} // namespace

// `dtuconf-cli download` end to end: what dtusim receives is what `dtuconf-cli commands` says a
// download sends, and the first command the unit does not confirm ends the run.
class TestDownloadCommand : public QObject
{
    Q_OBJECT
private slots:
    // Writes the four project files that the tests refer to by name. Each differs from the
    // five-variable MQTT project in one respect: five is unchanged, findings and overlap fail the
    // content check, and refused has no valid plan. A change to the base project therefore shifts
    // the command counts in the tables below.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // These values apply to the whole process. enterConfigPacing() replaces them for its own
        // run and puts the same four numbers back, so the two places have to be changed together.
        CliLink::setTiming({20, 100, 40, 200});
        Project project;
        project.settings = DownloadFixtures::settings(CommSettings::ProtocolMqtt);
        DownloadFixtures::fillTable(project.table, 5);
        QString error;
        QVERIFY2(writeProjectFile(path("five.cloudv22"), project, &error), qPrintable(error));
        // Two separate findings in one file. Slots count from 0, so slot(1) is the second
        // variable, and its bind name now equals the first one's; the message calls them variables
        // 1 and 2. The port text abc is no number from 1 to 65535.
        Project findings = project;
        QVERIFY(findings.table.slot(1).setTextBytes(VariableRecord::Text::BindName, "V0"));
        QVERIFY(findings.settings.mqtt.setTextBytes(Mqtt::Port, "abc"));
        QVERIFY(writeProjectFile(path("findings.cloudv22"), findings, &error));
        // Copied from the base project and not from findings, so the overlap is the only thing the
        // check has to report. slot(2) is the third variable in the message.
        Project overlap = project;
        overlap.table.slot(2).setDataType(3); // 32 bits from register 2: register 3 is the next variable's
        QVERIFY(writeProjectFile(path("overlap.cloudv22"), overlap, &error));
        // Changed last, since the copies above must keep the MQTT protocol.
        project.settings.protocol = 7; // no channel command exists for it
        QVERIFY(writeProjectFile(path("refused.cloudv22"), project, &error));
    }

    // sentCommands and repeatsOfLast together describe what the unit receives: the first
    // sentCommands - 1 commands of the plan once each, then the last of them repeatsOfLast times.
    // A refused project has 0 for both.
    void download_data()
    {
        QTest::addColumn<QString>("connection");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("faults");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("sentCommands"); // commands of the plan that reached the unit
        QTest::addColumn<int>("repeatsOfLast");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("findings"); // of the check before a download, on stderr

        const QString five = QStringLiteral("five.cloudv22");
        const QStringList none;
        // Serial, MQTT: clear, channel, device ID, serial line, upload period, then 5 variables.
        QTest::newRow("serial: all confirmed")
            << "serial" << five << none << none << 0 << 10 << 1 << "下载成功！" << none;
        // The relay plan leaves out the channel and device-ID commands, so 10 - 2 = 8 remain:
        // clear, serial line, upload period and 5 variables.
        QTest::newRow("relay: all confirmed") << "relay" << five << none << none << 0 << 8 << 1 << "下载成功！" << none;
        // An acknowledgement that arrives in two pieces behind a NUL byte must still count as one:
        // ten commands, none sent again.
        QTest::newRow("serial: OK split, NUL-led")
            << "serial" << five << none << QStringList{"--split", "--split-gap", "30", "--nul-lead"} << 0 << 10 << 1
            << "下载成功！" << none;
        // Five commands precede the variables on the serial line, so the third variable is command
        // 5 + 3 = 8. Over the relay only three precede them, which makes it command 6 in the next
        // row. A refused command is sent three times before the run ends.
        QTest::newRow("serial: ERROR to the third variable")
            << "serial" << five << none << QStringList{"--error-on", "8"} << 1 << 8 << 3 << "下载失败！" << none;
        QTest::newRow("relay: ERROR to the third variable")
            << "relay" << five << none << QStringList{"--error-on", "6"} << 1 << 6 << 3 << "下载失败！" << none;
        // The relay answers the clear command and closes at the second one. With the connection
        // gone there is no repeat, hence 2 commands and a single send, unlike an ERROR answer.
        QTest::newRow("relay: hangs up at the serial-line command")
            << "relay" << five << none << QStringList{"--hangup-after", "1"} << 1 << 2 << 1 << "下载失败！" << none;
        // The check of the content: a project with findings is refused with the list, unless --force; a clean
        // project downloads as before.
        const QStringList found{QStringLiteral("  对接名称“V0”重复：第1、2个变量。"),
                                QStringLiteral("  MQTT协议的“MQTT端口号”（abc）不是1到65535之间的数字。")};
        // The option must make no difference to a project without findings: same bytes, same
        // output and an empty stderr.
        QTest::newRow("serial: clean, --force changes nothing")
            << "serial" << five << QStringList{"--force"} << none << 0 << 10 << 1 << "下载成功！" << none;
        // The findings are listed, but the connection carries no byte of the plan.
        QTest::newRow("serial: findings refuse")
            << "serial"
            << "findings.cloudv22" << none << none << 1 << 0 << 0 << "没有下载（--force 仍然下载）" << found;
        // --force overrides the refusal and not the report: the same findings stay on stderr while
        // the exit code is 0.
        QTest::newRow("serial: findings with --force")
            << "serial"
            << "findings.cloudv22" << QStringList{"--force"} << none << 0 << 10 << 1 << "下载成功！" << found;
        // Two variables reading one register: a finding like the others.
        const QStringList overlap{
            QStringLiteral("  第3个变量“变量2”与第4个变量“变量3”读取同一寄存器（站地址1，4X(D)3）。")};
        QTest::newRow("relay: overlapping registers refuse")
            << "relay"
            << "overlap.cloudv22" << none << none << 1 << 0 << 0 << "没有下载（--force 仍然下载）" << overlap;
        QTest::newRow("relay: overlapping registers with --force")
            << "relay"
            << "overlap.cloudv22" << QStringList{"--force"} << none << 0 << 8 << 1 << "下载成功！" << overlap;
    }

    // Runs one row and checks three things in turn: the exit code with its messages, the bytes the
    // unit received, and, after a success, that these bytes equal the whole output of the commands
    // subcommand.
    void download()
    {
        QFETCH(QString, connection);
        QFETCH(QString, file);
        QFETCH(QStringList, options);
        QFETCH(QStringList, faults);
        QFETCH(QStringList, findings);
        DtusimProcess sim;
        QStringList args = QStringList{"download", path(file)} + options;
        QVERIFY(sim.startConnection(connection == QLatin1String("relay"), faults, Id, Password));
        args << sim.cliConnection();
        const CliRun run(args);
        QTEST(run.code, "code");
        QFETCH(QString, message);
        // The outcome is printed on stdout after a success and on stderr after a failure, so the
        // row's message is looked for on the matching stream.
        QVERIFY2((run.code == 0 ? QString::fromUtf8(run.out) : run.errText()).contains(message),
                 qPrintable(run.errText()));
        // The relay connection says what it left out once the download succeeded.
        if (run.code == 0)
            QCOMPARE(run.outText(), connection == QLatin1String("relay")
                                        ? message + QLatin1Char('\n') + RelayNote(true) + QLatin1Char('\n')
                                        : message + QLatin1Char('\n'));
        // Matching against the split lines requires each finding to be a complete line,
        // indentation included, and not just a part of one.
        const QStringList errLines = run.errText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& finding : findings)
            QVERIFY2(errLines.contains(finding), qPrintable(run.errText()));
        if (run.code == 0 && findings.isEmpty())
            QVERIFY2(run.err.isEmpty(), run.err.constData());

        // The expected bytes come from the tool's own plan for the same file and connection, so
        // the table needs counts only and no command text.
        const QList<QByteArray> plan = planCommands(connection, file);
        QFETCH(int, sentCommands);
        QFETCH(int, repeatsOfLast);
        QByteArray expected;
        // For the ERROR on the serial line, sentCommands is 8 and repeatsOfLast is 3: plan entries
        // 0 to 6 are added once and entry 7 three times. With sentCommands 0 neither this loop nor
        // the next step adds anything.
        for (int i = 0; i < sentCommands - 1; ++i)
            expected += plan.at(i);
        if (sentCommands > 0)
            expected += plan.at(sentCommands - 1).repeated(repeatsOfLast);
        // On the serial line, a line sent after the run arrives next: nothing of the run's arrives later.
        const std::optional<QByteArray> received =
            connection == QLatin1String("serial") ? sim.loggedBeforeMarker() : sim.logged();
        // Both sides are optionals, so a log that could not be obtained differs from one that is
        // empty and fails even the rows that expect no bytes.
        QCOMPARE(received, std::optional<QByteArray>(expected));
        // A successful run must have covered the whole plan, which also holds the counts in the
        // table to the plan's real length.
        if (run.code == 0) {
            QCOMPARE(sentCommands, plan.size());
            QCOMPARE(*received, CliRun({"commands", path(file), "--connection", connection}).out);
        }
    }

    // The device-ID command exists for MQTT and 组态云 only; the note names what this project's download left out.
    void relayNoteFollowsTheProtocol_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<bool>("withDeviceId");
        QTest::newRow("MQTT") << int(CommSettings::ProtocolMqtt) << true;
        QTest::newRow("TCP") << int(CommSettings::ProtocolTcp) << false;
        QTest::newRow("组态云") << int(CommSettings::ProtocolScadaCloud) << true;
        QTest::newRow("HTTP") << int(CommSettings::ProtocolHttp) << false;
    }

    // Only the protocol varies, and one variable is enough. The file name carries the protocol
    // number, so the rows do not overwrite each other's project. --force keeps findings in these
    // projects from stopping the run, since only the note is of interest here.
    void relayNoteFollowsTheProtocol()
    {
        QFETCH(int, protocol);
        QFETCH(bool, withDeviceId);
        Project project;
        project.settings = DownloadFixtures::settings(protocol);
        DownloadFixtures::fillTable(project.table, 1);
        const QString file = path(QStringLiteral("note-%1.cloudv22").arg(protocol));
        QString error;
        QVERIFY2(writeProjectFile(file, project, &error), qPrintable(error));
        DtusimProcess sim;
        QVERIFY(sim.startConnection(true, {}, Id, Password));
        const CliRun run(QStringList{"download", file, "--force"} + sim.cliConnection());
        QCOMPARE(run.code, 0);
        QCOMPARE(run.outText(), QStringLiteral("下载成功！\n") + RelayNote(withDeviceId) + QLatin1Char('\n'));
    }

    // Fast pacing sends exactly the bytes of classic pacing; a unit that stops answering in the middle sends
    // the rest of the run back to classic pacing (the transcript says so), or fails as classic does.
    void fastDownload_data()
    {
        // An empty sendsPerCommand means that each command of the plan is sent once. In a failing
        // row it is also the point where the expected bytes end, apart from the relay case that
        // fastDownload() adds itself.
        QTest::addColumn<QString>("connection");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("faults");
        QTest::addColumn<int>("code");
        QTest::addColumn<QList<int>>("sendsPerCommand"); // of the plan's first commands; the rest once
        QTest::addColumn<QString>("said");               // in the transcript (-v) or on stderr

        QTest::newRow("serial") << "serial" << QStringList{"--fast"} << QStringList() << 0 << QList<int>()
                                << "快速节奏，命令间隔 20 ms";
        QTest::newRow("relay") << "relay" << QStringList{"--fast"} << QStringList() << 0 << QList<int>()
                               << "快速节奏，命令间隔 20 ms";
        // No gap between commands does not mean sending ahead of the answers: the unit takes 20 ms
        // to confirm, and still each command arrives once.
        QTest::newRow("serial, unit answers after 20 ms, no gap")
            << "serial" << QStringList{"--fast", "--gap-ms", "0"} << QStringList{"--answer-delay-ms", "20"} << 0
            << QList<int>() << "快速节奏，命令间隔 0 ms";
        QTest::newRow("serial, OK split, NUL-led")
            << "serial" << QStringList{"--fast"} << QStringList{"--split", "--split-gap", "30", "--nul-lead"} << 0
            << QList<int>() << "结果 下载成功！";
        // The missing answer costs one repeat of command 4. Commands 5 to 10 are not listed, so
        // each is expected once, now at classic pacing.
        QTest::newRow("serial, the 4th command's first arrival unanswered")
            << "serial" << QStringList{"--fast"} << QStringList{"--ignore-once", "4"} << 0 << QList<int>{1, 1, 1, 2}
            << "4/10 快速节奏下未得到确认，本次下载余下的命令改用经典节奏";
        // The fourth command is a different one on each connection: over the relay it is the first
        // variable, on the serial line it is the serial-line command. The two messages differ
        // accordingly.
        QTest::newRow("relay, unit falls silent after 3 commands")
            << "relay" << QStringList{"--fast"} << QStringList{"--silent-after", "3"} << 1 << QList<int>{1, 1, 1}
            << "下载失败！第1个变量“变量0”没有得到设备确认（第4条命令），设备没有应答";
        QTest::newRow("serial, unit falls silent after 3 commands")
            << "serial" << QStringList{"--fast"} << QStringList{"--silent-after", "3"} << 1 << QList<int>{1, 1, 1, 3}
            << "下载失败！串口参数命令没有得到设备确认（第4条命令），设备没有应答";
    }

    // Compares the transcript on stderr, the log file and the received bytes. The expected bytes
    // are built from the classic plan, so fast pacing may change when a command is sent but not
    // what is sent.
    void fastDownload()
    {
        QFETCH(QString, connection);
        QFETCH(QStringList, options);
        QFETCH(QStringList, faults);
        QFETCH(int, code);
        DtusimProcess sim;
        QStringList args = QStringList{"download", path("five.cloudv22"), "-v"} + options;
        args << "--log" << path("fast.log");
        QVERIFY(sim.startConnection(connection == QLatin1String("relay"), faults, Id, Password));
        args << sim.cliConnection();
        // The rows share one log name. The check below expects the whole log within this run's
        // stderr, so text left by an earlier row must not be in it.
        QFile::remove(path("fast.log"));
        const CliRun run(args);
        QCOMPARE(run.code, code);
        QFETCH(QString, said);
        QVERIFY2(run.errText().contains(said), qPrintable(run.errText()));
        // The log holds the same transcript as stderr.
        QFile log(path("fast.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        // The comparison goes one way only: stderr has to contain the log, but may hold more than
        // that.
        QVERIFY(run.errText().contains(QString::fromUtf8(log.readAll())));

        const QList<QByteArray> plan = planCommands(connection);
        QFETCH(QList<int>, sendsPerCommand);
        QByteArray expected;
        // A command beyond the end of sendsPerCommand counts as sent once in a successful run and
        // as never sent in a failed one. With {1, 1, 1, 2} and code 0, entries 0 to 2 are added
        // once, entry 3 twice and the remaining six once.
        for (int i = 0; i < plan.size(); ++i) {
            if (code != 0 && i >= sendsPerCommand.size())
                break;
            expected += plan.at(i).repeated(i < sendsPerCommand.size() ? sendsPerCommand.at(i) : 1);
        }
        // The relay connection takes a silent unit's last command three times as well.
        if (code != 0 && sendsPerCommand.size() == 3)
            expected += plan.at(3).repeated(3);
        QCOMPARE(sim.logged(), expected);
    }

    // --enter-config first (nothing else when it is not acknowledged), --reboot after a confirmed download.
    void wholeJob_data()
    {
        // The simulator counts the configuration sequence as its first command. An ERROR on
        // command 9 therefore hits command 8 of the plan, the third variable, and downloaded is 8.
        QTest::addColumn<QStringList>("faults");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("out");
        QTest::addColumn<int>("downloaded"); // commands of the plan sent, the last of them three times if refused
        QTest::addColumn<bool>("rebooted");
        // The last part of the output is the unit's own answer to the reboot, printed as received.
        QTest::newRow("all done") << QStringList() << 0 << "成功进入配置模式！\n下载成功！\n\r\nOK\r\n" << 10 << true;
        QTest::newRow("configuration mode refused") << QStringList{"--error-on", "1"} << 1 << "" << 0 << false;
        QTest::newRow("download refused: no restart") << QStringList{"--error-on", "9"} << 1 << "成功进入配置模式！\n"
                                                      << 8 << false;
    }

    // Expected bytes are put together in the order of the job: configuration sequence, plan,
    // reboot. The first step that is refused ends the job, so nothing of a later step may show up
    // in the log.
    void wholeJob()
    {
        QFETCH(QStringList, faults);
        DtusimProcess sim;
        QVERIFY(sim.start(faults));
        const CliRun run({"download", path("five.cloudv22"), "--enter-config", "--reboot", "--port", sim.ptyPath()});
        QTEST(run.code, "code");
        QTEST(run.outText(), "out");
        QFETCH(int, downloaded);
        QFETCH(bool, rebooted);
        const QList<QByteArray> plan = planCommands("serial");
        // Zero downloaded commands means that configuration mode was refused, and the sequence
        // then went out three times; otherwise the first one was acknowledged.
        QByteArray expected = QByteArray("+++++\n").repeated(downloaded == 0 ? 3 : 1);
        // Only the last command of a failed download is repeated. For the refused row that is
        // index 7, sent three times, after indexes 0 to 6 once each.
        for (int i = 0; i < downloaded; ++i)
            expected += plan.at(i).repeated(run.code != 0 && i == downloaded - 1 ? 3 : 1);
        if (rebooted)
            expected += "AT+REBOOT\r\n";
        QCOMPARE(sim.logged(), expected);
        if (run.code != 0)
            QVERIFY(run.oneErrorLine());
    }

    // On a terminal the bar counts the plan it runs, on either connection, and stands at 100 % when the download
    // succeeded.
    void barOnATerminal_data()
    {
        QTest::addColumn<bool>("relay");
        QTest::addColumn<int>("commands");
        QTest::newRow("serial") << false << 10;
        QTest::newRow("relay") << true << 8;
    }

    // Uses startCli() directly in place of CliRun, because stderr has to be a terminal for the bar
    // to be drawn. Stdout goes to a buffer, so the two can be examined separately.
    void barOnATerminal()
    {
        QFETCH(bool, relay);
        DtusimProcess sim;
        QVERIFY(sim.startConnection(relay, {}, Id, Password));
        Pty terminal;
        QVERIFY(terminal.isOpen());
        // O_NOCTTY keeps the pseudo-terminal from becoming the controlling terminal of the test
        // process.
        const int side = ::open(QFile::encodeName(terminal.path()).constData(), O_RDWR | O_NOCTTY);
        QVERIFY(side >= 0);
        QByteArray out;
        QBuffer outBuffer(&out);
        outBuffer.open(QIODevice::WriteOnly);
        QFile err;
        // The QFile takes over the descriptor and closes it. Unbuffered, each drawing goes to the
        // terminal when it is written and not when the file is closed.
        QVERIFY(err.open(side, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle));
        // -1 marks a run that has not finished, as the callback stores the real exit code.
        int code = -1;
        QTestEventLoop loop;
        // The callback refers to code and loop, and the run writes to outBuffer and err, so these
        // locals have to live until the callback has been called.
        startCli(QStringList{"download", path("five.cloudv22")} + sim.cliConnection(), outBuffer, err,
                 [&](int exitCode) {
                     code = exitCode;
                     loop.exitLoop();
                 });
        // The callback may have run before startCli() returned. Its exitLoop() would then have
        // come too early, and entering the loop now would wait for the full 60 seconds.
        if (code < 0)
            loop.enterLoop(60);
        QCOMPARE(code, 0);
        QVERIFY(out.startsWith("下载成功！\n"));
        QByteArray drawn;
        char buffer[4096];
        // Reads whatever the terminal still holds and stops at the first read that gives no bytes,
        // be it 0 or -1.
        for (ssize_t n = 0; (n = ::read(terminal.master(), buffer, sizeof buffer)) > 0;)
            drawn.append(buffer, n);
        // The terminal ends a line with CR LF.
        const QList<QByteArray> draws = drawn.replace("\r\n", "\n").split('\r');
        // Each drawing starts with a CR, so the last piece is the final state of the bar, the only
        // one closed by a line end.
        QVERIFY2(draws.last().endsWith("] 100%\n"), drawn.constData());
        QVERIFY(draws.last().startsWith('[' + QByteArray(40, '#') + ']'));
        // Every confirmed command moves it once, from where it starts.
        QFETCH(int, commands);
        // Splitting gives one piece before the first CR, one for the bar at its start and one per
        // command: 1 + 1 + 10 = 12 on the serial line and 1 + 1 + 8 = 10 over the relay.
        QCOMPARE(int(draws.size()), 1 + 1 + commands);
    }

    // One pacing rule for every command: with --fast the acknowledgement of configuration mode is taken as soon
    // as it is complete, in `download` as in `batch`; classic pacing waits the poll first. Told by the
    // transcript: the time from "+++++" to the first download command, against a poll of a second.
    void enterConfigPacing_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("fast");
        QTest::newRow("download --fast --enter-config") << "download" << true;
        QTest::newRow("batch --fast --enter-config") << "batch" << true;
        QTest::newRow("download --enter-config, classic") << "download" << false;
    }

    // Both commands write a transcript with time stamps, and the test measures from there, so the
    // time for starting the simulator and reading the project does not count.
    void enterConfigPacing()
    {
        QFETCH(QString, command);
        QFETCH(bool, fast);
        // A full second keeps the two cases well apart: fast has to stay below 1000 ms, classic
        // has to reach it.
        constexpr int pollMs = 1000;
        CliLink::setTiming({pollMs, 1000, 2000, 2000});
        // A failing check returns from the function at once, so the short timing is restored by a
        // guard and not by a last statement. Without it, later tests would run with a poll of a
        // second.
        const auto restore = qScopeGuard([] { CliLink::setTiming({20, 100, 40, 200}); });
        DtusimProcess sim;
        QVERIFY(sim.start({}));
        QStringList args;
        QString log;
        if (command == QLatin1String("download")) {
            log = path("pacing.log");
            QFile::remove(log);
            args = {"download", path("five.cloudv22"), "--enter-config", "--port", sim.ptyPath(), "--log", log};
        } else {
            // batch writes one log per unit, named after the unit column, so unit u ends up in
            // u.log. The folder is removed first, so that the log read below can only be this
            // run's.
            QDir(path("pacing-logs")).removeRecursively();
            log = path("pacing-logs/u.log");
            QFile manifest(path("pacing.csv"));
            QVERIFY(manifest.open(QIODevice::WriteOnly));
            manifest.write("unit,project,port\nu,five.cloudv22," + sim.ptyPath().toUtf8() + "\n");
            // Closing writes out the buffered text; the command then opens the manifest by its
            // name and must find it complete.
            manifest.close();
            args = {"batch", path("pacing.csv"), "--enter-config", "--log-dir", path("pacing-logs")};
        }
        if (fast)
            args << "--fast";
        const CliRun run(args);
        QCOMPARE(run.code, 0);
        QFile transcript(log);
        QVERIFY(transcript.open(QIODevice::ReadOnly));
        QDateTime sentPluses;
        QDateTime sentFirst;
        for (const QString& line : QString::fromUtf8(transcript.readAll()).split(QLatin1Char('\n'))) {
            // The time stamp takes the first 23 characters of a line: 10 for the date, a space and
            // 12 for the time with milliseconds. Other lines give an invalid value.
            const QDateTime at = QDateTime::fromString(line.left(23), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
            // The isValid() tests keep the first matching line of each kind.
            if (!sentPluses.isValid() && line.contains(QStringLiteral("进入配置 第1次 发送")))
                sentPluses = at;
            if (!sentFirst.isValid() && line.contains(QStringLiteral(" 1/10 第1次 发送")))
                sentFirst = at;
        }
        // Needed before the subtraction: msecsTo() returns 0 for an invalid time, which would pass
        // as fast.
        QVERIFY(sentPluses.isValid() && sentFirst.isValid());
        const qint64 ms = sentPluses.msecsTo(sentFirst);
        QVERIFY2(fast ? ms < pollMs : ms >= pollMs, qPrintable(QString::number(ms)));
    }

    // Option errors are found before anything is sent. A gap has no meaning without --fast, and
    // its value must be a number from 0 to 10000. The -1 is read as that value and not as another
    // option, so it gets the same message as x.
    void badPacingOptions_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("reason");
        QTest::newRow("gap without --fast") << QStringList{"--gap-ms", "5"} << "--gap-ms 要与 --fast 一起用";
        QTest::newRow("gap not a number") << QStringList{"--fast", "--gap-ms", "x"} << "--gap-ms 须是 0 到 10000";
        QTest::newRow("gap negative") << QStringList{"--fast", "--gap-ms", "-1"} << "--gap-ms 须是 0 到 10000";
        QTest::newRow("unknown option") << QStringList{"--faster"} << "未知选项：--faster";
    }

    void badPacingOptions()
    {
        QFETCH(QStringList, options);
        const CliRun run(QStringList{"download", path("five.cloudv22"), "--port", "/dev/null"} + options);
        QCOMPARE(run.code, 2);
        QFETCH(QString, reason);
        QVERIFY2(run.reason().contains(reason), qPrintable(run.errText()));
        // An error on the command line may be followed by the usage text of download, so either
        // form is accepted.
        QVERIFY2(run.oneErrorLine() || run.usageFollows("download"), qPrintable(run.errText()));
    }

    // A project whose protocol has no channel command yields no plan at all. The command exits
    // with 1, as the arguments themselves were valid, and the unit must not receive even the
    // commands that would come before the channel.
    void refusedPlanSendsNothing()
    {
        DtusimProcess sim;
        QVERIFY(sim.start({}));
        const CliRun run({"download", path("refused.cloudv22"), "--port", sim.ptyPath()});
        QCOMPARE(run.code, 1);
        QVERIFY(!run.errText().isEmpty());
        // The expected value is an optional holding an empty array: the marker has to arrive with
        // nothing before it. A missing marker gives no value and fails.
        QCOMPARE(sim.loggedBeforeMarker(), std::optional<QByteArray>(QByteArray()));
    }

    // The project is valid here and the port does not exist, so the error has to name the port.
    void closedConnectionSendsNothing()
    {
        const CliRun run({"download", path("five.cloudv22"), "--port", "/dev/dtuconf-none"});
        QCOMPARE(run.code, 1);
        QVERIFY(run.errText().contains("/dev/dtuconf-none"));
    }

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // The plan's commands one by one: every download command ends with CR LF.
    QList<QByteArray> planCommands(const QString& connection, const QString& file = QStringLiteral("five.cloudv22"))
    {
        // Obtained by running the commands subcommand in this process. Without a connection to a
        // unit it prints the same bytes that a download would send.
        const QByteArray all = CliRun({"commands", path(file), "--connection", connection}).out;
        QList<QByteArray> commands;
        // Each piece keeps its CR LF, so the joined pieces are the output again. For A CR LF B CR
        // LF the first piece ends at 1 + 2 = 3 and the second at 6. Text after the last CR LF
        // would become a piece of its own, and empty output gives an empty list.
        for (qsizetype from = 0; from < all.size();) {
            const qsizetype crlf = all.indexOf("\r\n", from);
            const qsizetype end = crlf < 0 ? all.size() : crlf + 2;
            commands.append(all.mid(from, end - from));
            from = end;
        }
        return commands;
    }

    // Holds projects, logs and the manifest; the directory is deleted together with the test
    // object, so it lasts for all the tests.
    QTemporaryDir m_dir;
};

DTUCONF_TEST_GUILESS_MAIN(TestDownloadCommand)
#include "tst_DownloadCommand.moc"
