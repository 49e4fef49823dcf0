// SPDX-License-Identifier: MIT
#include "CliRun.h"
#include "DtusimProcess.h"
#include "PlcProjects.h"
#include "TestMain.h"

#include "cli/TerminalQuestion.h"
#include "modbus/ModbusRequest.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The functions of the requests dtusim logged (every request is 8 bytes, a write of registers 13).
QList<int> loggedFunctions(const QByteArray& log)
{
    QList<int> functions;
    // Steps from request to request by computed length, since the log has no separators. Byte 0 is
    // the station and byte 1 the function, so at + 1 must lie inside the log.
    for (qsizetype at = 0; at + 1 < log.size();) {
        const int function = quint8(log.at(at + 1));
        functions << function;
        // Function 16 carries its data length in byte 6: 7 bytes before the data, the data and 2
        // bytes of CRC. Two registers give 9 + 4 = 13. If the log ends before byte 6, the step of
        // 8 passes the end and the loop stops.
        at += function == 16 && at + 6 < log.size() ? 9 + quint8(log.at(at + 6)) : 8;
    }
    return functions;
}

} // namespace

// plc read, detect and write against dtusim's PLC, run in-process.
class TestPlcCommand : public QObject
{
    Q_OBJECT
private slots:
    // The typed line is shared by the whole process. QtTest calls this after every data row, so an
    // answer cannot leak into the next one.
    void cleanup() { TerminalQuestion::setTypedLine(std::nullopt); }

