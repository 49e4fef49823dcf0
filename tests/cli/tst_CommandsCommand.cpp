// SPDX-License-Identifier: MIT
#include "DownloadFixtures.h"
#include "TestMain.h"

#include "CliRun.h"
#include "project/ProjectFile.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace DownloadFixtures;

namespace {

// Checks what "dtuconf-cli commands" prints for a project file, either as the raw bytes for the
// unit or as a readable list with progress. Each project is built in memory by sampleProject(),
// changed where a test needs it, saved by write() into a shared temporary directory and read back
// by the program under CliRun. The constants here are the pieces of the expected output, joined in
// sending order: clear, channel and device ID on the serial connection only, serial line, upload
// period, variables. Where a project or an option is refused, stdout must stay empty.
const QByteArray clear = "AT+CLRVAR?\r\n";
// The fields after @ start with baud rate, data bits, parity and stop bits; 100 is the reply wait
// and the final 200 the command interval, as pageAfterOpen() shows by changing them.
const QByteArray serialLine = "AT+UARTCFG@9600,8,0,1,100,1024,0,200\r\n";
const QByteArray heartime = "AT+HEARTIME@8\r\n";
// The two variables of sampleProject(): a Chinese bind name and a coil.
const QByteArray variables = "AT+SET4X@1,3,100,1,4,\xCE\xC2\xB6\xC8,1,2\r\nAT+SET0X@3,1,7,1,0,Run\r\n";

// Each record is filled in the slot from slotForNew() and then added by commitNew(), so the order
// of the two pairs fixes the order of the SET commands and makes "Run" slot 1, which badBindName()
// relies on. The record's third and fourth arguments reappear in the command: 3 and 7 give
// "AT+SET0X@3,1,7,1,0,Run".
Project sampleProject(int protocol)
{
    Project p;
    p.settings = settings(protocol);
    p.table.slotForNew() = record(3, 5, 1, 100, "\xCE\xC2\xB6\xC8", 1, 2, "\xCE\xC2\xB6\xC8");
    p.table.commitNew();
    p.table.slotForNew() = record(0, 0, 3, 7, "Run", 0, 0, "Run");
    p.table.commitNew();
    return p;
}

} // namespace

class TestCommandsCommand : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests, which choose their own file names in it; the directory is removed when
    // the test object is destroyed.
    QTemporaryDir m_dir;

    // QVERIFY2 contains a plain return, which would not compile in a function returning QString,
    // so it sits in a lambda called on the spot. A failed write is therefore recorded as a test
    // failure, but the path is still returned and the caller carries on.
    QString write(const Project& project, const QString& name)
    {
        const QString path = m_dir.filePath(name);
        QString error;
        [&] { QVERIFY2(writeProjectFile(path, project, &error), qPrintable(error)); }();
        return path;
    }

