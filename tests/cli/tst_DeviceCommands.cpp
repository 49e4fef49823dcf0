// SPDX-License-Identifier: MIT
#include "CliRun.h"
#include "DtusimProcess.h"
#include "Pty.h"
#include "RelayCredentials.h"
#include "TestMain.h"

#include "cli/CliCommands.h"
#include "cli/CliLink.h"

#include <QSerialPort>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

namespace {

using RelayCredentials::Id;
using RelayCredentials::Password;

} // namespace

// The device commands of dtuconf-cli, run in-process against dtusim on both connections.
class TestDeviceCommands : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this slot once, before the first test. CliRun runs the commands inside this
    // process, so the timing set here applies to each run below.
    void initTestCase() { CliLink::setTiming({40, 300, 80, 600}); }

    // Qt Test pairs this with serviceCommands() by the _data suffix and runs that function once
    // per row. Out and err are the complete text of the two streams, and received is the exact
    // byte sequence the simulated unit logged, so a repeated or additional command fails the row.
    void serviceCommands_data()
    {
        QTest::addColumn<QString>("connection");
        QTest::addColumn<QStringList>("faults");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::addColumn<QByteArray>("received");

        // Five rows per connection, ten in all, which must give the same text and bytes on both.
        // The ignored enter-config follows the loop because its error text depends on the
        // connection.
        for (const QString& connection : {QStringLiteral("serial"), QStringLiteral("relay")}) {
            const QByteArray tag = connection.toLatin1() + ": ";
            QTest::newRow(tag + "enter-config")
                << connection << QStringList() << "enter-config" << 0 << "成功进入配置模式！\n"
                << "" << QByteArray("+++++\n");
            // The answer reaches stdout with its own CR LF framing and no line added by the tool;
            // the Chinese text must come out readable.
            QTest::newRow(tag + "info decodes code page 936")
                << connection << QStringList() << "info" << 0
                << "\r\n+MINFO: 型号：4G DTU，固件：V2.2.0，IMEI：861234567890123\r\n\r\nOK\r\n"
                << "" << QByteArray("AT+MINFO\r\n");
            // The raw answer comes first, then one line worked out from it. The first +CSQ number
            // gives the level as -113 + 2 * 24 = -65 dBm.
            QTest::newRow(tag + "signal, read after the answer")
                << connection << QStringList() << "signal" << 0 << "\r\n+CSQ: 24,99\r\n\r\nOK\r\n信号：-65 dBm，优\n"
                << "" << QByteArray("AT+CSQ?\r\n");
            // Silence after a reboot counts as success: exit code 0, nothing on either stream, and
            // the command sent once.
            QTest::newRow(tag + "reboot of a silent unit")
                << connection << QStringList{"--silent"} << "reboot" << 0 << ""
                << "" << QByteArray("AT+REBOOT\r\n");
            // Unlike the reboot, a query needs its answer, so silence gives exit code 1. The query
            // is still sent only once, whereas an ignored enter-config is sent three times.
            QTest::newRow(tag + "signal of a silent unit")
                << connection << QStringList{"--silent"} << "signal" << 1 << ""
                << "dtuconf-cli: 设备无应答\n"
                << QByteArray("AT+CSQ?\r\n");
        }
        // A unit that never acknowledges gets the sequence three times before the command gives
        // up. On the serial line the message suggests that the unit may be in configuration mode
        // already; over the relay it points to the ID and password.
        QTest::newRow("serial: enter-config ignored")
            << "serial" << QStringList{"--silent"} << "enter-config" << 1 << ""
            << "dtuconf-cli: 进入配置模式失败！可能设备已经进入配置模式，或重启设备再试！\n"
            << QByteArray("+++++\n").repeated(3);
        QTest::newRow("relay: enter-config ignored")
            << "relay" << QStringList{"--silent"} << "enter-config" << 1 << ""
            << "dtuconf-cli: 进入配置模式失败！请检查远程ID及远程密码是否正确！\n"
            << QByteArray("+++++\n").repeated(3);
    }

    // QTEST compares a value with the current row's column of the given name and returns on a
    // mismatch. Stderr is compared first, so a command that failed unexpectedly is reported by its
    // message before its exit code.
    void serviceCommands()
    {
        QFETCH(QString, connection);
        QFETCH(QStringList, faults);
        QFETCH(QString, command);
        DtusimProcess sim;
        QStringList args{command};
        // The simulator has to be running before cliConnection() is asked for the options that
        // lead to it, and sim has to outlive the run.
        QVERIFY(sim.startConnection(connection == QLatin1String("relay"), faults, Id, Password));
        args << sim.cliConnection();
        const CliRun run(args);
        QTEST(run.errText(), "err");
        QTEST(run.outText(), "out");
        QTEST(run.code, "code");
        QTEST(sim.logged(), "received");
    }

    // Secrets are masked where they stand, never by their bytes: with the relay password 1234, an answer holding
    // 1234 and 12345678 in other fields reads exactly as sent on stdout, with -v and in --log. An ID of an odd
    // number of digits logs in (dtusim takes only the exact packet), and -v says the login's last digit is cut.
    void answerAsSent_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("8-digit ID") << Id;
        QTest::newRow("7-digit ID") << "1234567";
    }

    void answerAsSent()
    {
        QFETCH(QString, id);
        // The password 1234 stands alone at the end and also inside the IMEI, the ICCID and the
        // ID, so masking by content would damage each of these fields.
        const QString info = QStringLiteral("IMEI:861234567890123,ICCID:89860012345678901234,ID:12345678,1234");
        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("unit.log"));
        DtusimProcess sim;
        // The simulator gets the row's ID and the short password in place of the shared
        // credentials; the client's options are then taken from the same object, so that both ends
        // agree.
        QVERIFY(sim.startConnection(true, {"--info", info}, id, QStringLiteral("1234")));
        const CliRun run(QStringList{"info", "-v", "--log", log} + sim.cliConnection());
        QCOMPARE(run.code, 0);
        QCOMPARE(run.outText(), QStringLiteral("\r\n+MINFO: ") + info + QStringLiteral("\r\n\r\nOK\r\n"));
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString logged = QString::fromUtf8(file.readAll());
        // The -v output and the log file are separate copies of the transcript, so each goes
        // through the same two checks.
        for (const QString& transcript : {run.errText(), logged}) {
            QVERIFY2(transcript.contains(QStringLiteral("+MINFO: ") + info), qPrintable(transcript));
            // The notice about the last digit is expected for an ID of even length only: 8 % 2 is
            // 0, so the first row must contain it, while 7 % 2 is 1, so the second must not.
            QCOMPARE(transcript.contains(QStringLiteral("最后一位不发送")), id.size() % 2 == 0);
        }
    }

    // A relay that closes the connection right after the login did not take the ID or the password.
    void relayDropsTheLogin_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QStringList>("faults");
        // Two commands by two causes give four rows. In one the client sends a password the relay
        // does not hold; in the other the credentials match and the fault option makes the relay
        // hang up. Both must end in the same message.
        for (const char* command : {"info", "enter-config"}) {
            QTest::addRow("%s, wrong password", command) << command << "9999" << QStringList();
            QTest::addRow("%s, hangs up on the login", command)
                << command << Password << QStringList{"--hangup-on-login"};
        }
    }

    void relayDropsTheLogin()
    {
        QFETCH(QString, command);
        QFETCH(QString, password);
        QFETCH(QStringList, faults);
        DtusimProcess sim;
        QVERIFY(sim.startConnection(true, faults, Id, Password));
        // The options are written out here because the client's password may differ from the one
        // the simulator was started with.
        const CliRun run({command, "--relay", QStringLiteral("127.0.0.1:%1").arg(sim.relayPort()), "--id", Id,
                          "--password", password});
        QCOMPARE(run.code, 1);
        QCOMPARE(run.errText(), QStringLiteral("dtuconf-cli: 中继服务器断开了连接：请检查远程ID和远程密码。\n"));
        QCOMPARE(run.outText(), QString());
    }

    // The environment belongs to this process, and the commands run in it too, so qputenv()
    // reaches them directly. Neither run passes --relay, and the second leaves out --password as
    // well.
    void relayAddressFromTheEnvironment()
    {
        DtusimProcess sim;
        QVERIFY(sim.start({"--relay", "--port", "0", "--id", Id, "--password", Password}));
        // The simulator was started with port 0, so the real port is known only from relayPort()
        // once it is running.
        qputenv("DTUCONF_RELAY", QStringLiteral("127.0.0.1:%1").arg(sim.relayPort()).toLatin1());
        const CliRun run({"enter-config", "--id", Id, "--password", Password});
        QCOMPARE(run.code, 0);
        // The password may come from the environment instead of the command line.
        qputenv("DTUCONF_RELAY_PASSWORD", Password.toLatin1());
        const CliRun fromEnvironment({"signal", "--id", Id});
        qunsetenv("DTUCONF_RELAY_PASSWORD");
        qunsetenv("DTUCONF_RELAY");
        QCOMPARE(fromEnvironment.code, 0);
        // One simulator serves both runs, so its log holds the bytes of the first followed by
        // those of the second.
        QCOMPARE(sim.logged(), QByteArray("+++++\nAT+CSQ?\r\n"));
    }

    // The password never reaches the console, whatever goes wrong.
    void refusals_data()
    {
        // Code 2 stands for a command line that is refused as it is written, code 1 for a port or
        // file that could not be opened. C0FFEE marks the secret in the rows that carry one.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("errContains");
        QTest::newRow("no connection") << QStringList{"info"} << 2 << "--port";
        QTest::newRow("both connections")
            << QStringList{"info", "--port", "/dev/null", "--id", Id, "--password", "C0FFEE"} << 2 << "--port";
        QTest::newRow("relay without password") << QStringList{"info", "--id", Id} << 2 << "必须输入远程ID号和远程密码";
        QTest::newRow("missing port") << QStringList{"signal", "--port", "/dev/dtuconf-none"} << 1
                                      << "/dev/dtuconf-none";
        QTest::newRow("missing line file")
            << QStringList{"info", "--port", "/dev/null", "--line-from", "/nonexistent.cloudv22"} << 1 << "nonexistent";
        // 190 characters of ID and 10 of password make 200, above the 197 the two may have
        // together.
        QTest::newRow("login too long") << QStringList{"info",      "--relay",         "127.0.0.1",
                                                       "--id",      QString(190, '1'), "--password",
                                                       "C0FFEE0123"}
                                        << 2 << "太长";
        // The extra word is not repeated: it may be a password typed in the wrong place.
        QTest::newRow("extra argument") << QStringList{"reboot", "--port", "/dev/null", "C0FFEE"} << 2 << "参数太多";
    }

    // The marker is looked for on both streams, because a password echoed to stdout would be
    // exposed as much as one in an error message.
    void refusals()
    {
        QFETCH(QStringList, args);
        const CliRun run(args);
        QTEST(run.code, "code");
        QFETCH(QString, errContains);
        QVERIFY2(run.errText().contains(errContains), qPrintable(run.errText()));
        QVERIFY(!run.errText().contains("C0FFEE") && !run.outText().contains("C0FFEE"));
    }

    // An ID or password the relay login cannot carry is refused before a connection is tried, whichever
    // command it came with; the password's characters never appear.
    void relayCredentialsRefused_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("reason");
        // The message quotes the offending character of an ID. The one for a password gives only
        // its position, since the character is part of the secret.
        const QString notHexId = QStringLiteral("远程ID号只能含十六进制数字（0-9、A-F）：第1个字符“z”不是。");
        for (const char* command : {"info", "download"}) {
            const QByteArray tag = QByteArray(command) + ": ";
            QTest::newRow(tag + "ID not hex") << command << "zz"
                                              << "C0FFEE" << notHexId;
            QTest::newRow(tag + "password not hex")
                << command << Id << "pass!C0FFEE"
                << QStringLiteral("远程密码只能含十六进制数字（0-9、A-F）：第1个字符不是。");
            QTest::newRow(tag + "too long") << command << QString(190, '1') << "C0FFEE0123"
                                            << QStringLiteral("远程ID号和远程密码太长：两者合计不能超过 197 个字符！");
            // An empty value given on the command line is answered like a missing one, with the
            // same message for the ID and for the password.
            QTest::newRow(tag + "empty ID")
                << command << ""
                << "C0FFEE"
                << QStringLiteral(
                       "必须输入远程ID号和远程密码！（--id 和 --password，或环境变量 DTUCONF_RELAY_PASSWORD）");
            QTest::newRow(tag + "empty password")
                << command << Id << ""
                << QStringLiteral(
                       "必须输入远程ID号和远程密码！（--id 和 --password，或环境变量 DTUCONF_RELAY_PASSWORD）");
        }
    }

    // A real server listens at the address, so a command that skipped the check would find
    // something to connect to. Comparing the whole of stderr also shows that nothing but the
    // reason is printed.
    void relayCredentialsRefused()
    {
        QFETCH(QString, command);
        QFETCH(QString, id);
        QFETCH(QString, password);
        QFETCH(QString, reason);
        QTcpServer relay;
        QVERIFY(relay.listen(QHostAddress::LocalHost, 0));
        QStringList args{command};
        // The check comes first: the project is never read.
        if (command == QLatin1String("download"))
            args << QStringLiteral("never-read.json");
        args << "--relay" << QStringLiteral("127.0.0.1:%1").arg(relay.serverPort()) << "--id" << id << "--password"
             << password;
        const CliRun run(args);
        QCOMPARE(run.code, 2);
        QCOMPARE(run.errText(), QStringLiteral("dtuconf-cli: ") + reason + QLatin1Char('\n'));
        QVERIFY(run.out.isEmpty());
        QVERIFY(!relay.waitForNewConnection(200));
    }

    // A port another program holds open is named as such, not in the port layer's words.
    void portHeldByAnotherProgram()
    {
        // The port is opened before the command runs, and holder keeps it open until the function
        // ends, so the command meets a port already in use.
        Pty pty;
        QVERIFY(pty.isOpen());
        QSerialPort holder(pty.path());
        QVERIFY2(holder.open(QIODevice::ReadWrite), qPrintable(holder.errorString()));
        const CliRun run({"enter-config", "--port", pty.path()});
        QCOMPARE(run.code, 1);
        QCOMPARE(run.errText(), QStringLiteral("dtuconf-cli: 串口被占用：%1\n").arg(pty.path()));
        QVERIFY(run.out.isEmpty());
        char buffer[16];
        // A read of -1 means there was nothing to take from the other end; a single byte written
        // to the port would give a positive count.
        QCOMPARE(::read(pty.master(), buffer, sizeof buffer), ssize_t(-1)); // nothing was sent
    }

    // Listening on port 0 yields a free port number, and closing the server leaves nobody on it.
    // The address is composed before close(), because a closed server reports port 0.
    void unreachableRelay()
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const QString address = QStringLiteral("127.0.0.1:%1").arg(probe.serverPort());
        probe.close();
        const CliRun run({"enter-config", "--relay", address, "--id", Id, "--password", "C0FFEE"});
        QCOMPARE(run.code, 1);
        QVERIFY2(run.errText().contains(address), qPrintable(run.errText()));
        QVERIFY(!run.errText().contains("C0FFEE"));
    }

    // The list itself depends on the machine, so only the exit code and an empty stderr are
    // checked.
    void ports()
    {
        const CliRun run({"ports"});
        QCOMPARE(run.code, 0);
        QVERIFY(run.errText().isEmpty());
    }
};

// The class is defined in this source file, so its meta-object code comes from the .moc included
// below; Qt Test finds the private slots through it.
DTUCONF_TEST_GUILESS_MAIN(TestDeviceCommands)
#include "tst_DeviceCommands.moc"