    void readPrintsTheObjectTheJsonFormGives()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.json"));
        PlcProject p;
        p.add(QStringLiteral("温度"), 1, 3, 5, 100, 1, 2).add(QStringLiteral("缺"), 1, 3, 2, 300);
        // The scaled pressure: raw 1001 with one decimal, 0..400 onto 0..4000 as an integer.
        p.add(QStringLiteral("压力"), 1, 2, 2, 10, 0, 1);
        DownloadFixtures::scaleLinearly(p.project.table.slot(2), "0", "400", "0", "4000");
        // The file must be saved before dtusim starts, because the simulator and the command are
        // both given this path.
        QVERIFY(p.save(path));
        DtusimProcess sim;
        // Register 300 of station 1 answers with an exception, which makes the second variable the
        // only one that fails.
        QVERIFY(sim.start({QStringLiteral("--plc"), QStringLiteral("--project"), path, QStringLiteral("--exception"),
                           QStringLiteral("1:300")}));
        const CliRun run({"plc", "read", path, "--port", sim.ptyPath(), "--json"});
        QCOMPARE(run.code, 1); // not every variable is ok
        const QJsonObject o = plcJson(run.out);
        QCOMPARE(o.value("line").toString(), QStringLiteral("9600,8,N,1"));
        // The failed read at 300 is followed by one request for each neighbouring register, so the
        // count is 3 + 2 = 5.
        QCOMPARE(o.value("requests").toInt(), 5); // three variables, then 299 and 301
        const QJsonArray vars = o.value("variables").toArray();
        QCOMPARE(vars.size(), 3);
        const QJsonObject t = vars.at(0).toObject();
        QCOMPARE(t.value("slot").toInt(), 0);
        QCOMPARE(t.value("varName").toString(), QStringLiteral("温度"));
        QCOMPARE(t.value("station").toInt(), 1);
        QCOMPARE(t.value("register").toString(), QStringLiteral("4X(D)100"));
        // As a 32-bit float 12.5 is 0x41480000. With the low word first, the registers hold 0x0000
        // and then 0x4148.
        QCOMPARE(t.value("raw").toArray(), (QJsonArray{0, 0x4148})); // 12.5 low word first
        QCOMPARE(t.value("value").toDouble(), 12.5);
        // No scaling was set for this variable, so there is no cloud value, and the field is null
        // rather than a copy of the value.
        QVERIFY(t.value("cloudValue").isNull());
        QCOMPARE(t.value("status").toString(), QStringLiteral("ok"));
        QVERIFY(t.value("exception").isNull());
        // The reply time differs from run to run, so only its lower bound can be checked.
        QVERIFY(t.value("replyMs").toInt() >= 0);
        QVERIFY(t.value("hint").isNull());
        const QJsonObject missing = vars.at(1).toObject();
        QCOMPARE(missing.value("status").toString(), QStringLiteral("exception"));
        // Modbus exception 2 is "illegal data address", which the text output below spells out in
        // words.
        QCOMPARE(missing.value("exception").toInt(), 2);
        QVERIFY(missing.value("value").isNull());
        // A failed read gives an empty array for the raw registers, while its value is null.
        // Readers of the JSON must expect both forms.
        QCOMPARE(missing.value("raw").toArray(), QJsonArray());
        const QJsonObject scaled = vars.at(2).toObject();
        // The value has its decimal applied but not the scaling. Mapping 0..400 onto 0..4000
        // multiplies by ten, so 100.2 becomes 1002 for the cloud.
        QCOMPARE(scaled.value("value").toDouble(), 100.2);
        QCOMPARE(scaled.value("cloudValue").toDouble(), 1002.0);
        // The lines for a person: one per variable, then the summary.
        const CliRun lines({"plc", "read", path, "--port", sim.ptyPath()});
        const QStringList out = lines.outText().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(out.size(), 4);
        // The text form prints the temperature with two decimals, where JSON carries the plain
        // number 12.5. The "-" fills the place of a value that is absent.
        QVERIFY2(out.at(0).startsWith(QStringLiteral("0  温度  4X(D)100  12.50  -  正常  ")), qPrintable(out.at(0)));
        QVERIFY(out.at(1).contains(QStringLiteral("异常：非法数据地址")));
        QCOMPARE(out.at(3), QStringLiteral("3 个变量：2 正常，1 异常"));
    }

    void watchReadsPassAfterPass()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.json"));
        QVERIFY(PlcProject().add("a", 1, 3, 2, 0).save(path));
        DtusimProcess sim;
        QVERIFY(sim.start({QStringLiteral("--plc"), QStringLiteral("--project"), path}));
        // The run is in-process, so --count is what ends the watch; without a limit the test would
        // not get past this line.
        const CliRun run(
            {"plc", "read", path, "--port", sim.ptyPath(), "--json", "--watch", "--count", "3", "--blocks"});
        QCOMPARE(run.code, 0);
        // Each pass prints one JSON object on its own line. Trimming first removes the final line
        // break, which would otherwise add an empty fourth entry.
        const QList<QByteArray> lines = run.out.trimmed().split('\n');
        QCOMPARE(lines.size(), 3);
        for (const QByteArray& line : lines)
            QCOMPARE(plcJson(line).value("variables").toArray().at(0).toObject().value("value").toInt(), 1000);
    }

    void noStationAnsweringOffersTheDetection()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.json"));
        QVERIFY(PlcProject().add("a", 1, 3, 2, 0).save(path));
        DtusimProcess sim;
        // Station 1 is the only station in the project, so silencing it leaves no variable with an
        // answer. That is the case in which the hint about plc detect appears.
        QVERIFY(sim.start({QStringLiteral("--plc"), QStringLiteral("--project"), path,
                           QStringLiteral("--silent-station"), QStringLiteral("1")}));
        const CliRun run({"plc", "read", path, "--port", sim.ptyPath()});
        QCOMPARE(run.code, 1);
        QVERIFY(run.outText().contains(QStringLiteral("PLC无应答：请检查接线和串口参数（可用 dtuconf-cli plc detect")));
    }

    void detectListsTheSettingsThatAnswered()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.json"));
        QVERIFY(PlcProject().add("a", 4, 3, 2, 0).save(path));
        DtusimProcess sim;
        // The simulated line has settings other than the 9600,8,N,1 seen above, so the detection
        // has to find them by trying.
        QVERIFY(sim.start({QStringLiteral("--plc"), QStringLiteral("--project"), path, QStringLiteral("--line"),
                           QStringLiteral("38400,8,N,2")}));
        const CliRun run({"plc", "detect", path, "--port", sim.ptyPath(), "--json"});
        QCOMPARE(run.code, 0);
        const QJsonObject o = plcJson(run.out);
        // The whole list is tried: the search does not stop at the first settings that answer.
        QCOMPARE(o.value("tried").toInt(), 30);
        const QJsonArray found = o.value("found").toArray();
        QCOMPARE(found.size(), 3); // the parities cannot be told apart on a pseudo-terminal
        QCOMPARE(found.at(0).toObject().value("line").toString(), QStringLiteral("38400,8,N,2"));
        // Only station 4 is reported, the one the project's variable uses.
        QCOMPARE(found.at(0).toObject().value("stations").toArray(), QJsonArray{4});
        // A station that is not on the line: none answers, exit 1.
        const CliRun none({"plc", "detect", path, "--port", sim.ptyPath(), "--station", "9"});
        QCOMPARE(none.code, 1);
    }

    void writeOnlyAfterTheConfirmation_data()
    {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QString>("typed"); // empty: no terminal
        QTest::addColumn<bool>("written");
        QTest::newRow("--yes") << QStringList{"--yes"} << QString() << true;
        QTest::newRow("no terminal") << QStringList{} << QString() << false;
        QTest::newRow("answered n") << QStringList{} << QStringLiteral("n") << false;
        // An empty literal is not a null string: it stands for a terminal where only Enter was
        // pressed. The test tells the two apart with isNull(), so isEmpty() would turn this row
        // into "no terminal".
        QTest::newRow("answered with Enter") << QStringList{} << QStringLiteral("") << false;
        QTest::newRow("answered y") << QStringList{} << QStringLiteral("y") << true;
    }

    void writeOnlyAfterTheConfirmation()
    {
        QFETCH(QStringList, extra);
        QFETCH(QString, typed);
        QFETCH(bool, written);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.json"));
        QVERIFY(PlcProject().add(QStringLiteral("设定"), 1, 3, 1, 40, 0, 1, true).save(path));
        DtusimProcess sim;
        QVERIFY(sim.start({QStringLiteral("--plc"), QStringLiteral("--project"), path}));
        // Rows with a null string set no answer, so the command finds nobody to ask. It may then
        // write only if --yes was given.
        if (!typed.isNull())
            TerminalQuestion::setTypedLine(typed);
        // With one decimal, -12.5 is sent as -125, which is 65536 - 125 = 65411 = 0xFF83 in 16
        // bits. This is the word the question shows.
        const CliRun run(QStringList{"plc", "write", path, "--port", sim.ptyPath(), QStringLiteral("设定=-12.5")} +
                         extra);
        QCOMPARE(run.code, written ? 0 : 1);
        // The question names the exact registers and words, and goes to the error stream. It is
        // expected for every typed answer, also those that refuse.
        if (!typed.isNull())
            QVERIFY(run.errText().contains(QStringLiteral("向站1 4X(D)40 写入1 个寄存器（从地址 40 起）：0xFF83")));
        // A second command reads the register back from the same simulator, so the check rests on
        // what the PLC holds and not on what the write reported.
        const CliRun read({"plc", "read", path, "--port", sim.ptyPath(), "--json"});
        const double value = plcJson(read.out).value("variables").toArray().at(0).toObject().value("value").toDouble();
        // The rule's -(100 + 0) with one decimal, or what was written.
        QCOMPARE(value, written ? -12.5 : -10.0);
        // The log covers both commands, but the read adds no write function. One register is
        // written with function 6, so its presence shows whether the write went out.
        QCOMPARE(loggedFunctions(sim.logged()).contains(ModbusFunction::WriteSingleRegister), written);
    }

    void writesRefusedBeforeAnythingIsSent_data()
    {
        QTest::addColumn<QString>("assignment");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only") << QStringLiteral("只读=1") << QStringLiteral("只读变量不能写入");
        QTest::newRow("input register") << QStringLiteral("输入=1") << QStringLiteral("输入寄存器（3X）不能写入");
        // One decimal makes this 32768, one more than a signed 16-bit register can hold (32767).
        QTest::newRow("out of range") << QStringLiteral("设定=3276.8") << QStringLiteral("超出数据类型的范围");
        QTest::newRow("unknown name") << QStringLiteral("无此=1") << QStringLiteral("没有名为“无此”的变量");
    }

    void writesRefusedBeforeAnythingIsSent()
    {
        QFETCH(QString, assignment);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.json"));
        PlcProject p;
        // The input register is marked writable here, so its refusal can come only from the
        // register area and not from the read-only rule.
        p.add(QStringLiteral("只读"), 1, 3, 1, 0).add(QStringLiteral("输入"), 1, 2, 1, 0, 0, 0, true);
        p.add(QStringLiteral("设定"), 1, 3, 1, 40, 0, 1, true);
        QVERIFY(p.save(path));
        DtusimProcess sim;
        QVERIFY(sim.start({QStringLiteral("--plc"), QStringLiteral("--project"), path}));
        // With --yes no question is asked, so a missing confirmation cannot be what stops the
        // write.
        const CliRun run({"plc", "write", path, "--port", sim.ptyPath(), assignment, "--yes"});
        QCOMPARE(run.code, 1);
        QVERIFY2(run.reason().contains(reason), qPrintable(run.reason()));
        // Nothing at all was sent, not even a read: the assignment is checked against the project
        // alone.
        QVERIFY(sim.logged().isEmpty());
    }

    void commandLinesRefused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("reason");
        // "P" stands for the project path and must be the second argument in every row, as the
        // test replaces it by position. "X" is no real port; these refusals come from the command
        // line itself.
        QTest::newRow("no port") << QStringList{"read", "P"} << QStringLiteral("须用 --port");
        QTest::newRow("unknown action") << QStringList{"poll", "P", "--port", "X"} << QStringLiteral("未知操作：poll");
        QTest::newRow("station with read")
            << QStringList{"read", "P", "--port", "X", "--station", "1"} << QStringLiteral("--station 不用于 read");
        QTest::newRow("blocks with detect")
            << QStringList{"detect", "P", "--port", "X", "--blocks"} << QStringLiteral("--blocks 不用于 detect");
        QTest::newRow("write without a value")
            << QStringList{"write", "P", "--port", "X"} << QStringLiteral("NAME=VALUE");
        QTest::newRow("count without watch") << QStringList{"read", "P", "--port", "X", "--count", "2"}
                                             << QStringLiteral("--interval 和 --count 只和 --watch 一起用");
    }

    void commandLinesRefused()
    {
        QFETCH(QStringList, args);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.json"));
        QVERIFY(PlcProject().add("a", 1, 3, 2, 0).save(path));
        args.replace(1, path);
        const CliRun run(QStringList{"plc"} + args);
        // Code 2 marks a command line that was not accepted, unlike the 1 for a write that the
        // project's rules refuse.
        QCOMPARE(run.code, 2);
        QFETCH(QString, reason);
        QVERIFY2(run.reason().contains(reason), qPrintable(run.reason()));
        QVERIFY(run.usageFollows(QStringLiteral("plc")));
    }

    void aLineTheFormCannotRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.json"));
        QVERIFY(PlcProject().add("a", 1, 3, 2, 0).save(path));
        // "X" is no parity letter. The message has to show a well-formed line as an example, which
        // is what the check looks for.
        const CliRun run({"plc", "read", path, "--port", "X", "--line", "9600,8,X,1"});
        QCOMPARE(run.code, 2);
        QVERIFY(run.reason().contains(QStringLiteral("9600,8,N,1")));
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestPlcCommand)
#include "tst_PlcCommand.moc"
