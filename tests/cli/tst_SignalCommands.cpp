// SPDX-License-Identifier: MIT
#include "CliRun.h"
#include "DtusimProcess.h"
#include "RelayCredentials.h"
#include "TestMain.h"

#include "cli/CliLink.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <csignal>

namespace {

using RelayCredentials::Id;
using RelayCredentials::Password;

// Runs the signal and info commands against a dtusim process and checks the exit code, the output
// and, in the watch tests, the queries the simulator logged. A test that needs a unit starts its
// own simulator, hands its connection arguments to the command, then compares the text or passes
// the JSON through jsonOf. Tests that run the command twice against one simulator call
// releasePort() between the runs. jsonOf returns an empty object for output that does not parse,
// so its warning is what tells a broken line from a missing key.
QJsonObject jsonOf(const QByteArray& line)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError)
        qWarning() << "not JSON:" << line << error.errorString();
    return doc.object();
}

} // namespace

// signal and info read: the decoded line, --json, and the watch against dtusim.
class TestSignalCommands : public QObject
{
    Q_OBJECT
private slots:
    // The setting lives in this process, so it does not reach the separate program that
    // watchEndsOnInterrupt starts.
    void initTestCase() { CliLink::setTiming({40, 300, 80, 600}); }

    void decodedSignal_data()
    {
        // The expected dBm is -113 + 2 × csq: 15 gives -113 + 30 = -83, and 31 gives -113 + 62 =
        // -51. The rows 0 and 31 are the ends of the scale, so their lines carry ≤ and ≥ instead
        // of an exact value.
        QTest::addColumn<QString>("csq");
        QTest::addColumn<QString>("line");
        // A QJsonValue column, not an int, so that the row for 99 can expect null.
        QTest::addColumn<QJsonValue>("dbm");
        QTest::addColumn<QString>("quality");
        QTest::newRow("0") << "0"
                           << "信号：≤ -113 dBm，差" << QJsonValue(-113) << "poor";
        QTest::newRow("15") << "15"
                            << "信号：-83 dBm，良" << QJsonValue(-83) << "good";
        QTest::newRow("31") << "31"
                            << "信号：≥ -51 dBm，优" << QJsonValue(-51) << "excellent";
        QTest::newRow("99") << "99"
                            << "信号：未知，无信号" << QJsonValue(QJsonValue::Null) << "none";
    }

    void decodedSignal()
    {
        QFETCH(QString, csq);
        QFETCH(QString, line);
        DtusimProcess sim;
        QVERIFY2(sim.startConnection(false, {QStringLiteral("--csq"), csq}, Id, Password), qPrintable(sim.errorText()));
        const CliRun plain(QStringList{QStringLiteral("signal")} << sim.cliConnection());
        QCOMPARE(plain.code, 0);
        // The unit's answer is passed through unchanged, line ends included, and the decoded line
        // follows it.
        QCOMPARE(plain.outText(), QStringLiteral("\r\n+CSQ: %1,99\r\n\r\nOK\r\n%2\n").arg(csq, line));
        releasePort();

        const CliRun json(QStringList{QStringLiteral("signal"), QStringLiteral("--json")} << sim.cliConnection());
        QCOMPARE(json.errText(), QString());
        QCOMPARE(json.code, 0);
        const QJsonObject o = jsonOf(json.out);
        QCOMPARE(o.value(QStringLiteral("answer")).toString(),
                 QStringLiteral("\r\n+CSQ: %1,99\r\n\r\nOK\r\n").arg(csq));
        QCOMPARE(o.value(QStringLiteral("rssi")).toInt(), csq.toInt());
        // QTEST compares with the row's own column. For 99 the key must be there and hold null: a
        // missing key would read as Undefined, which does not equal Null.
        QTEST(o.value(QStringLiteral("dbm")), "dbm");
        QTEST(o.value(QStringLiteral("quality")).toString(), "quality");
    }

