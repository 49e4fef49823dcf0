// SPDX-License-Identifier: MIT
#include "CliRun.h"
#include "DtusimProcess.h"
#include "PlcProjects.h"
#include "PymodbusServer.h"
#include "TestMain.h"

#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Both sides against independent Modbus implementations from Debian: mbpoll (a master) reads dtusim's PLC, and
// dtuconf-cli reads a pymodbus RTU server.
class TestPlcPeers : public QObject
{
    Q_OBJECT
private slots:
    void mbpollReadsTheSimulatedPlc_data()
    {
        QTest::addColumn<QStringList>("mbpoll");
        QTest::addColumn<QString>("values"); // what mbpoll prints, "[ref]: value" lines joined by ";"
        // The rule: slot 0 int16 -(100+0), slot 1 float 12.5+1 low word first, slot 2 coil (even slot: 1),
        // slot 3 uint32 3000000003 high word first.
        QTest::newRow("int16") << QStringList{"-t", "4:hex", "-r", "10"} << "[10]: 0xFF9C";
        QTest::newRow("float low word first") << QStringList{"-t", "4:float", "-r", "20"} << "[20]: 13.5";
        QTest::newRow("coil") << QStringList{"-t", "0", "-r", "7", "-a", "2"} << "[7]: 1";
        // mbpoll's 32-bit integer type is signed, so 3000000003 comes out as 3000000003 -
        // 4294967296 = -1294967293. -B makes it take the high word first, as the variable is laid
        // out.
        QTest::newRow("uint32 high word first")
            << QStringList{"-t", "3:int", "-B", "-r", "30", "-c", "1"} << "[30]: -1294967293";
    }

    void mbpollReadsTheSimulatedPlc()
    {
        QFETCH(QStringList, mbpoll);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.json"));
        PlcProject p;
        // The order of the add calls matters: the simulated value follows from the slot number, so
        // moving "f" out of slot 1 would change the 13.5 expected of it.
        p.add("i", 1, 3, 1, 10).add("f", 1, 3, 5, 20, 1).add("c", 2, 0, 0, 7).add("u", 1, 2, 4, 30);
        p.project.settings.serialCode = 0x1014; // 19200 8 EVEN 1
        QVERIFY(p.save(path));
        DtusimProcess sim;
        QVERIFY(sim.start({QStringLiteral("--plc"), QStringLiteral("--project"), path}));
        QProcess poll;
        // -0 counts references from 0, so -r 10 means register 10 itself and not the one before
        // it. -1 polls once and ends, without which mbpoll would go on until the wait times out.
        // Rate and parity must match the serialCode above. Station 1 is added unless the row
        // brings its own -a, as the coil on station 2 does.
        poll.start(QStringLiteral("mbpoll"),
                   QStringList{"-m", "rtu", "-b", "19200", "-P", "even", "-0", "-1", "-q", "-o", "2"} +
                       (mbpoll.contains("-a") ? QStringList{} : QStringList{"-a", "1"}) + mbpoll +
                       QStringList{sim.ptyPath()});
        QVERIFY2(poll.waitForFinished(20000), "mbpoll did not end");
        QCOMPARE(poll.exitCode(), 0);
        const QString out = QString::fromUtf8(poll.readAllStandardOutput());
        QStringList values;
        // Result lines start with the reference in brackets. simplified() folds the blanks mbpoll
        // pads with into single spaces, so the text can be compared exactly.
        for (const QString& line : out.split('\n')) {
            if (line.startsWith('['))
                values << line.simplified();
        }
        QTEST(values.join(';'), "values");
    }

    void readsAPymodbusServer()
    {
        PymodbusServer server;
        QVERIFY(server.start());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.json"));
        PlcProject p;
        p.add("abcd", 1, 3, 5, 100, 0, 1).add("cdab", 1, 3, 5, 102, 1, 1).add("i32", 1, 3, 3, 104);
        // "wrongorder" reads the same registers as "cdab" with the words the other way round: 23.5
        // is 0x41BC0000, which swapped becomes 0x000041BC, about 2.4e-41, and shows as 0 at one
        // decimal.
        p.add("wrongorder", 1, 3, 5, 102, 0, 1).add("ir", 1, 2, 2, 10, 0, 2).add("coil", 1, 0, 0, 5);
        p.add("di", 1, 1, 0, 7).add("missing", 1, 3, 2, 200).add("st2", 2, 3, 2, 0).add("silent", 3, 3, 2, 0);
        QVERIFY(p.save(path));
        const CliRun run({"plc", "read", path, "--port", server.port(), "--json"});
        // Eight of the ten variables are read, yet one exception and one silent station are enough
        // for exit code 1.
        QCOMPARE(run.code, 1);
        const QJsonArray vars = plcJson(run.out).value("variables").toArray();
        QCOMPARE(vars.size(), 10);
        QStringList seen;
        for (const QJsonValue& v : vars) {
            const QJsonObject o = v.toObject();
            seen << QStringLiteral("%1=%2/%3")
                        .arg(o.value("varName").toString(), o.value("status").toString(),
                             o.value("value").isNull() ? QStringLiteral("null")
                                                       : QString::number(o.value("value").toDouble()));
        }
        QCOMPARE(seen,
                 (QStringList{"abcd=ok/23.5", "cdab=ok/23.5", "i32=ok/-100000", "wrongorder=ok/0", "ir=ok/12.34",
                              "coil=ok/1", "di=ok/0", "missing=exception/null", "st2=ok/42", "silent=no-answer/null"}));
        // The indexes follow the order of the add calls: 7 is "missing", 3 "wrongorder", 9
        // "silent". Modbus exception 2 is an illegal data address.
        QCOMPARE(vars.at(7).toObject().value("exception").toInt(), 2);
        QVERIFY(vars.at(3).toObject().value("hint").toString().contains(QStringLiteral("23.5")));
        QVERIFY(vars.at(9).toObject().value("hint").toString().contains(QStringLiteral("站3 无应答")));
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestPlcPeers)
#include "tst_PlcPeers.moc"
