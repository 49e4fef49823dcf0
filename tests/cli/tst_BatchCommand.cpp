// SPDX-License-Identifier: MIT
#include "CliRun.h"
#include "DownloadFixtures.h"
#include "DtusimProcess.h"
#include "TestFiles.h"
#include "TestMain.h"

#include "cli/BatchProgress.h"
#include "cli/CliLink.h"
#include "project/ProjectFile.h"
#include "project/ProjectJson.h"
#include "project/ProjectLoader.h"
#include "table/CsvReader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// Every secret of the fixtures: none may show in a report, the progress or a transcript.
const QByteArrayList Secrets = {"Sekr3tMq", "K3yZty99", "ABCDEF01", "BEEF4242", "CAFE5151", "0BAD0BAD"};

// The two queries that follow a finished download, in this order. Tests append them to the
// expected plan, and their answers fill the report's info and signal columns. A unit whose
// download fails gets neither, so a log that ends with these bytes belongs to a unit that came
// through the whole plan.
const QByteArray Queries = "AT+MINFO\r\nAT+CSQ?\r\n";

using Row = QHash<QString, QString>;

// The report as rows by unit, each cell by its column's name.
QHash<QString, Row> reportRows(const QByteArray& csv)
{
    // Row 0 of the grid is the header and gives each cell its key. A report that is unreadable or
    // empty gives an empty hash, so a later lookup yields an empty string and the caller's
    // comparison fails instead of reading out of range.
    TextGrid grid;
    QString error;
    QHash<QString, Row> rows;
    if (!readCsv(csv, &grid, &error) || grid.isEmpty())
        return rows;
    for (int r = 1; r < grid.size(); ++r) {
        Row row;
        // The loop runs over the header's width, and value() gives an empty cell where a row is
        // shorter than the header.
        for (int c = 0; c < grid.first().size(); ++c)
            row.insert(grid.first().at(c), grid.at(r).value(c));
        // A unit listed twice would keep just its last row, which is why tests compare the number
        // of rows as well as their contents.
        rows.insert(row.value("unit"), row);
    }
    return rows;
}

// A manifest from its rows of cells (no cell of the tests needs quoting).
QByteArray manifest(const QList<QByteArrayList>& rows)
{
    QByteArray csv;
    for (const QByteArrayList& row : rows)
        csv += row.join(',') + '\n';
    return csv;
}

// One serial and one relay simulator with units behind them.
struct Fleet
{
    // Each simulator logs what its units received. Serial units are looked up by pty number ("1",
    // "2"), relay units by their remote ID ("A1000001"), and loggedBy() is how the tests tell what
    // was really sent from what the report claims.
    DtusimProcess serial;
    DtusimProcess relay;

    bool start(int ptys, const QByteArray& units, const QStringList& serialFaults = {},
               const QStringList& relayFaults = {})
    {
        // The units file holds one "id,password" line per unit. It has to be on disk before the
        // relay simulator starts, because the simulator gets its path on the command line.
        if (!TestFiles::write(relay.filePath("units.txt"), units))
            return false;
        // Port 0 lets the system choose a free port, so relayAddress() means something only after
        // start() has succeeded. The fault switches go last on each command line, and the two
        // lists keep serial faults away from relay units. The relay is not started when the serial
        // side fails.
        return serial.startFleet(QStringList{"--count", QString::number(ptys), "--link-prefix", tty("")} +
                                 serialFaults) &&
               relay.startFleet(QStringList{"--relay", "--port", "0", "--units", relay.filePath("units.txt")} +
                                relayFaults);
    }
    // With an empty argument this is the link prefix handed to the simulator; with "1" it is the
    // link of the first pty, the path that goes into a manifest's port column.
    QString tty(const QString& n) const { return serial.filePath("tty") + n; }
    QString relayAddress() const { return QStringLiteral("127.0.0.1:%1").arg(relay.relayPort()); }
};

} // namespace