    // Another answer than "+CSQ: n,m" is shown as received, with nothing read from it.
    void malformedShownRaw()
    {
        DtusimProcess sim;
        QVERIFY(sim.startConnection(false, {QStringLiteral("--error-on"), QStringLiteral("1")}, Id, Password));
        const CliRun run(QStringList{QStringLiteral("signal")} << sim.cliConnection());
        // The unit did answer, so even ERROR leaves the exit code at 0.
        QCOMPARE(run.code, 0);
        QCOMPARE(run.outText(), QStringLiteral("\r\nERROR\r\n"));
        releasePort();
        const CliRun json(QStringList{QStringLiteral("signal"), QStringLiteral("--json")} << sim.cliConnection());
        QCOMPARE(json.code, 0);
        QCOMPARE(jsonOf(json.out).value(QStringLiteral("reading")).toBool(), false);
        // Unlike csq 99, where dbm is present as null, an answer that cannot be read leaves the
        // key out.
        QVERIFY(!jsonOf(json.out).contains(QStringLiteral("dbm")));
    }

    void watchCounts_data()
    {
        QTest::addColumn<bool>("relay");
        QTest::newRow("serial") << false;
        QTest::newRow("relay") << true;
    }

    // Three readings, three lines, one query each and nothing else sent; the walk moves within 0..31.
    void watchCounts()
    {
        QFETCH(bool, relay);
        DtusimProcess sim;
        QVERIFY(sim.startConnection(relay, {QStringLiteral("--csq-walk")}, Id, Password));
        // 0.5 s is the shortest interval the command accepts, which keeps the three readings
        // quick.
        const CliRun run(QStringList{QStringLiteral("signal"), QStringLiteral("--watch"), QStringLiteral("--count"),
                                     QStringLiteral("3"), QStringLiteral("--interval"), QStringLiteral("0.5")}
                         << sim.cliConnection());
        QCOMPARE(run.code, 0);
        QCOMPARE(run.errText(), QString());
        const QStringList lines = run.outText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        // Time, value, grade and a bar of exactly 20 characters. The grade for no signal is not
        // among the choices, since the walk is expected to give a real reading each time.
        static const QRegularExpression shape(
            QStringLiteral("^\\d\\d:\\d\\d:\\d\\d  [-≤≥ 0-9]+ dBm +(优|良|中|差)  [#.]{20}$"));
        for (const QString& line : lines)
            QVERIFY2(shape.match(line).hasMatch(), qPrintable(line));
        // Comparing the whole log, not just counting queries, also catches any extra command sent
        // when the connection is opened, over serial or relay.
        QCOMPARE(sim.logged(), QByteArray("AT+CSQ?\r\n").repeated(3));
    }

    // Ctrl+C ends a watch as its normal end: exit 0, the readings so far on stdout, nothing on stderr; the real
    // program, its real waits.
    void watchEndsOnInterrupt()
    {
        DtusimProcess sim;
        QVERIFY(sim.startConnection(false, {}, Id, Password));
        QProcess cli;
        // Without --count the watch has no end of its own, so only the signal can stop it within
        // the test.
        cli.start(cliBinary(),
                  QStringList{QStringLiteral("signal"), QStringLiteral("--watch"), QStringLiteral("--interval"),
                              QStringLiteral("0.5")}
                      << sim.cliConnection());
        QVERIFY(cli.waitForStarted(10000));
        // Each query ends in one CRLF. Waiting for the second one means the first reading is over,
        // so the interrupt cannot come before there is a line to keep.
        QTRY_VERIFY_WITH_TIMEOUT(sim.logged().count("\r\n") >= 2, 20000);
        ::kill(pid_t(cli.processId()), SIGINT);
        QVERIFY(cli.waitForFinished(20000));
        // A process killed by an unhandled SIGINT would be reported as CrashExit, so this shows
        // that the program caught the signal and left by itself. The exit code means something
        // only after that.
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        QCOMPARE(cli.exitCode(), 0);
        QCOMPARE(cli.readAllStandardError(), QByteArray());
        // At least one line, not two: the interrupt may arrive while the second reading is still
        // under way.
        QVERIFY(cli.readAllStandardOutput().count('\n') >= 1);
    }

