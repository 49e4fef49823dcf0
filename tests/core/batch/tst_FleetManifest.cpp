// SPDX-License-Identifier: MIT
#include "DownloadFixtures.h"
#include "GbkBytes.h"
#include "PortAliases.h"
#include "TestMain.h"

#include "batch/FleetManifest.h"
#include "project/ProjectFile.h"
#include "project/ProjectJson.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Writes small CSV manifests into a temporary folder and reads them back with readFleetManifest,
// checking the units, notes and problems that come out. initTestCase first lays down the project
// files, port names and environment variables that the rows refer to, so a change there can alter
// the result of many rows. The tests share one manifest file, which read() overwrites on each
// call, and the relative project paths are found from that folder. sampleProject gives each
// project three variables, which the expected command counts rely on.
Project sampleProject(int protocol)
{
    Project project;
    project.settings = DownloadFixtures::settings(protocol);
    DownloadFixtures::fillTable(project.table, 3);
    return project;
}

} // namespace

// A fleet manifest is read and checked as a whole before anything is sent: every refusal names its row and
// column, and one refused row leaves no unit to run.
class TestFleetManifest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir(m_dir.path()).mkpath("projects"));
        QString error;
        QVERIFY2(writeProjectJson(path("projects/mqtt.json"), sampleProject(CommSettings::ProtocolMqtt), &error),
                 qPrintable(error));
        QVERIFY(
            writeProjectFile(path("projects/zty.cloudv22"), sampleProject(CommSettings::ProtocolScadaCloud), &error));
        Project faulty = sampleProject(CommSettings::ProtocolMqtt);
        // Slots count from 0, so this gives the second variable the name the first already has.
        // The file still writes without error: the repeat is left for the content check to find.
        QVERIFY(faulty.table.slot(1).setTextBytes(VariableRecord::Text::BindName, "V0")); // 对接名称 twice
        QVERIFY(writeProjectJson(path("projects/repeat.json"), faulty, &error));
        // An ordinary file plays the serial port of row s1.
        QFile serial(path("ttyS9"));
        QVERIFY(serial.open(QIODevice::WriteOnly));
        m_portAliases = portAliases(m_dir.path());
        // portAliases returns an empty list on failure, and refused_data takes elements 0 and 1
        // without checking.
        QCOMPARE(m_portAliases.size(), 2);
        qputenv("DTUCONF_TEST_PASSWORD", "C0FFEE");
        qputenv("DTUCONF_TEST_MQTT", "mq-secret");
        // Cleared on purpose, so that a value inherited from the shell cannot make the rows that
        // expect an unset variable pass as valid.
        qunsetenv("DTUCONF_TEST_UNSET");
        // The relay for rows that leave the relay cell empty, including the good row of
        // refused_data.
        qputenv("DTUCONF_RELAY", "relay.example.net:9000");
    }

    // Every form a spreadsheet program or a script writes is read alike.
    void accepted()
    {
        // Covers a UTF-8 byte order mark, CRLF line ends, a blank row and a trailing comma that
        // gives the header a ninth, nameless column. The rows end in a comma too, so that they
        // also have nine cells.
        const QByteArray csv = "\xEF\xBB\xBF"
                               "unit,project,port,relay,id,password,mqtt.clientId,uploadPeriod,\r\n"
                               "\r\n"
                               "s1,projects/mqtt.json," +
                               path("ttyS9").toUtf8() +
                               ",,,,C-s1,,\r\n"
                               "r1,projects/zty.cloudv22,,127.0.0.1:8585,12345678,env:DTUCONF_TEST_PASSWORD,,30,\r\n"
                               // An ID of an odd number of digits is taken as it is.
                               "r2,projects/mqtt.json,,,ABCDEF0,C0FFEE,,,\r\n";
        FleetManifest manifest;
        QString error;
        QVERIFY2(read(csv, &manifest, &error), qPrintable(error + manifest.problems.join('\n')));
        QCOMPARE(manifest.units.size(), 3);
        const FleetUnit& s1 = manifest.units.at(0);
        // Blank rows make no unit but still count in the numbering: header 1, blank 2, s1 3.
        // Messages therefore name the row a spreadsheet shows.
        QCOMPARE(s1.row, 3);
        QCOMPARE(s1.connection, ConnectionKind::Serial);
        // The relative path in the cell is resolved against the manifest's folder.
        QCOMPARE(s1.projectPath, path("projects/mqtt.json"));
        QCOMPARE(s1.project.settings.mqtt.textBytes(Mqtt::ClientId), QByteArray("C-s1"));
        // Five commands for the settings and one for each of the three variables.
        QCOMPARE(s1.plan.commands.size(), 5 + 3);
        // The cell's value must reach the command that is sent, not only the settings.
        QVERIFY(s1.plan.commands.at(2).text.contains("C-s1"));
        const FleetUnit& r1 = manifest.units.at(1);
        QCOMPARE(r1.connection, ConnectionKind::Relay);
        QCOMPARE(r1.address(), QStringLiteral("127.0.0.1:8585"));
        // The env: cell is already replaced by the variable's value when the read returns.
        QCOMPARE(r1.password, QStringLiteral("C0FFEE"));
        QCOMPARE(r1.project.settings.uploadPeriod, quint16(30));
        QCOMPARE(r1.plan.commands.size(), 3 + 3); // the relay connection leaves out the channel and device ID
        // K9 stands nowhere in the manifest, so secrets() has to gather it from the project as
        // well as the password from the row.
        QVERIFY(r1.secrets().contains("C0FFEE") && r1.secrets().contains("K9"));
        // No relay given: the environment's.
        QCOMPARE(manifest.units.at(2).address(), QStringLiteral("relay.example.net:9000"));
        QCOMPARE(manifest.units.at(2).id, QStringLiteral("ABCDEF0"));
        QVERIFY(manifest.notes.isEmpty());
    }

    // What a Chinese spreadsheet program saves as "CSV": code page 936.
    void codePage936()
    {
        // There is no byte order mark here, so the reader has to tell the encoding from the bytes
        // themselves.
        const QByteArray csv = GbkBytes(QStringLiteral("unit,project,id,password,mqtt.publishTopic\r\n"
                                                       "一号机,projects/mqtt.json,12345678,C0FFEE,上报\r\n"));
        FleetManifest manifest;
        QString error;
        QVERIFY2(read(csv, &manifest, &error), qPrintable(error + manifest.problems.join('\n')));
        QCOMPARE(manifest.units.at(0).name, QStringLiteral("一号机"));
        // The name is kept as text, while the setting holds the code page 936 bytes.
        QCOMPARE(manifest.units.at(0).project.settings.mqtt.textBytes(Mqtt::PublishTopic), GbkBytes("上报"));
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QStringList>("problems");
        const QByteArray head = "unit,project,port,id,password,relay,mqtt.clientId,uploadPeriod\r\n";
        // This valid row comes first, as row 2, so a line added through row() is row 3. It also
        // shows that a good row gives no unit when another is refused, and it is the partner for
        // the rows that repeat a name or an ID.
        const QByteArray good = "ok,projects/mqtt.json,,12345678,C0FFEE,,,\r\n";
        // The problems are fragments to look for in the messages, not whole messages.
        auto row = [&](const char* name, const QByteArray& line, const QStringList& problems) {
            QTest::newRow(name) << head + good + line << problems;
        };
        QTest::newRow("empty file") << QByteArray("\r\n") << QStringList{"清单是空的"};
        QTest::newRow("no units") << head << QStringList{"清单中没有设备"};
        QTest::newRow("unknown column") << QByteArray("unit,project,port,colour\r\nu,projects/mqtt.json,/dev/x,red\r\n")
                                        << QStringList{"第1行 第4列（colour）：未知的列"};
        QTest::newRow("no unit column") << QByteArray("project,port\r\nprojects/mqtt.json,/dev/x\r\n")
                                        << QStringList{"第1行：缺少unit列"};
        // Port repeats port, so column names are compared without regard to case.
        QTest::newRow("repeated column") << QByteArray("unit,project,port,Port\r\nu,projects/mqtt.json,/dev/x,\r\n")
                                         << QStringList{"第1行 第4列（Port）：列名重复"};
        row("no name", ",projects/mqtt.json,/dev/x,,,,,\r\n", {"第3行 第1列（unit）：设备名称为空"});
        // The name also serves as a record file's name, so ../x would place that file outside its
        // folder.
        row("a name that leaves the folder", "../x,projects/mqtt.json,/dev/x,,,,,\r\n",
            {"第3行 第1列（unit）：设备名称也用作记录文件名"});
        // OK counts as ok: on a file system that ignores case, both would be the same record file.
        row("a name twice, in another case", "OK,projects/mqtt.json,/dev/x,,,,,\r\n",
            {"第3行 第1列（unit）：与第2行的设备名称重复"});
        row("a project that is not there", "u,projects/none.json,/dev/x,,,,,\r\n",
            {"第3行 第2列（project）：无法打开文件"});
        // m.csv is the manifest itself, which read() has just written. The file exists, so it is
        // refused for what it is, not for being absent.
        row("not a project", "u,m.csv,/dev/x,,,,,\r\n", {"第3行 第2列（project）：“m.csv”不是工程文件"});
        row("both connections", "u,projects/mqtt.json,/dev/x,87654321,C0FFEE,,,\r\n",
            {"第3行 第3列（port）：同一台设备只能经串口"});
        // DTUCONF_RELAY is set, but a relay address without an ID does not make a connection.
        row("no connection", "u,projects/mqtt.json,,,,,,\r\n", {"第3行 第3列（port）：没有给出串口"});
        // Written out without row(), because both rows need a port: a becomes row 2 and b row 3.
        // The names differ as text, so comparing the cells alone would not find the repeat.
        QTest::newRow("one port under two names")
            << head + "a,projects/mqtt.json," + m_portAliases.at(0).toUtf8() + ",,,,,\r\nb,projects/mqtt.json," +
                   m_portAliases.at(1).toUtf8() + ",,,,,\r\n"
            << QStringList{"第3行 第3列（port）：与第2行是同一个串口"};
        // Both relay cells are empty, so the two rows share the environment's relay as well as the
        // ID 12345678.
        row("one unit twice behind the relay", "u,projects/mqtt.json,,12345678,C0FFEE,,,\r\n",
            {"第3行 第4列（id）：与第2行是同一台设备"});
        // A port number ends at 65535.
        row("a relay port out of range", "u,projects/mqtt.json,,87654321,C0FFEE,h:99999,,\r\n",
            {"第3行 第6列（relay）：中继服务器端口无效"});
        row("an ID that is not hex", "u,projects/mqtt.json,,8765432Z,C0FFEE,,,\r\n",
            {"第3行 第4列（id）：远程ID号只能含十六进制数字"});
        row("a password that is not hex", "u,projects/mqtt.json,,87654321,C0FFEZ,,,\r\n",
            {"第3行 第5列（password）：远程密码只能含十六进制数字"});
        row("a password from a variable that is not set",
            "u,projects/mqtt.json,,87654321,env:DTUCONF_TEST_UNSET,,,\r\n",
            {"第3行 第5列（password）：环境变量DTUCONF_TEST_UNSET未设置或为空"});
        row("a value the JSON form refuses", "u,projects/mqtt.json,,87654321,C0FFEE,,,abc\r\n",
            {"第3行 第8列（uploadPeriod）：应为0到65535之间的整数"});
        // The quotes keep a,b as one cell, so the row still has eight and the comma reaches the
        // setting's own check. Both fragments belong to one message.
        row("a value a download refuses", "u,projects/mqtt.json,/dev/x,,,,\"a,b\",\r\n",
            {"第3行 第7列（mqtt.clientId）：", "逗号"});
        row("a project the content check finds faults in", "u,projects/repeat.json,/dev/x,,,,,\r\n",
            {"第3行 第2列（project）：下载前检查发现问题", "重复"});
        // Index 1 is the second variable, so V0 repeats the first one's name. The project file
        // alone is valid; the fault appears only once the cell has been applied, so the content
        // check must run after that.
        QTest::newRow("a value the content check finds faults in")
            << QByteArray("unit,project,port,variables[1].bindName\r\nu,projects/mqtt.json,/dev/x,V0\r\n")
            << QStringList{"第2行 第4列（variables[1].bindName）：下载前检查发现问题"};
        QTest::newRow("a secret from a variable that is not set")
            << QByteArray("unit,project,port,mqtt.password\r\nu,projects/mqtt.json,/dev/x,env:DTUCONF_TEST_UNSET\r\n")
            << QStringList{"第2行 第4列（mqtt.password）：环境变量DTUCONF_TEST_UNSET未设置或为空"};
        // A cell too many or too few would shift a value into another setting: the row is refused, not read.
        row("a cell more than the header", "g1,projects/mqtt.json,,10000100,A100,,client,1,60\r\n",
            {"第3行有9个单元格，列名行有8个"});
        row("a cell fewer than the header", "g1,projects/mqtt.json,,10000100,A100,,client\r\n",
            {"第3行有7个单元格，列名行有8个"});
        // A value is sent as given or refused, never raised, lowered or cut to fit.
        row("an upload period that would be raised", "u,projects/mqtt.json,,87654321,C0FFEE,,,1\r\n",
            {"第3行 第8列（uploadPeriod）：须在8到3000之间：1会被改成8发送。"});
        row("an upload period that would be lowered", "u,projects/mqtt.json,,87654321,C0FFEE,,,3001\r\n",
            {"第3行 第8列（uploadPeriod）：须在8到3000之间：3001会被改成3000发送。"});
        QTest::newRow("a line code without a setting, sent as the default")
            << QByteArray("unit,project,port,serialCode\r\nu,projects/mqtt.json,/dev/x,65535\r\n")
            << QStringList{"第2行 第4列（serialCode）：串口参数中"};
        // Row 3 has two faults and row 4 one. All three must be reported, so checking goes on
        // after the first fault, both within a row and across rows.
        QTest::newRow("every fault at once")
            << head + good + "u,projects/none.json,,8765432Z,C0FFEE,,,\r\nv,projects/mqtt.json,/dev/y,,,,,-1\r\n"
            << QStringList{"第3行 第2列（project）", "第3行 第4列（id）", "第4行 第8列（uploadPeriod）"};
    }

    void refused()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QStringList, problems);
        FleetManifest manifest;
        QString error;
        QVERIFY(!read(csv, &manifest, &error));
        QVERIFY2(error.contains(QStringLiteral("没有向任何设备发送")), qPrintable(error));
        // Empty even where the first row was valid, so a caller cannot run part of a refused
        // manifest.
        QVERIFY(manifest.units.isEmpty());
        const QString all = manifest.problems.join('\n');
        for (const QString& problem : problems)
            QVERIFY2(all.contains(problem), qPrintable(all));
        // Two fragments may describe one line; never a line more than the faults named.
        QVERIFY2(manifest.problems.size() <= problems.size(), qPrintable(all));
    }

    // At most 1000 units, exactly as the help says; blank rows between them do not count.
    void unitLimit_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("1000 units") << 1000 << true;
        QTest::newRow("1001 units") << 1001 << false;
    }

    void unitLimit()
    {
        QFETCH(int, units);
        QFETCH(bool, accepted);
        QByteArray csv = "unit,project,relay,id,password\r\n";
        for (int i = 1; i <= units; ++i) {
            // IDs must differ behind one relay, so each is 0x10000000 + i in hex: unit 1 gets
            // 10000001 and unit 1000 gets 100003e8, eight digits throughout.
            csv += "u" + QByteArray::number(i) + ",projects/mqtt.json,127.0.0.1," +
                   QByteArray::number(0x10000000 + i, 16) + ",C0FFEE\r\n";
            // With 1000 units this adds ten blank rows, so a limit that counted rows instead of
            // units would refuse the accepted case.
            if (i % 100 == 0)
                csv += "\r\n";
        }
        FleetManifest manifest;
        QString error;
        QCOMPARE(read(csv, &manifest, &error), accepted);
        if (accepted) {
            QCOMPARE(manifest.units.size(), units);
            return;
        }
        // Going over the limit gives a single message, which names the first unit too many.
        QCOMPARE(manifest.problems.size(), 1);
        QVERIFY2(manifest.problems.first().contains(QStringLiteral("清单最多1000台设备，这是第1001台")),
                 qPrintable(manifest.problems.first()));
    }

    // A setting that only the cloud channel and device-ID commands carry is named on a relay row, whose connection
    // does not send them; on a serial row it goes out.
    void relayRowNamesWhatItDoesNotSend()
    {
        FleetManifest manifest;
        QString error;
        // The port /dev/x is not created by the test: reading the manifest does not need the port
        // to exist.
        QVERIFY2(read("unit,project,port,id,password,mqtt.clientId,uploadPeriod\r\n"
                      "s,projects/mqtt.json,/dev/x,,,C-s,30\r\n"
                      "r,projects/mqtt.json,,12345678,C0FFEE,C-r,30\r\n"
                      "plain,projects/mqtt.json,,87654321,C0FFEE,,30\r\n",
                      &manifest, &error),
                 qPrintable(error + manifest.problems.join('\n')));
        QCOMPARE(manifest.units.size(), 3);
        QCOMPARE(manifest.units.at(0).notes, QStringList());
        // One note for two overridden settings: uploadPeriod is sent over the relay too, so only
        // mqtt.clientId is named.
        QCOMPARE(manifest.units.at(1).notes.size(), 1);
        QVERIFY2(manifest.units.at(1).notes.first().startsWith(
                     QStringLiteral("mqtt.clientId：经中继服务器下载不发送云平台通道命令和设备ID命令")),
                 qPrintable(manifest.units.at(1).notes.first()));
        // This relay row leaves the client ID cell empty. The project's own value is not sent
        // either, but only a value given in the manifest is worth a note.
        QCOMPARE(manifest.units.at(2).notes, QStringList());
    }

    // --force lets the content check's findings through, and they are told.
    void forced()
    {
        FleetManifest manifest;
        QString error;
        // The last argument is force. Without it, the same project is refused in refused_data.
        QVERIFY(read("unit,project,port\r\nu,projects/repeat.json,/dev/x\r\n", &manifest, &error, true));
        QCOMPARE(manifest.units.size(), 1);
        QCOMPARE(manifest.notes.size(), 1);
        QVERIFY2(manifest.notes.first().startsWith(QStringLiteral("第2行（u）：")), qPrintable(manifest.notes.first()));
    }

    // An env: cell reads the environment: the secret itself never stands in the manifest.
    void secretFromEnvironment()
    {
        FleetManifest manifest;
        QString error;
        QVERIFY(read("unit,project,port,mqtt.password\r\nu,projects/mqtt.json,/dev/x,env:DTUCONF_TEST_MQTT\r\n",
                     &manifest, &error));
        // The setting holds the variable's value, not the env: text.
        QCOMPARE(manifest.units.at(0).project.settings.mqtt.textBytes(Mqtt::Password), QByteArray("mq-secret"));
        QVERIFY(manifest.units.at(0).secrets().contains("mq-secret"));
    }

    void unreadable()
    {
        FleetManifest manifest;
        QString error;
        // Called directly, since read() would first write a file.
        QVERIFY(!readFleetManifest(path("missing.csv"), false, &manifest, &error));
        QVERIFY(error.contains("missing.csv"));
        // The quote is never closed, so the text fails as CSV before any column is looked at.
        QVERIFY(!read("unit,\"project\r\n", &manifest, &error));
        QVERIFY2(error.contains(QStringLiteral("无法读取清单")), qPrintable(error));
    }

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // If the file cannot be written, this returns false with no error text, so a test that expects
    // a refusal still fails on its message check.
    bool read(const QByteArray& csv, FleetManifest* manifest, QString* error, bool force = false)
    {
        QFile file(path("m.csv"));
        if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size())
            return false;
        // Closing flushes the buffered bytes; the reader opens the file by name and might
        // otherwise find it incomplete.
        file.close();
        return readFleetManifest(path("m.csv"), force, manifest, error);
    }

    // Removes the folder and everything in it when the test object is destroyed.
    QTemporaryDir m_dir;
    QStringList m_portAliases; // one port, written two ways
};

DTUCONF_TEST_GUILESS_MAIN(TestFleetManifest)
#include "tst_FleetManifest.moc"