// `dtuconf-cli batch` against simulated units, serial and behind the relay at once: each unit receives exactly
// what a download of its own project with its row's settings sends, one unit's failure leaves the others
// alone, --resume skips exactly the units that are done, an interrupt still writes the report, a refused
// manifest sends nothing, and no secret shows anywhere.
class TestBatchCommand : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // This setting lives in the test's own process, so it reaches the runs made through
        // CliRun. Tests that start the program as a process of its own are not touched by it.
        CliLink::setTiming({20, 100, 40, 200});
        QString error;
        Project mqtt;
        // The base project: MQTT, three variables and a known password. The projects below start
        // as copies of it, so what differs between their plans comes from the protocol and the
        // fields set there. Tests rely on the three variables, both for where a fault strikes and
        // for the plan that changes when a fourth is added.
        mqtt.settings = DownloadFixtures::settings(CommSettings::ProtocolMqtt);
        QVERIFY(mqtt.settings.mqtt.setTextBytes(Mqtt::Password, Secrets.at(0)));
        DownloadFixtures::fillTable(mqtt.table, 3);
        QVERIFY2(writeProjectJson(path("mqtt.json"), mqtt, &error), qPrintable(error));
        Project zty = mqtt;
        // Switching the protocol leaves the copied MQTT password in the project. This file
        // therefore holds two secrets, and neither may show up in any output made from it.
        zty.settings.protocol = CommSettings::ProtocolScadaCloud;
        QVERIFY(zty.settings.scadaCloud.setTextBytes(ScadaCloud::DeviceKey, Secrets.at(1)));
        QVERIFY(writeProjectJson(path("zty.json"), zty, &error));
        Project tcp = mqtt;
        tcp.settings.protocol = CommSettings::ProtocolTcp;
        // Written in the other project format, so that one manifest mixes .json and .cloudv22
        // projects.
        QVERIFY(writeProjectFile(path("tcp.cloudv22"), tcp, &error));
        Project twenty;
        // Twenty variables make the download long enough for interruptWritesReport to stop it
        // half-way.
        twenty.settings = mqtt.settings;
        DownloadFixtures::fillTable(twenty.table, 20);
        QVERIFY(writeProjectJson(path("twenty.json"), twenty, &error));
        // Stands for the password of A1000002 (BEEF4242). The manifest of mixedFleet names the
        // variable as "env:DTUCONF_TEST_R2" instead of spelling the password out, so it must be
        // set before that run.
        qputenv("DTUCONF_TEST_R2", Secrets.at(3));
    }

    void mixedFleet_data()
    {
        // Both rows run the same manifest. "before" and "after" are the exact bytes expected
        // around each unit's plan, so an option that adds a command must also add its bytes here.
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("before"); // sent before the download
        QTest::addColumn<QByteArray>("after");  // sent after it
        QTest::addColumn<bool>("reportFile");
        QTest::newRow("classic, two at a time, report on stdout")
            << QStringList{"--jobs", "2"} << QByteArray() << Queries << false;
        // Five jobs for five units leave none waiting. --enter-config puts its sequence ahead of
        // the plan, and --reboot comes after the queries: a unit that restarted earlier could not
        // be expected to answer them.
        QTest::newRow("fast, all at once, the whole job")
            << QStringList{"--jobs", "5", "--fast", "--enter-config", "--reboot"} << QByteArray("+++++\n")
            << Queries + "AT+REBOOT\r\n"
            << true;
    }

    void mixedFleet()
    {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(bool, reportFile);
        Fleet fleet;
        QVERIFY(fleet.start(2, "A1000001,ABCDEF01\nA1000002,BEEF4242\nA1000003,CAFE5151\n"));
        const QString relay = fleet.relayAddress();
        const QByteArray tty1 = fleet.tty("1").toUtf8();
        const QByteArray tty2 = fleet.tty("2").toUtf8();
        const QByteArray at = relay.toUtf8();
        // Either port or relay is filled in, and that decides the connection. An empty cell in a
        // settings column leaves the project's own value alone: s2 changes uploadPeriod to 30
        // while s1 keeps what mqtt.json says.
        QVERIFY(TestFiles::write(
            path("mixed.csv"),
            manifest({{"unit", "project", "port", "relay", "id", "password", "mqtt.clientId", "uploadPeriod",
                       "variables[0].bindName", "zty.deviceId"},
                      {"s1", "mqtt.json", tty1, "", "", "", "C-s1", "", "", ""},
                      {"s2", "zty.json", tty2, "", "", "", "", "30", "", "Z-s2"},
                      {"r1", "mqtt.json", "", at, "A1000001", "ABCDEF01", "C-r1", "", "B0", ""},
                      {"r2", "tcp.cloudv22", "", at, "A1000002", "env:DTUCONF_TEST_R2", "", "45", "", ""},
                      {"r3", "mqtt.json", "", at, "A1000003", "CAFE5151", "", "", "", ""}})));
        // Both data rows use the same paths. Logs or a report left by the first row could satisfy
        // the checks of the second, so they are removed before the run.
        QDir(path("logs")).removeRecursively();
        QFile::remove(path("report.csv"));
        QStringList args = QStringList{"batch", path("mixed.csv"), "--log-dir", path("logs")} + options;
        if (reportFile)
            args << "--report" << path("report.csv");
        const CliRun run(args);
        QCOMPARE(run.code, 0);

        // What each unit received is what `commands` says a download of its overridden project sends.
        const QList<std::tuple<QString, QString, QString, QJsonObject>> units = {
            {"s1", "1", "mqtt.json", QJsonObject{{"mqtt.clientId", "C-s1"}}},
            {"s2", "2", "zty.json", QJsonObject{{"uploadPeriod", 30}, {"zty.deviceId", "Z-s2"}}},
            {"r1", "A1000001", "mqtt.json", QJsonObject{{"mqtt.clientId", "C-r1"}, {"variables[0].bindName", "B0"}}},
            {"r2", "A1000002", "tcp.cloudv22", QJsonObject{{"uploadPeriod", 45}}},
            {"r3", "A1000003", "mqtt.json", QJsonObject()},
        };
        for (const auto& [unit, simName, project, changes] : units) {
            // The unit names carry the connection: those starting with "s" are serial, the others
            // go through the relay. A new unit in this test has to follow that.
            const bool serial = unit.startsWith('s');
            // The expected bytes come from a second route: the changes are written into a project
            // file and `commands` prints its plan. The batch applies the same changes from
            // manifest cells, so both routes must end in identical bytes.
            const QByteArray plan = commandsOf(project, changes, serial ? "serial" : "relay");
            QVERIFY(!plan.isEmpty());
            const QByteArray received = serial ? fleet.serial.loggedBy(simName) : fleet.relay.loggedBy(simName);
            // Equality rather than a search, so a repeated command, an extra one or a wrong order
            // fails too. For s1 in the first data row this reads: nothing, then its plan, then
            // AT+MINFO and AT+CSQ?.
            QVERIFY2(received == before + plan + after, qPrintable(unit + ": " + QString::fromLatin1(received)));
        }

        // Without --report the report is all that goes to standard output; progress and summary go
        // to standard error. That is why run.out can be parsed as CSV as it stands.
        const QByteArray report = reportFile ? TestFiles::read(path("report.csv")) : run.out;
        const QHash<QString, Row> rows = reportRows(report);
        QCOMPARE(rows.size(), 5);
        for (const Row& row : rows) {
            QCOMPARE(row.value("result"), QStringLiteral("ok"));
            QCOMPARE(row.value("reason"), QStringLiteral("ok"));
            QVERIFY2(QRegularExpression("^[0-9a-f]{32}$").match(row.value("fingerprint")).hasMatch(),
                     qPrintable(row.value("fingerprint")));
            // For a unit that is done, every planned command was confirmed. Both cells are
            // compared as text, so they must be written in the same form.
            QCOMPARE(row.value("confirmed"), row.value("planned"));
            QVERIFY(row.value("info").startsWith(QStringLiteral("+MINFO: 型号：4G DTU")));
            QCOMPARE(row.value("signal"), QStringLiteral("+CSQ: 24,99"));
        }
        QCOMPARE(rows.value("s2").value("connection"), QStringLiteral("serial"));
        // r1's client ID goes out only in the device-ID command, which the relay connection does not send.
        QVERIFY2(rows.value("r1").value("notes").startsWith(
                     QStringLiteral("mqtt.clientId：经中继服务器下载不发送云平台通道命令和设备ID命令")),
                 qPrintable(rows.value("r1").value("notes")));
        // s1 sets mqtt.clientId as r1 does, but over the serial port, where the device-ID command
        // is sent. It therefore has nothing to note.
        QCOMPARE(rows.value("s1").value("notes"), QString());
        QCOMPARE(rows.value("r2").value("address"), relay);
        // Not a terminal: one line per unit as it ends, and the summary.
        const QStringList lines = run.errText().split('\n', Qt::SkipEmptyParts);
        // Five end lines, one per unit, plus the summary. A redraw or a stray message would raise
        // the count.
        QCOMPARE(lines.size(), 6);
        QVERIFY2(lines.last().startsWith(QStringLiteral("dtuconf-cli: batch：5 台设备：5 台成功，0 台失败")),
                 qPrintable(lines.last()));

        // Everything a user might keep or pass on: the report, both output streams and, added
        // below, each unit's transcript. They are searched together for every fixture secret.
        QByteArrayList shown = {report, run.out, run.err};
        for (const auto& [unit, simName, project, changes] : units) {
            const QByteArray transcript = TestFiles::read(path("logs/" + unit + ".log"));
            QVERIFY2(transcript.contains("发送 AT+CLRVAR?\\r\\n"), qPrintable(unit));
            shown << transcript;
        }
        for (const QByteArray& text : shown) {
            for (const QByteArray& secret : Secrets)
                QVERIFY2(!text.contains(secret), secret.constData());
        }
    }

    // A unit that is silent, one that refuses a command and one with a wrong login fail each on their own;
    // the others are done. --resume then runs exactly the units that are not done, also from a resumed report.
    void failuresAndResume()
    {
        Fleet fleet;
        // Serial unit 2 answers its second command with an error, and relay unit A2000002 stays
        // silent. The faults are bound to single units, so the neighbours on the same simulators
        // show whether a failure stays where it happened.
        QVERIFY(fleet.start(2, "A2000001,ABCDEF01\nA2000002,BEEF4242\nA2000003,CAFE5151\n",
                            {"--fault-units", "2", "--error-on", "2"}, {"--fault-units", "A2000002", "--silent"}));
        const QByteArray relay = fleet.relayAddress().toUtf8();
        QVERIFY(TestFiles::write(path("faults.csv"),
                                 manifest({{"unit", "project", "port", "relay", "id", "password"},
                                           {"ok-s", "mqtt.json", fleet.tty("1").toUtf8(), "", "", ""},
                                           {"refuses", "mqtt.json", fleet.tty("2").toUtf8(), "", "", ""},
                                           {"ok-r", "mqtt.json", "", relay, "A2000001", "ABCDEF01"},
                                           {"silent", "mqtt.json", "", relay, "A2000002", "BEEF4242"},
                                           {"wrong-login", "mqtt.json", "", relay, "A2000003", "0BAD0BAD"}})));
        const CliRun first({"batch", path("faults.csv"), "--report", path("first.csv")});
        // One failed unit is enough for exit code 1, even though others succeeded.
        QCOMPARE(first.code, 1);
        QHash<QString, Row> rows = reportRows(TestFiles::read(path("first.csv")));
        QCOMPARE(rows.value("ok-s").value("result"), QStringLiteral("ok"));
        QCOMPARE(rows.value("ok-r").value("result"), QStringLiteral("ok"));
        const Row refuses = rows.value("refuses");
        QCOMPARE(refuses.value("result"), QStringLiteral("failed"));
        QCOMPARE(refuses.value("reason"), QStringLiteral("error-answer"));
        QCOMPARE(refuses.value("step"), QStringLiteral("下载配置"));
        QCOMPARE(refuses.value("failedCommand"), QStringLiteral("云端通道命令"));
        QVERIFY(refuses.value("lastAnswer").contains("ERROR"));
        // The clear-variables command was confirmed and the channel command behind it was refused,
        // so exactly one command counts as confirmed.
        QCOMPARE(refuses.value("confirmed"), QStringLiteral("1"));
        const Row silent = rows.value("silent");
        QCOMPARE(silent.value("result"), QStringLiteral("failed"));
        QCOMPARE(silent.value("reason"), QStringLiteral("no-answer"));
        QCOMPARE(silent.value("failedCommand"), QStringLiteral("清除变量命令"));
        QVERIFY(silent.value("message").contains(QStringLiteral("设备没有应答")));
        const Row wrong = rows.value("wrong-login");
        QCOMPARE(wrong.value("result"), QStringLiteral("failed"));
        QCOMPARE(wrong.value("reason"), QStringLiteral("login-dropped"));
        QCOMPARE(wrong.value("failedCommand"), QStringLiteral("清除变量命令"));
        QVERIFY(wrong.value("message").startsWith(QStringLiteral("下载失败！")));
        QVERIFY2(wrong.value("message").contains(QStringLiteral("中继服务器断开了连接：请检查远程ID和远程密码。")),
                 qPrintable(wrong.value("message")));
        QVERIFY(first.errText().contains(QStringLiteral("batch：5 台设备：2 台成功，3 台失败")));

        const QByteArray mqttSerial = commandsOf("mqtt.json", {}, "serial");
        const QByteArray mqttRelay = commandsOf("mqtt.json", {}, "relay");
        // The serial plan cut into single commands: entry 0 clears the variables, entry 1 is the
        // channel command that gets refused.
        const QList<QByteArray> serialPlan = splitCommands(mqttSerial);
        QCOMPARE(fleet.serial.loggedBy("1"), mqttSerial + Queries);
        // The log shows the first command once and the refused one three times, then nothing: no
        // later command and no query follows a failed step. The silent unit below shows the same
        // three sendings of its first command.
        QCOMPARE(fleet.serial.loggedBy("2"), serialPlan.at(0) + serialPlan.at(1).repeated(3));
        QCOMPARE(fleet.relay.loggedBy("A2000001"), mqttRelay + Queries);
        QCOMPARE(fleet.relay.loggedBy("A2000002"), QByteArray("AT+CLRVAR?\r\n").repeated(3));
        QCOMPARE(fleet.relay.loggedBy("A2000003"), QByteArray()); // the relay closed the wrong login
        // The search also covers 0BAD0BAD, the wrong password of the last row: a login that was
        // turned down must not put its password into the report or the progress either.
        for (const QByteArray& secret : Secrets)
            QVERIFY(!TestFiles::read(path("first.csv")).contains(secret) && !first.err.contains(secret));

        // The unit that refused once answers now (its fault was one command); the others fail as before.
        const QByteArray okSerial = fleet.serial.loggedBy("1");
        // The simulators keep running between the batches and their logs only grow. An unchanged
        // log after a resumed run is the proof that a skipped unit received nothing.
        const QByteArray okRelay = fleet.relay.loggedBy("A2000001");
        const CliRun second(
            {"batch", path("faults.csv"), "--resume", path("first.csv"), "--report", path("second.csv")});
        QCOMPARE(second.code, 1);
        rows = reportRows(TestFiles::read(path("second.csv")));
        QCOMPARE(rows.value("ok-s").value("result"), QStringLiteral("skipped"));
        QCOMPARE(rows.value("ok-r").value("result"), QStringLiteral("skipped"));
        QCOMPARE(rows.value("ok-r").value("reason"), QStringLiteral("skipped"));
        QCOMPARE(rows.value("ok-r").value("signal"), QStringLiteral("+CSQ: 24,99")); // kept from the first report
        QCOMPARE(rows.value("refuses").value("result"), QStringLiteral("ok"));
        QCOMPARE(rows.value("silent").value("result"), QStringLiteral("failed"));
        QCOMPARE(rows.value("wrong-login").value("result"), QStringLiteral("failed"));
        QCOMPARE(fleet.serial.loggedBy("1"), okSerial);
        QCOMPARE(fleet.relay.loggedBy("A2000001"), okRelay);
        // endsWith and not equality, because the log still begins with the failed attempt of the
        // first run. The unit gets its whole plan again, not just the part that was missing.
        QVERIFY(fleet.serial.loggedBy("2").endsWith(mqttSerial + Queries));

        // A report that was itself resumed: skipped means done.
        const QByteArray refusedSerial = fleet.serial.loggedBy("2");
        const QByteArray silentRelay = fleet.relay.loggedBy("A2000002");
        const CliRun third(
            {"batch", path("faults.csv"), "--resume", path("second.csv"), "--report", path("third.csv")});
        QCOMPARE(third.code, 1);
        rows = reportRows(TestFiles::read(path("third.csv")));
        // "refuses" went through in the second run, so it joins the two units that were already
        // skipped there.
        for (const char* unit : {"ok-s", "ok-r", "refuses"})
            QCOMPARE(rows.value(unit).value("result"), QStringLiteral("skipped"));
        QCOMPARE(fleet.serial.loggedBy("1"), okSerial);
        QCOMPARE(fleet.serial.loggedBy("2"), refusedSerial);
        QCOMPARE(fleet.relay.loggedBy("A2000001"), okRelay);
        // The silent unit is tried again: three more sendings come on top of those from the first
        // two runs.
        QCOMPARE(fleet.relay.loggedBy("A2000002"), silentRelay + QByteArray("AT+CLRVAR?\r\n").repeated(3));

        // A report written when the connection's column was still called "road" resumes alike, and its
        // skipped rows keep the connection.
        QByteArray earlier = TestFiles::read(path("first.csv"));
        // Only the header line is edited. The commas around the name make sure that a whole column
        // name is replaced, and the cells below stay as they were written.
        const qsizetype headerEnd = earlier.indexOf('\n');
        earlier.replace(0, headerEnd, earlier.left(headerEnd).replace(",connection,", ",road,"));
        QVERIFY(TestFiles::write(path("earlier.csv"), earlier));
        const CliRun fourth(
            {"batch", path("faults.csv"), "--resume", path("earlier.csv"), "--report", path("fourth.csv")});
        rows = reportRows(TestFiles::read(path("fourth.csv")));
        QCOMPARE(rows.value("ok-s").value("result"), QStringLiteral("skipped"));
        QCOMPARE(rows.value("ok-s").value("connection"), QStringLiteral("serial"));
        QCOMPARE(rows.value("ok-r").value("connection"), QStringLiteral("relay"));
    }

    // SIGINT during a run of the real program: no unit starts after it, the running ones stop between two
    // commands, and the report says how far each got.
    void interruptWritesReport()
    {
        Fleet fleet;
        // A delay of 100 ms per answer stretches the download of twenty variables to a length in
        // which the signal can land between two commands. The serial simulator is started too but
        // plays no part here.
        QVERIFY(fleet.start(1, "A3000001,ABCDEF01\nA3000002,BEEF4242\nA3000003,CAFE5151\n", {},
                            {"--answer-delay-ms", "100"}));
        const QByteArray relay = fleet.relayAddress().toUtf8();
        QVERIFY(
            TestFiles::write(path("interrupt.csv"), manifest({{"unit", "project", "relay", "id", "password"},
                                                              {"u1", "twenty.json", relay, "A3000001", "ABCDEF01"},
                                                              {"u2", "twenty.json", relay, "A3000002", "BEEF4242"},
                                                              {"u3", "twenty.json", relay, "A3000003", "CAFE5151"}})));
        QFile::remove(path("interrupted.csv"));
        QProcess cli;
        // A process of its own, because the signal would otherwise hit the test program. With two
        // jobs for three units the third is still waiting when the signal comes.
        cli.start(cliBinary(),
                  {"batch", path("interrupt.csv"), "--jobs", "2", "--fast", "--report", path("interrupted.csv")});
        QVERIFY(cli.waitForStarted(10000));
        // Three line ends in u1's log mean that its download is well under way. Signalling earlier
        // could catch the program before any unit had started.
        QTRY_VERIFY_WITH_TIMEOUT(fleet.relay.loggedBy("A3000001").count("\r\n") >= 3, 20000);
        ::kill(pid_t(cli.processId()), SIGINT);
        QVERIFY(cli.waitForFinished(20000));
        // The program has to end by itself: NormalExit rules out death by the signal. Exit code
        // 130 is the shells' convention of 128 plus the signal number, and SIGINT is 2.
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        QCOMPARE(cli.exitCode(), 130);
        const QString err = QString::fromUtf8(cli.readAllStandardError());
        // Three cancelled units are the two that were stopped and the one that never began. Being
        // cancelled does not count as a failure.
        QVERIFY2(err.contains(QStringLiteral("batch：3 台设备：0 台成功，0 台失败，3 台取消")), qPrintable(err));
        const QHash<QString, Row> rows = reportRows(TestFiles::read(path("interrupted.csv")));
        QCOMPARE(rows.size(), 3);
        for (const char* unit : {"u1", "u2"}) {
            const Row row = rows.value(unit);
            QCOMPARE(row.value("result"), QStringLiteral("cancelled"));
            QCOMPARE(row.value("reason"), QStringLiteral("cancelled"));
            QVERIFY2(row.value("message").startsWith(QStringLiteral("下载已停止：已确认")),
                     qPrintable(row.value("message")));
            // Each command the unit received was confirmed: nothing was cut off half-way.
            const QString id = unit == QLatin1String("u1") ? "A3000001" : "A3000002";
            // Each command sent here ends in CR LF, so counting those pairs counts commands. A
            // unit that received four must report "4"; a command sent but not confirmed, or sent
            // twice, would make the numbers differ.
            QCOMPARE(QString::number(fleet.relay.loggedBy(id).count("\r\n")), row.value("confirmed"));
        }
        QCOMPARE(rows.value("u3").value("result"), QStringLiteral("cancelled"));
        // u3 shares the result "cancelled" with the others but has a reason of its own, which
        // tells a unit that was never touched from one left half configured.
        QCOMPARE(rows.value("u3").value("reason"), QStringLiteral("not-started"));
        QCOMPARE(rows.value("u3").value("message"), QStringLiteral("未开始：已停止"));
        QCOMPARE(fleet.relay.loggedBy("A3000003"), QByteArray());
    }

    // Every way a unit can end has its code in the report, whatever words the run used.
    void reasonCodes_data()
    {
        // Each row sets up one way of ending and names the code and the step expected for it. The
        // faults go to the simulator the connection uses, the options to the batch command line.
        QTest::addColumn<QString>("connection"); // "serial", "relay", or a port that is not there
        QTest::addColumn<QStringList>("faults");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("step");
        QTest::newRow("ok") << "relay" << QStringList() << QStringList() << "ok"
                            << "";
        QTest::newRow("no answer") << "relay" << QStringList{"--silent"} << QStringList() << "no-answer"
                                   << "下载配置";
        QTest::newRow("ERROR to the channel command")
            << "serial" << QStringList{"--error-on", "2"} << QStringList() << "error-answer"
            << "下载配置";
        QTest::newRow("garbage for an answer")
            << "serial" << QStringList{"--flood", "40"} << QStringList() << "unexpected-answer"
            << "下载配置";
        // With --enter-config the configuration sequence is the first thing sent, so an error on
        // command 1 hits that step and not the download.
        QTest::newRow("configuration mode refused")
            << "serial" << QStringList{"--error-on", "1"} << QStringList{"--enter-config"} << "error-answer"
            << "进入配置";
        // Here two commands pass before the connection ends, so the reason is link-lost. The next
        // row closes it at the login, before the unit took any command, and that is login-dropped.
        QTest::newRow("the relay hangs up during the download")
            << "relay" << QStringList{"--hangup-after", "2"} << QStringList() << "link-lost"
            << "下载配置";
        QTest::newRow("the relay closes the connection at the login")
            << "relay" << QStringList{"--hangup-on-login"} << QStringList() << "login-dropped"
            << "下载配置";
        // The 7 is tied to the size of mqtt.json's plan on the relay connection: the silence has
        // to begin right before the signal query. Changing the number of variables in that project
        // moves it to another step, and this row then needs another number.
        QTest::newRow("the signal query unanswered")
            << "relay" << QStringList{"--silent-after", "7"} << QStringList() << "no-answer"
            << "查询信号强度";
        QTest::newRow("no such port") << "/dev/dtuconf-none" << QStringList() << QStringList() << "no-connection"
                                      << "打开串口";
        QTest::newRow("no relay listening") << "closed relay" << QStringList() << QStringList() << "no-connection"
                                            << "连接中继服务器";
        // --log-dir stands here without its value; the test adds the folder once it has prepared
        // it.
        QTest::newRow("the transcript cannot be written")
            << "relay" << QStringList() << QStringList{"--log-dir"} << "transcript-failed"
            << "连接中继服务器";
    }

    void reasonCodes()
    {
        QFETCH(QString, connection);
        QFETCH(QStringList, faults);
        QFETCH(QStringList, options);
        Fleet fleet;
        const bool serial = connection == QLatin1String("serial");
        // Only the simulator the row uses gets the faults. For the two rows without a reachable
        // device the list is empty anyway.
        QVERIFY(
            fleet.start(1, "A6000001,ABCDEF01\n", serial ? faults : QStringList(), serial ? QStringList() : faults));
        // The cells follow the header written below: index 2 is the port, 3 the relay, 4 the ID
        // and 5 the password. The branches fill in just the ones their connection needs.
        QByteArrayList row{"u", "mqtt.json", "", "", "", ""};
        if (serial) {
            row[2] = fleet.tty("1").toUtf8();
        } else if (connection == QLatin1String("relay")) {
            row[3] = fleet.relayAddress().toUtf8();
            row[4] = "A6000001";
            row[5] = "ABCDEF01";
        } else if (connection == QLatin1String("closed relay")) {
            // Listening for a moment yields a port number the system had free. The probe is
            // destroyed at the end of this block, so by the time the batch connects nobody listens
            // there and the connection is refused.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            row[3] = "127.0.0.1:" + QByteArray::number(probe.serverPort());
            row[4] = "A6000001";
            row[5] = "ABCDEF01";
        } else {
            row[2] = connection.toUtf8();
        }
        QVERIFY(TestFiles::write(path("reason.csv"),
                                 manifest({{"unit", "project", "port", "relay", "id", "password"}, row})));
        if (options.contains("--log-dir")) {
            // A folder where the unit's transcript file would be.
            QDir(path("reason-logs")).removeRecursively();
            // A directory already bears the name u.log, so opening that file for writing fails.
            // The run must then report transcript-failed at the connection step.
            QVERIFY(QDir().mkpath(path("reason-logs/u.log")));
            options << path("reason-logs");
        }
        const CliRun run(QStringList{"batch", path("reason.csv"), "--report", path("reason-report.csv")} + options);
        QFETCH(QString, reason);
        // Each case but "ok" has its only unit fail, and that gives exit code 1.
        QCOMPARE(run.code, reason == QLatin1String("ok") ? 0 : 1);
        const Row unit = reportRows(TestFiles::read(path("reason-report.csv"))).value("u");
        QCOMPARE(unit.value("reason"), reason);
        QTEST(unit.value("step"), "step");
        QCOMPARE(unit.value("result"), reason == QLatin1String("ok") ? QStringLiteral("ok") : QStringLiteral("failed"));
        if (reason != QLatin1String("ok"))
            QVERIFY2(!unit.value("message").isEmpty(), qPrintable(run.errText()));
    }

    // A failed step's reason is the exchange's own verdict on the unit's bytes, not a reading of the answer as the
    // report shows it (masked, rendered, in the interface's escapes), whether a transcript listens or not.
    void reasonFromTheExchange_data()
    {
        QTest::addColumn<QStringList>("faults");
        QTest::addColumn<bool>("transcript");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("failedCommand");
        // The literal is cut after \xb0 because a hex escape takes every hex digit that follows,
        // and the E of ERROR is one. In one piece it would be read as \xb0E. The simulator gets
        // the bytes as hex text: b04552524f520d0a.
        const QStringList leadByte{"--answer-hex", QByteArray("\xb0"
                                                              "ERROR\r\n")
                                                       .toHex()};
        // A complete line that is neither a confirmation nor ERROR, so the verdict has to be
        // unexpected-answer and not error-answer.
        const QStringList otherAnswer{"--answer-hex", QByteArray("\r\n+CME: 4\r\n").toHex()};
        // The rows without a transcript come first on purpose. The test ends by checking that
        // u.log exists only when a transcript was asked for, and a log left by an earlier row
        // would break that check. Adding the mode to each name keeps the eight row names apart.
        for (const bool transcript : {false, true}) {
            const char* with = transcript ? "with a transcript" : "without a transcript";
            QTest::addRow("ERROR, %s", with) << QStringList{"--error-on", "2"} << transcript << "error-answer"
                                             << "云端通道命令";
            // Shown, the byte before the marker makes a double-byte character of its first letter.
            QTest::addRow("ERROR after a lead byte, %s", with) << leadByte << transcript << "error-answer"
                                                               << "清除变量命令";
            QTest::addRow("another answer, %s", with) << otherAnswer << transcript << "unexpected-answer"
                                                      << "清除变量命令";
            QTest::addRow("no answer, %s", with) << QStringList{"--silent"} << transcript << "no-answer"
                                                 << "清除变量命令";
        }
    }

    void reasonFromTheExchange()
    {
        QFETCH(QStringList, faults);
        QFETCH(bool, transcript);
        Fleet fleet;
        QVERIFY(fleet.start(1, "A6000001,ABCDEF01\n", faults));
        QVERIFY(TestFiles::write(path("verdict.csv"),
                                 manifest({{"unit", "project", "port"}, {"u", "mqtt.json", fleet.tty("1").toUtf8()}})));
        QStringList args{"batch", path("verdict.csv"), "--report", path("verdict-report.csv")};
        if (transcript) {
            QDir(path("verdict-logs")).removeRecursively();
            args << "--log-dir" << path("verdict-logs");
        }
        const CliRun run(args);
        QCOMPARE(run.code, 1);
        const Row unit = reportRows(TestFiles::read(path("verdict-report.csv"))).value("u");
        QTEST(unit.value("reason"), "reason");
        QTEST(unit.value("failedCommand"), "failedCommand");
        QCOMPARE(unit.value("result"), QStringLiteral("failed"));
        // Shows that the two modes really differed: the file is there with --log-dir and absent
        // without it.
        QCOMPARE(QFile::exists(path("verdict-logs/u.log")), transcript);
    }

    // A report is read by its codes, never its words: one written in English resumes in Chinese and the other
    // way round. The unit done is skipped, the one that failed runs again, and each report is in one language.
    void resumeAcrossLanguages_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("English, then Chinese") << "en"
                                               << "zh";
        QTest::newRow("Chinese, then English") << "zh"
                                               << "en";
    }

    void resumeAcrossLanguages()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        Fleet fleet;
        // The fault is on the serial simulator alone, so the relay unit "done" succeeds in the
        // first run whatever the language.
        QVERIFY(fleet.start(1, "A7000001,ABCDEF01\n", {"--error-on", "2"}));
        QVERIFY(
            TestFiles::write(path("languages.csv"),
                             manifest({{"unit", "project", "port", "relay", "id", "password"},
                                       {"done", "mqtt.json", "", fleet.relayAddress().toUtf8(), "A7000001", "ABCDEF01"},
                                       {"late", "mqtt.json", fleet.tty("1").toUtf8(), "", "", ""}})));
        // The late unit refuses its second command, and only that one: it fails the first run alone.
        const ProgramRun one =
            runProgram(first, {"batch", path("languages.csv"), "--report", path("lang-1.csv"), "--fast"});
        QCOMPARE(one.code, 1);
        QHash<QString, Row> rows = reportRows(TestFiles::read(path("lang-1.csv")));
        QCOMPARE(rows.value("done").value("reason"), QStringLiteral("ok"));
        QCOMPARE(rows.value("late").value("reason"), QStringLiteral("error-answer"));
        const bool english = first == QLatin1String("en");
        // The message and the step are the report's free text and follow the language of the run.
        // The codes compared above are the same in both languages.
        QCOMPARE(containsChinese(rows.value("late").value("message") + rows.value("late").value("step")), !english);
        // The error output ends with a newline, so its last section is empty and the summary is
        // the one before it. Starting at -2 takes both.
        QCOMPARE(containsChinese(one.err.section('\n', -2)), !english); // the summary line

        const QByteArray doneBefore = fleet.relay.loggedBy("A7000001");
        const ProgramRun two = runProgram(second, {"batch", path("languages.csv"), "--resume", path("lang-1.csv"),
                                                   "--report", path("lang-2.csv"), "--fast"});
        // Exit code 0 needs both units in order: "done" was recognised from a report in the other
        // language, and "late" no longer meets its fault.
        QVERIFY2(two.code == 0, qPrintable(two.err));
        rows = reportRows(TestFiles::read(path("lang-2.csv")));
        QCOMPARE(rows.value("done").value("reason"), QStringLiteral("skipped"));
        QCOMPARE(rows.value("late").value("reason"), QStringLiteral("ok"));
        QCOMPARE(fleet.relay.loggedBy("A7000001"), doneBefore);
        // The skipped row speaks the second run's language.
        QCOMPARE(containsChinese(rows.value("done").value("message")), second == QLatin1String("zh"));
    }

    // A unit reported ok whose project changed since is configured again, and the progress says why; one whose
    // plan is the same is skipped. The report holds a hash of the plan, never its bytes.
    void changedPlanRunsAgain()
    {
        Fleet fleet;
        QVERIFY(fleet.start(1, "A8000001,ABCDEF01\nA8000002,BEEF4242\n"));
        const QByteArray relay = fleet.relayAddress().toUtf8();
        // A copy, because this test rewrites its project and mqtt.json is shared with the other
        // tests. QFile::copy() fails when the target exists, so the name must not be used
        // elsewhere in the folder.
        QVERIFY(QFile::copy(path("mqtt.json"), path("changing.json")));
        QVERIFY(TestFiles::write(path("changing.csv"),
                                 manifest({{"unit", "project", "relay", "id", "password"},
                                           {"same", "mqtt.json", relay, "A8000001", "ABCDEF01"},
                                           {"changed", "changing.json", relay, "A8000002", "BEEF4242"}})));
        const CliRun one({"batch", path("changing.csv"), "--report", path("changing-1.csv")});
        QCOMPARE(one.code, 0);
        const QByteArray report = TestFiles::read(path("changing-1.csv"));
        for (const QByteArray& secret : Secrets)
            QVERIFY(!report.contains(secret));

        // The project gets another variable: its plan, and so its fingerprint, changes.
        Project project;
        QString error;
        QVERIFY(loadProject(path("changing.json"), project, &error));
        // The table is replaced before it is filled, so the project ends up with four variables
        // and not with three plus four. The file keeps its name: the manifest is the same in both
        // runs and only the plan behind it differs.
        project.table = VariableTable();
        DownloadFixtures::fillTable(project.table, 4);
        QVERIFY(writeProjectJson(path("changing.json"), project, &error));
        const QByteArray sameBefore = fleet.relay.loggedBy("A8000001");
        const QByteArray changedBefore = fleet.relay.loggedBy("A8000002");
        const CliRun two(
            {"batch", path("changing.csv"), "--resume", path("changing-1.csv"), "--report", path("changing-2.csv")});
        QVERIFY2(two.code == 0, qPrintable(two.errText()));
        const QHash<QString, Row> rows = reportRows(TestFiles::read(path("changing-2.csv")));
        QCOMPARE(rows.value("same").value("reason"), QStringLiteral("skipped"));
        QCOMPARE(rows.value("changed").value("reason"), QStringLiteral("ok"));
        // The fingerprint is what gives the change away. The first report is parsed again from the
        // bytes kept before the second run.
        QVERIFY(rows.value("changed").value("fingerprint") != reportRows(report).value("changed").value("fingerprint"));
        const QString why = QStringLiteral("要发送的内容与 changing-1.csv 里完成时的不同，重新配置");
        QVERIFY2(rows.value("changed").value("notes").contains(why), qPrintable(rows.value("changed").value("notes")));
        // The reason goes to two places, the row's notes and the progress, where the unit's name
        // stands in front of it.
        QVERIFY2(two.errText().contains(QStringLiteral("changed：") + why), qPrintable(two.errText()));
        QCOMPARE(fleet.relay.loggedBy("A8000001"), sameBefore);
        QVERIFY(fleet.relay.loggedBy("A8000002").size() > changedBefore.size());
        // The unit receives the complete new plan and the queries, not just the added variable.
        QVERIFY(fleet.relay.loggedBy("A8000002").endsWith(commandsOf("changing.json", {}, "relay") + Queries));
    }

    // One refused row: nothing reaches any unit, no report is written, and the row and column are named.
    void refusedManifestSendsNothing()
    {
        Fleet fleet;
        QVERIFY(fleet.start(1, "A4000001,ABCDEF01\n"));
        // The first row is valid and the fault sits in the last one. That s1 still receives
        // nothing shows that the whole manifest is checked before the first unit is contacted.
        QVERIFY(TestFiles::write(path("refused.csv"),
                                 manifest({{"unit", "project", "port", "relay", "id", "password", "uploadPeriod"},
                                           {"s1", "mqtt.json", fleet.tty("1").toUtf8(), "", "", "", ""},
                                           {"r1", "mqtt.json", "", fleet.relayAddress().toUtf8(), "A4000001",
                                            "ABCDEF01", "every minute"}})));
        // Removed so that its absence after the run says something about this run.
        QFile::remove(path("never.csv"));
        const CliRun run({"batch", path("refused.csv"), "--report", path("never.csv")});
        QCOMPARE(run.code, 1);
        QVERIFY2(run.errText().contains(QStringLiteral("第3行 第7列（uploadPeriod）：")), qPrintable(run.errText()));
        QVERIFY(run.errText().contains(QStringLiteral("没有向任何设备发送")));
        QVERIFY(!QFile::exists(path("never.csv")));
        QCOMPARE(fleet.serial.loggedBy("1"), QByteArray());
        QCOMPARE(fleet.relay.loggedBy("A4000001"), QByteArray());
    }

    // Secrets are masked where they stand: with the MQTT and the relay password "1234", the info column holds the
    // unit's answer as sent, 1234 and 12345678 included, and the echoed channel command in the transcript shows
    // the password field masked.
    void answerAsSentInTheReport()
    {
        // The digits 1234 occur three times here: inside the IMEI, at the start of the ID and
        // alone at the end. Masking by searching for the password's text would damage all three.
        const QString info = QStringLiteral("IMEI:861234567890123,ID:12345678,1234");
        Project project;
        project.settings = DownloadFixtures::settings(CommSettings::ProtocolMqtt);
        QVERIFY(project.settings.mqtt.setTextBytes(Mqtt::Password, "1234"));
        DownloadFixtures::fillTable(project.table, 1);
        QString error;
        QVERIFY(writeProjectJson(path("pw1234.json"), project, &error));
        Fleet fleet;
        // With --echo a unit sends each command back before its answer, so the channel command
        // with its password also comes in from the device. The relay unit's login, 12345678 and
        // 1234, repeats digits of the answer as well.
        QVERIFY(fleet.start(1, "12345678,1234\n", {"--echo", "--info", info}, {"--echo", "--info", info}));
        QVERIFY(TestFiles::write(
            path("pw.csv"), manifest({{"unit", "project", "port", "relay", "id", "password"},
                                      {"s1", "pw1234.json", fleet.tty("1").toUtf8(), "", "", ""},
                                      {"r1", "pw1234.json", "", fleet.relayAddress().toUtf8(), "12345678", "1234"}})));
        QDir(path("pwlogs")).removeRecursively();
        const CliRun run({"batch", path("pw.csv"), "--log-dir", path("pwlogs")});
        QCOMPARE(run.code, 0);
        const QHash<QString, Row> rows = reportRows(run.out);
        QCOMPARE(rows.size(), 2);
        // Both units echo: the info column holds the echoed query, then the answer, as sent.
        for (const Row& row : rows)
            QCOMPARE(row.value("info"), QStringLiteral("AT+MINFO / +MINFO: ") + info);
        const QString serialLog = QString::fromUtf8(TestFiles::read(path("pwlogs/s1.log")));
        const QStringList channel = serialLog.split('\n').filter(QStringLiteral("AT+DSCADDRV2@"));
        QCOMPARE(channel.size(), 2); // sent, and echoed back
        for (const QString& line : channel) {
            // The password field follows the user name. The mask has to stand exactly there, and
            // the check after it makes sure the password is nowhere else in the line.
            QVERIFY2(line.contains(QStringLiteral(",user,******")), qPrintable(line));
            QVERIFY2(!line.contains(QStringLiteral("1234")), qPrintable(line));
        }
        // In the transcripts, too, the answer stays whole although it contains the digits of both
        // passwords.
        for (const QString& unit : {QStringLiteral("s1"), QStringLiteral("r1")})
            QVERIFY(TestFiles::read(path("pwlogs/" + unit + ".log")).contains("+MINFO: " + info.toUtf8()));
    }

    // --dry-run prints what each unit would receive, as `commands --progress` does, and sends nothing.
    void dryRun()
    {
        // The simulators run although nothing may reach them: the empty logs at the end prove
        // something only if the units could have received bytes.
        Fleet fleet;
        QVERIFY(fleet.start(1, "A5000001,ABCDEF01\n"));
        QVERIFY(TestFiles::write(
            path("dry.csv"),
            manifest({{"unit", "project", "port", "relay", "id", "password", "zty.deviceId", "mqtt.clientId"},
                      {"s1", "zty.json", fleet.tty("1").toUtf8(), "", "", "", "Z-1", ""},
                      {"r1", "mqtt.json", "", fleet.relayAddress().toUtf8(), "A5000001", "ABCDEF01", "", "C-r1"}})));
        const CliRun run({"batch", path("dry.csv"), "--dry-run", "--enter-config", "--reboot"});
        QCOMPARE(run.code, 0);
        // The expected text is taken from `commands --progress`. For r1 no change is passed on:
        // its client ID is not sent over the relay, so its plan equals that of the plain project,
        // and the note below says so.
        const QByteArray zty = progressOf("zty.json", QJsonObject{{"zty.deviceId", "Z-1"}}, "serial");
        const QByteArray mqtt = progressOf("mqtt.json", {}, "relay");
        const QByteArray service = "-\t+++++\\n\n";
        // Commands outside the plan carry "-" in the first column. They are also left out of the
        // number in each unit's heading, which counts the lines of the plan alone.
        const QByteArray queries = "-\tAT+MINFO\\r\\n\n-\tAT+CSQ?\\r\\n\n-\tAT+REBOOT\\r\\n\n";
        const QByteArray expected =
            "# s1（serial " + fleet.tty("1").toUtf8() + "）：" + QByteArray::number(zty.count('\n')) + " 条命令\n" +
            service + zty + queries + "# r1（relay " + fleet.relayAddress().toUtf8() + " id A5000001）：" +
            QByteArray::number(mqtt.count('\n')) + " 条命令\n" +
            QStringLiteral("# mqtt.clientId：经中继服务器下载不发送云平台通道命令和设备ID命令，这一项"
                           "没有送到设备（要更改请经串口下载）\n")
                .toUtf8() +
            service + mqtt + queries;
        QCOMPARE(run.out, expected);
        for (const QByteArray& secret : Secrets)
            QVERIFY(!run.out.contains(secret));
        // The mask must be present. Without this check the search for secrets would also pass if
        // the commands that carry them were missing from the output.
        QVERIFY(run.out.contains("******"));
        QCOMPARE(fleet.serial.loggedBy("1"), QByteArray());
        QCOMPARE(fleet.relay.loggedBy("A5000001"), QByteArray());
    }

    void refusedCommandLines_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("err");
        // Code 2 stands for a wrong command line, code 1 for a failure while working. a.csv does
        // not exist, so getting 2 here also shows that the options are checked before the manifest
        // is opened.
        QTest::newRow("no jobs") << QStringList{"batch", "a.csv", "--jobs", "0"} << 2 << "--jobs 须是 1 到 1000";
        QTest::newRow("jobs not a number") << QStringList{"batch", "a.csv", "--jobs", "x"} << 2 << "--jobs 须是";
        QTest::newRow("an empty report path")
            << QStringList{"batch", "a.csv", "--report", ""} << 2 << "--report 须给一个路径";
        QTest::newRow("manifest not there") << QStringList{"batch", "/nonexistent/m.csv"} << 1 << "m.csv";
    }

    void refusedCommandLines()
    {
        QFETCH(QStringList, args);
        const CliRun run(args);
        QTEST(run.code, "code");
        QFETCH(QString, err);
        QVERIFY2(run.errText().contains(err), qPrintable(run.errText()));
    }

    // A resume from a file that is not a report, or a report that cannot be written, stops before any unit.
    void refusedFiles()
    {
        // One file plays two parts: a manifest that can be read, and a CSV that is no report
        // because it lacks the report's columns.
        QVERIFY(TestFiles::write(path("plain.csv"), "unit,project,port\nu,mqtt.json,/dev/dtuconf-none\n"));
        CliRun run({"batch", path("plain.csv"), "--resume", path("plain.csv")});
        QCOMPARE(run.code, 1);
        QVERIFY2(run.errText().contains(QStringLiteral("无法读取报告")), qPrintable(run.errText()));
        // The folder does not exist, so the report cannot be created. This has to come out before
        // the run, not after units have been configured without a record.
        run = CliRun({"batch", path("plain.csv"), "--report", path("no-such-folder/r.csv")});
        QCOMPARE(run.code, 1);
        QVERIFY2(run.errText().contains(QStringLiteral("无法写报告")), qPrintable(run.errText()));
    }

    // On a terminal the running units are redrawn in place: each redraw goes back over exactly the lines the
    // last one drew, and a unit's end line stays above them. Elsewhere only the end lines.
    void progress_data()
    {
        QTest::addColumn<bool>("terminal");
        QTest::newRow("terminal") << true;
        QTest::newRow("log file") << false;
    }

    void progress()
    {
        QFETCH(bool, terminal);
        QByteArray shown;
        QBuffer device(&shown);
        device.open(QIODevice::WriteOnly);
        // Three units are announced and two started, so the counts in the status line must come
        // from the total and not from the units seen so far.
        BatchProgress progress(device, terminal, 3);
        progress.unitStarted("a");
        progress.unitStarted("b");
        progress.unitStep("a", QStringLiteral("下载配置"));
        progress.unitPosition("a", 40);
        // The redraw comes from the event loop, so the test waits for it. Without a terminal there
        // is nothing to wait for and the condition holds at once.
        QTRY_VERIFY(!terminal || shown.endsWith("已结束 0 / 3 台，0 台未成功，2 台进行中\n"));
        // Marks where the first draw ends. The bytes before it must be one single draw, although
        // four calls led up to it.
        const qsizetype firstDraw = shown.size();
        BatchOutcome done;
        done.unit = "a";
        done.reason = ResultCode::Ok;
        done.confirmed = done.planned = 8;
        progress.unitFinished(done);
        // Draws what is still pending without waiting for the event loop, so the buffer is
        // complete when it is compared.
        progress.finish();
        if (!terminal) {
            QCOMPARE(QString::fromUtf8(shown), QStringLiteral("a：成功，8/8 条命令，0.0 秒\n"));
            return;
        }
        QCOMPARE(QString::fromUtf8(shown.left(firstDraw)),
                 QStringLiteral("  a  下载配置 40%\n  b  \n已结束 0 / 3 台，0 台未成功，2 台进行中\n"));
        // ESC[3F moves up three lines, to the start of the first: two units and the status line
        // were drawn. ESC[J clears from there down. The end line of "a" is then written, and below
        // it the shorter block with "b" and the new status, so a later redraw would go back two
        // lines.
        QCOMPARE(QString::fromUtf8(shown.mid(firstDraw)),
                 QStringLiteral(
                     "\x1b[3F\x1b[Ja：成功，8/8 条命令，0.0 秒\n  b  \n已结束 1 / 3 台，0 台未成功，1 台进行中\n"));
    }

    // A running unit's line stays within a terminal's width whatever the name, so redrawing never goes astray.
    void progressLongName()
    {
        QByteArray shown;
        QBuffer device(&shown);
        device.open(QIODevice::WriteOnly);
        BatchProgress progress(device, true, 1);
        // Longer than a usual terminal line. A line that wrapped would take up two rows, and
        // moving back by the number of lines drawn would stop too low.
        const QString name = QString(100, QLatin1Char('n'));
        progress.unitStarted(name);
        progress.unitStep(name, QStringLiteral("查询信号强度"));
        progress.finish();
        const QString first = QString::fromUtf8(shown).section(QLatin1Char('\n'), 0, 0);
        // size() counts characters, but the six Chinese ones of the step take two columns each. A
        // line of 59 characters is thus about 65 columns wide, still within 80.
        QVERIFY2(first.size() < 60, qPrintable(first));
        // It is the name that gets cut, marked by the ellipsis, while the step stays readable in
        // full.
        QVERIFY(first.endsWith(QStringLiteral("…  查询信号强度")));
    }

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    struct ProgramRun
    {
        // Stays -1 when the program did not finish in time or crashed, which no expected exit code
        // matches.
        int code = -1;
        QString err;
    };

    // The real program in the given interface language, as a user runs it.
    static ProgramRun runProgram(const QString& language, const QStringList& args)
    {
        QProcess cli;
        // --lang comes before the command, so the same argument lists serve for either language.
        cli.start(cliBinary(), QStringList{"--lang=" + language} + args);
        ProgramRun run;
        if (!cli.waitForFinished(120000)) {
            // The second wait lets the killed process end before its QProcess object is destroyed.
            // The caller gets the untouched result, code -1 and no text.
            cli.kill();
            cli.waitForFinished();
            return run;
        }
        // exitCode() has a meaning only after a normal exit, so a crash is turned into -1.
        run.code = cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
        run.err = QString::fromUtf8(cli.readAllStandardError());
        return run;
    }

    static bool containsChinese(const QString& text)
    {
        // Covers the ideographs and also the full-width forms, so a text with just "：" or "，" left
        // in it counts as Chinese too.
        static const QRegularExpression chinese(QStringLiteral("[\\x{3400}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
        return chinese.match(text).hasMatch();
    }

    // A project's JSON form with members replaced by path, as an installer would edit it by hand.
    QString overridden(const QString& project, const QJsonObject& changes)
    {
        Project loaded;
        QByteArray json;
        // Loading and encoding again turns both project formats into JSON, which lets the same
        // changes apply to tcp.cloudv22. A failure gives an empty path; `commands` then prints no
        // plan, and mixedFleet stops at its check for an empty one.
        if (!loadProject(path(project), loaded, nullptr) || !encodeProjectJson(loaded, &json, nullptr))
            return QString();
        QJsonObject root = QJsonDocument::fromJson(json).object();
        for (auto it = changes.begin(); it != changes.end(); ++it) {
            // The key's form picks the place: "uploadPeriod" goes into the root object,
            // "variables[0].bindName" into the first variable, and "mqtt.clientId" into the record
            // named mqtt. Deeper paths and other variable indexes are not handled.
            const QStringList steps = it.key().split('.');
            if (steps.size() == 1) {
                root.insert(steps.at(0), it.value());
            } else if (steps.at(0) == QLatin1String("variables[0]")) {
                // Qt's JSON accessors return copies. The changed variable has to be put back into
                // the array and the array back into the root, or the change is lost. The branch
                // for records does the same.
                QJsonArray variables = root.value("variables").toArray();
                QJsonObject first = variables.at(0).toObject();
                first.insert(steps.at(1), it.value());
                variables.replace(0, first);
                root.insert("variables", variables);
            } else {
                QJsonObject record = root.value(steps.at(0)).toObject();
                record.insert(steps.at(1), it.value());
                root.insert(steps.at(0), record);
            }
        }
        // The counter gives each call its own file, expected-1.json, expected-2.json and so on, so
        // an earlier expectation is not overwritten.
        const QString out = path("expected-" + QString::number(++m_expected) + ".json");
        return TestFiles::write(out, QJsonDocument(root).toJson()) ? out : QString();
    }

    QByteArray commandsOf(const QString& project, const QJsonObject& changes, const QString& connection)
    {
        // Yields the plan's bytes as the connection would carry them. The exit code is not looked
        // at: a failed run shows as output that matches no log.
        return CliRun({"commands", overridden(project, changes), "--connection", connection}).out;
    }

    QByteArray progressOf(const QString& project, const QJsonObject& changes, const QString& connection)
    {
        return CliRun({"commands", overridden(project, changes), "--connection", connection, "--progress"}).out;
    }

    static QList<QByteArray> splitCommands(const QByteArray& bytes)
    {
        QList<QByteArray> commands;
        // Splitting removes the newline and leaves an empty piece after the last one. The newline
        // is put back and the empty piece dropped, so "A\r\nB\r\n" gives "A\r\n" and "B\r\n", and
        // joining the entries restores the plan.
        for (const QByteArray& line : bytes.split('\n')) {
            if (!line.isEmpty())
                commands << line + '\n';
        }
        return commands;
    }

    // One folder for the whole class: the projects written in initTestCase are used by all tests,
    // so each test gives its own manifests and reports names that do not clash.
    QTemporaryDir m_dir;
    int m_expected = 0;
};

DTUCONF_TEST_GUILESS_MAIN(TestBatchCommand)
#include "tst_BatchCommand.moc"