    void watchJsonLines()
    {
        DtusimProcess sim;
        QVERIFY(sim.startConnection(false, {QStringLiteral("--csq"), QStringLiteral("20")}, Id, Password));
        // The options are written with "=" here and as separate arguments in watchCounts, so both
        // forms are covered.
        const CliRun run(QStringList{QStringLiteral("signal"), QStringLiteral("--watch"), QStringLiteral("--json"),
                                     QStringLiteral("--count=2"), QStringLiteral("--interval=0.5")}
                         << sim.cliConnection());
        QCOMPARE(run.code, 0);
        // One JSON object per line. Without trimming, the last newline would add an empty third
        // element.
        const QList<QByteArray> lines = run.out.trimmed().split('\n');
        QCOMPARE(lines.size(), 2);
        for (const QByteArray& line : lines) {
            // -113 + 2 × 20 = -73.
            QCOMPARE(jsonOf(line).value(QStringLiteral("dbm")).toInt(), -73);
            QVERIFY(!jsonOf(line).value(QStringLiteral("time")).toString().isEmpty());
        }
    }

    void watchOptions_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("reason");
        QTest::newRow("count without watch")
            << QStringList{"--count", "3"} << "--interval 和 --count 只和 --watch 一起用";
        QTest::newRow("interval without watch")
            << QStringList{"--interval", "2"} << "--interval 和 --count 只和 --watch 一起用";
        QTest::newRow("zero count") << QStringList{"--watch", "--count", "0"} << "--count 应是正整数";
        QTest::newRow("interval too short")
            << QStringList{"--watch", "--interval", "0.1"} << "--interval 应是 0.5 到 3600 之间的秒数";
        QTest::newRow("interval not a number")
            << QStringList{"--watch", "--interval", "x"} << "--interval 应是 0.5 到 3600 之间的秒数";
    }

    void watchOptions()
    {
        QFETCH(QStringList, args);
        // A port is named so that a missing connection is not what gets refused; the options are
        // wrong whatever the port, so no simulator is started.
        const CliRun run(QStringList{QStringLiteral("signal"), QStringLiteral("--port"), QStringLiteral("/dev/null")}
                         << args);
        QCOMPARE(run.code, 2);
        QFETCH(QString, reason);
        QCOMPARE(run.reason(), QStringLiteral("dtuconf-cli: ") + reason);
    }

    void infoJson_data()
    {
        QTest::addColumn<bool>("relay");
        QTest::newRow("serial") << false;
        QTest::newRow("relay") << true;
    }

    void infoJson()
    {
        QFETCH(bool, relay);
        DtusimProcess sim;
        QVERIFY(sim.startConnection(relay, {}, Id, Password));
        const CliRun run(QStringList{QStringLiteral("info"), QStringLiteral("--json")} << sim.cliConnection());
        QCOMPARE(run.code, 0);
        const QJsonObject o = jsonOf(run.out);
        QCOMPARE(o.value(QStringLiteral("imei")).toString(), QStringLiteral("861234567890123"));
        QCOMPARE(o.value(QStringLiteral("firmware")).toString(), QStringLiteral("V2.2.0"));
        QCOMPARE(o.value(QStringLiteral("iccid")).toString(), QString());
        const QJsonArray fields = o.value(QStringLiteral("fields")).toArray();
        // The fields are an array of key and value objects rather than one object, so their order
        // is kept and the model can be expected first.
        QCOMPARE(fields.size(), 3);
        QCOMPARE(fields.at(0).toObject().value(QStringLiteral("key")).toString(), QStringLiteral("型号"));
        QCOMPARE(fields.at(0).toObject().value(QStringLiteral("value")).toString(), QStringLiteral("4G DTU"));
        QVERIFY(o.value(QStringLiteral("answer")).toString().contains(QStringLiteral("+MINFO")));
    }
};

// The class is declared in a .cpp file, so the moc output has to be included after it for its
// meta-object code to be built.
DTUCONF_TEST_GUILESS_MAIN(TestSignalCommands)
#include "tst_SignalCommands.moc"