private slots:
    // Qt Test calls this before the other tests and skips them if it fails, so none of them runs
    // without a directory to write to.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void rawBytes_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("expected");

        // Covers protocols 0 to 3; protocol 4 is the invalid one used in refusals().
        for (int p = 0; p < 4; ++p) {
            const QByteArray name = CommSettings::protocolName(p).toUtf8();
            const QByteArray serial =
                clear + channelCommand(p) + deviceIdCommand(p) + serialLine + heartime + variables;
            // The relay plan leaves out the channel and device ID commands, so its bytes are the
            // same for the four protocols: five commands instead of seven.
            const QByteArray relay = clear + serialLine + heartime + variables;
            QTest::addRow("%s, serial by default", name.constData()) << p << QStringList() << serial;
            QTest::addRow("%s, --connection serial", name.constData())
                << p << QStringList{"--connection", "serial"} << serial;
            QTest::addRow("%s, --connection relay", name.constData())
                << p << QStringList{"--connection", "relay"} << relay;
        }
        QTest::newRow("--connection=relay before FILE")
            << 0 << QStringList{"--connection=relay"} << clear + serialLine + heartime + variables;
        // The option's former name is still taken, in both forms.
        QTest::newRow("--road relay") << 0 << QStringList{"--road", "relay"}
                                      << clear + serialLine + heartime + variables;
        QTest::newRow("--road=relay before FILE")
            << 0 << QStringList{"--road=relay"} << clear + serialLine + heartime + variables;
    }

    void rawBytes()
    {
        QFETCH(int, protocol);
        QFETCH(QStringList, options);
        QFETCH(QByteArray, expected);
        const QString path = write(sampleProject(protocol), QStringLiteral("raw.cloudv22"));
        // An option written with "=" is placed before FILE, other options after it, so both
        // positions are tried: "commands --connection=relay FILE" and "commands FILE --connection
        // relay". value(0) gives an empty string for an empty list, where at(0) would fail.
        const QStringList args = options.value(0).contains(QLatin1Char('='))
                                     ? QStringList{"commands"} + options + QStringList{path}
                                     : QStringList{"commands", path} + options;
        const CliRun r(args);
        // stderr is compared first, so a run that fails shows its message in the test log and not
        // merely a wrong exit code.
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, expected);
    }

    // The readable form masks the MQTT password and the 组态云 device key unless asked; the raw bytes
    // (rawBytes above) always carry them, as the unit must receive them.
    void progress_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("expected");

        // The bar counts the plan's commands: seven on the serial connection, five on the relay.
        const auto tail = [](const char* line, const char* period, const char* first, const char* second) {
            // The doubled backslashes make the output carry a visible \r\n after each command,
            // followed by a real line break. The bind name, four raw bytes in the constant above,
            // must appear here as the readable 温度.
            return QStringLiteral("%1\tAT+UARTCFG@9600,8,0,1,100,1024,0,200\\r\\n\n"
                                  "%2\tAT+HEARTIME@8\\r\\n\n"
                                  "%3\tAT+SET4X@1,3,100,1,4,温度,1,2\\r\\n\n"
                                  "%4\tAT+SET0X@3,1,7,1,0,Run\\r\\n\n")
                .arg(QLatin1String(line), QLatin1String(period), QLatin1String(first), QLatin1String(second));
        };
        // Percentages are cut, not rounded. With seven commands the fourth gives 400/7 = 57, the
        // fifth 71, and the sixth 600/7 = 85.7, shown as 85.
        const QString serialTail = tail("57", "71", "85", "100");
        const auto mqtt = [&](const char* password) {
            return QStringLiteral("14\tAT+CLRVAR?\\r\\n\n"
                                  "28\tAT+DSCADDRV2@mqtt,mq.example.net,1811,user,%1,300,sub,pub,none,2,100\\r\\n\n"
                                  "42\tAT+DTUID@C42\\r\\n\n")
                       .arg(QLatin1String(password)) +
                   serialTail;
        };
        // The device ID D7 appears in clear in the channel command, its three topics and the DTUID
        // line; only the key is replaced by the mask.
        const auto zty = [&](const char* key) {
            return QStringLiteral("14\tAT+CLRVAR?\\r\\n\n"
                                  "28\tAT+DSCADDRV2@mqtt,zty.example.net,1813,D7,%1,20,sys/device/D7/write_variant,"
                                  "sys/device/D7/variant_data,sys/device/D7/write_variant_reply,2,100\\r\\n\n"
                                  "42\tAT+DTUID@D7\\r\\n\n")
                       .arg(QLatin1String(key)) +
                   serialTail;
        };
        QTest::newRow("serial, MQTT") << 0 << QStringList{"--connection", "serial"} << mqtt("******");
        QTest::newRow("serial, MQTT, --show-secrets") << 0 << QStringList{"--show-secrets"} << mqtt("secret");
        QTest::newRow("serial, 组态云") << 2 << QStringList() << zty("******");
        QTest::newRow("serial, 组态云, --show-secrets") << 2 << QStringList{"--show-secrets"} << zty("K9");
        // Five commands move the bar in steps of 20. No secret shows up, since the relay plan has
        // no channel command.
        QTest::newRow("relay, TCP") << 1 << QStringList{"--connection", "relay"}
                                    << QStringLiteral("20\tAT+CLRVAR?\\r\\n\n") + tail("40", "60", "80", "100");
    }

    void progress()
    {
        QFETCH(int, protocol);
        QFETCH(QStringList, options);
        QFETCH(QString, expected);
        const QString path = write(sampleProject(protocol), QStringLiteral("progress.cloudv22"));
        const CliRun r(QStringList{"commands", "--progress", path} + options);
        QCOMPARE(r.code, 0);
        QCOMPARE(QString::fromUtf8(r.out), expected);
    }

    // The mask stands in only for the display: a secret the unit could not take is refused all the same.
    void maskedDisplayStillChecksTheSecret()
    {
        // Protocol 0 is MQTT and the connection defaults to serial, so the password does become
        // part of a command and has to be checked.
        Project project = sampleProject(0);
        // The setter accepts the comma; it is the building of the commands that must refuse it, as
        // a comma separates the fields there.
        QVERIFY(project.settings.mqtt.setTextBytes(Mqtt::Password, "se,cret"));
        const CliRun r({"commands", "--progress", write(project, QStringLiteral("comma.cloudv22"))});
        QCOMPARE(r.code, 1);
        QVERIFY(r.out.isEmpty());
        // The error message must not reveal the secret that the mask hides.
        QVERIFY2(!r.err.contains("se,cret"), r.err.constData());
    }

    // The serial-line and upload-period commands carry the page as Open leaves it.
    void pageAfterOpen()
    {
        Project p = sampleProject(1);
        p.settings.serialCode = 0x2419; // 115200, 8 data bits, ODD, 2 stop bits
        p.settings.replyWait = 150;
        p.settings.commandInterval = 500;
        p.settings.uploadPeriod = 5000;
        const CliRun r({"commands", write(p, QStringLiteral("page.cloudv22")), "--connection", "relay"});
        QCOMPARE(r.code, 0);
        // The upload period of 5000 comes out as 3000, while the reply wait of 150 and the
        // interval of 500 pass unchanged; odd parity is sent as 2. The sum starts with a
        // QByteArray, which is what lets the string literals be joined with +.
        QCOMPARE(r.out, clear + "AT+UARTCFG@115200,8,2,2,150,1024,0,500\r\n" + "AT+HEARTIME@3000\r\n" + variables);
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("extraArgs");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");

        // Exit 1 stands for a project that cannot be turned into commands, exit 2 for a wrong
        // command line. The project has protocol 4 in each row, so the other rows also show that a
        // command line error is reported ahead of the bad protocol.
        QTest::newRow("protocol 4, serial") << QStringList() << 1 << QStringLiteral("云端协议无效（4）");
        QTest::newRow("--connection bogus") << QStringList{"--connection", "bogus"} << 2
                                            << QStringLiteral("--connection 只能是 serial 或 relay，不是“bogus”");
        QTest::newRow("--connection without a value")
            << QStringList{"--connection"} << 2 << QStringLiteral("选项 --connection 缺少值");
        // batch knows --fast, but options belong to their command, so here it is unknown.
        QTest::newRow("unknown option") << QStringList{"--fast"} << 2 << QStringLiteral("未知选项：--fast");
        QTest::newRow("two files") << QStringList{"other.cloudv22"} << 2 << QStringLiteral("参数太多");
    }

    // A refusal prints nothing on stdout: no half download reaches a pipe.
    void refusals()
    {
        QFETCH(QStringList, extraArgs);
        QFETCH(int, code);
        QFETCH(QString, message);
        Project p = sampleProject(0);
        p.settings.protocol = 4;
        const CliRun r(QStringList{"commands", write(p, QStringLiteral("bad.cloudv22"))} + extraArgs);
        QCOMPARE(r.code, code);
        QCOMPARE(r.out, QByteArray());
        QVERIFY2(r.reason().contains(message), r.err.constData());
    }

    // The same protocol 4 that is refused on the serial connection passes here, because nothing in
    // the relay plan is built from the protocol.
    void relayIgnoresProtocol()
    {
        Project p = sampleProject(0);
        p.settings.protocol = 4;
        const CliRun r({"commands", write(p, QStringLiteral("relay.cloudv22")), "--connection", "relay"});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, clear + serialLine + heartime + variables);
    }

    void badBindName()
    {
        Project p = sampleProject(3);
        // Slots count from 0 and the message from 1, so slot 1 is reported as 第2个. Only the bind
        // name changes, which is why the message can still call the variable "Run".
        QVERIFY(p.table.slot(1).setTextBytes(VariableRecord::Text::BindName, "R,1"));
        const CliRun r({"commands", write(p, QStringLiteral("bind.cloudv22")), "--progress"});
        QCOMPARE(r.code, 1);
        QCOMPARE(r.out, QByteArray());
        QVERIFY2(QString::fromUtf8(r.err).contains(QStringLiteral("第2个变量“Run”的“对接名称”含有逗号")),
                 r.err.constData());
    }

    // The exact exit code is left open; what counts is failure, an empty stdout and the file's
    // name in the message.
    void missingFile()
    {
        const CliRun r({"commands", m_dir.filePath(QStringLiteral("none.cloudv22"))});
        QVERIFY(r.code != 0);
        QCOMPARE(r.out, QByteArray());
        QVERIFY(r.err.contains("none.cloudv22"));
    }

    void noFile()
    {
        const CliRun r({"commands"});
        QCOMPARE(r.code, 2);
        QCOMPARE(r.reason(), QStringLiteral("dtuconf-cli: 缺少参数：FILE"));
        // The full synopsis is passed here, not just the command name, so the placing of the
        // options before FILE is checked too.
        QVERIFY(r.usageFollows("commands [选项] FILE"));
    }

    void listedInHelp()
    {
        QVERIFY(CliRun({"help"}).out.contains("commands [选项] FILE"));
        QVERIFY(CliRun({"help", "commands"}).out.contains("--connection <serial|relay>"));
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestCommandsCommand)
#include "tst_CommandsCommand.moc"
