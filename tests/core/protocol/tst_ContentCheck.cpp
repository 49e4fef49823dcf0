// SPDX-License-Identifier: MIT
#include "DownloadFixtures.h"
#include "TestMain.h"

#include "protocol/ContentCheck.h"

#include <QtTest>

namespace {

using DownloadFixtures::record;

// Three sound variables and the MQTT settings of the fixtures: what the check finds clean.
struct Case
{
    // A default only: findings() replaces it with the settings of the row's protocol, while the
    // register tests keep it.
    CommSettings settings = DownloadFixtures::settings(CommSettings::ProtocolMqtt);
    VariableTable table;

    Case()
    {
        // Each variable is filled in the slot from slotForNew and then taken into the table by
        // commitNew, so the two calls belong together. The addresses 0, 1 and 2 hold one 16-bit
        // value each and the names differ, so no two variables clash.
        for (int i = 0; i < 3; ++i) {
            table.slotForNew() = record(3, 1, 1, i, "V" + QByteArray::number(i), 0, 0, "n" + QByteArray::number(i));
            table.commitNew();
        }
    }
};

} // namespace

// Tests checkDownloadContent, which takes the connection kind, the settings and the variable table
// and returns its findings as a list of sentences, empty when there is nothing to report. The
// lists are compared whole, so the wording and the order of the findings are part of what is
// tested. Each test starts from a new Case and spoils only what its row is about.
class TestContentCheck : public QObject
{
    Q_OBJECT

private slots:
    // Findings number the variables from 1, while the lists here count from 0: the empty name at
    // index 1 is reported as variable 2.
    void findings_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("connection");
        QTest::addColumn<QByteArrayList>("bindNames"); // of the three variables
        QTest::addColumn<QByteArrayList>("varNames");
        QTest::addColumn<QByteArray>("host");
        QTest::addColumn<QByteArray>("port");
        QTest::addColumn<QStringList>("findings");
        const QByteArrayList binds{"V0", "V1", "V2"}, names{"n0", "n1", "n2"};
        // The columns are plain int, so the enum values are converted here and turned back into
        // ConnectionKind in findings().
        const int serial = int(ConnectionKind::Serial), relay = int(ConnectionKind::Relay);
        QTest::newRow("clean") << 0 << serial << binds << names << QByteArray("h") << QByteArray("1883")
                               << QStringList();
        QTest::newRow("empty 对接名称") << 0 << serial << QByteArrayList{"V0", "", "V2"} << names << QByteArray("h")
                                        << QByteArray("1883")
                                        << QStringList{QStringLiteral("第2个变量“n1”的对接名称为空。")};
        QTest::newRow("对接名称 used twice")
            << 0 << serial << QByteArrayList{"T", "V1", "T"} << names << QByteArray("h") << QByteArray("1883")
            << QStringList{QStringLiteral("对接名称“T”重复：第1、3个变量。")};
        // A repeated name gives one finding that lists all its users, however many there are.
        // Overlapping registers are reported pair by pair instead.
        QTest::newRow("变量名称 used three times")
            << 0 << serial << binds << QByteArrayList{"x", "x", "x"} << QByteArray("h") << QByteArray("1883")
            << QStringList{QStringLiteral("变量名称“x”重复：第1、2、3个变量。")};
        // A server name of blanks only counts as empty, although the command builder itself sends
        // spaces as they are.
        QTest::newRow("empty MQTT server") << 0 << serial << binds << names << QByteArray("  ") << QByteArray("1883")
                                           << QStringList{QStringLiteral("MQTT协议的“MQTT域名”为空。")};
        QTest::newRow("port not a number")
            << 0 << serial << binds << names << QByteArray("h") << QByteArray("abc")
            << QStringList{QStringLiteral("MQTT协议的“MQTT端口号”（abc）不是1到65535之间的数字。")};
        // The protocol number also selects the wording: the finding names the protocol and uses
        // its own label for the port field.
        QTest::newRow("port 0") << 1 << serial << binds << names << QByteArray("h") << QByteArray("0")
                                << QStringList{QStringLiteral("TCP协议的“端口号”（0）不是1到65535之间的数字。")};
        QTest::newRow("port 65536") << 2 << serial << binds << names << QByteArray("h") << QByteArray("65536")
                                    << QStringList{
                                           QStringLiteral("组态云协议的“端口号”（65536）不是1到65535之间的数字。")};
        // The port is not trimmed before the check: the blank alone makes it invalid, and the
        // finding quotes it with the blank.
        QTest::newRow("port with a blank")
            << 3 << serial << binds << names << QByteArray("h") << QByteArray(" 80")
            << QStringList{QStringLiteral("HTTP协议的“端口号”（ 80）不是1到65535之间的数字。")};
        // An empty port has no message of its own; it is reported as not being a number, with
        // nothing between the brackets.
        QTest::newRow("port empty") << 3 << serial << binds << names << QByteArray("h") << QByteArray()
                                    << QStringList{QStringLiteral("HTTP协议的“端口号”（）不是1到65535之间的数字。")};
        QTest::newRow("port 65535 and 1 are ports")
            << 1 << serial << binds << names << QByteArray("h") << QByteArray("65535") << QStringList();
        // The relay connection does not send the cloud channel: its server is none of the unit's business there.
        QTest::newRow("relay: the server is not sent")
            << 0 << relay << binds << names << QByteArray() << QByteArray("x") << QStringList();
        // Server and port are both empty here and raise nothing, which leaves only the findings
        // about the variables.
        QTest::newRow("relay: names still count")
            << 0 << relay << QByteArrayList{"", "V1", "V1"} << names << QByteArray() << QByteArray()
            << QStringList{QStringLiteral("第1个变量“n0”的对接名称为空。"),
                           QStringLiteral("对接名称“V1”重复：第2、3个变量。")};
        // Fixes the order of the findings: empty names, repeated names, server, port. The two
        // empty names are reported one by one and not also as a repeat of each other.
        QTest::newRow("everything at once")
            << 0 << serial << QByteArrayList{"", "", "V"} << QByteArrayList{"a", "a", "b"} << QByteArray()
            << QByteArray("99999")
            << QStringList{
                   QStringLiteral("第1个变量“a”的对接名称为空。"), QStringLiteral("第2个变量“a”的对接名称为空。"),
                   QStringLiteral("变量名称“a”重复：第1、2个变量。"), QStringLiteral("MQTT协议的“MQTT域名”为空。"),
                   QStringLiteral("MQTT协议的“MQTT端口号”（99999）不是1到65535之间的数字。")};
    }

    void findings()
    {
        QFETCH(int, protocol);
        QFETCH(int, connection);
        QFETCH(QByteArrayList, bindNames);
        QFETCH(QByteArrayList, varNames);
        QFETCH(QByteArray, host);
        QFETCH(QByteArray, port);
        Case c;
        c.settings = DownloadFixtures::settings(protocol);
        SettingsRecord* r = c.settings.record(protocol);
        // The fields are looked up by their layout key, so the same lines serve all four
        // protocols. A text that is not accepted stops the row here, before the check could run on
        // other values than the row states.
        QVERIFY(r->setTextBytes(r->layout().indexOf(QStringLiteral("host")), host));
        QVERIFY(r->setTextBytes(r->layout().indexOf(QStringLiteral("port")), port));
        // Only the names are replaced. The registers stay those of Case, which do not overlap, so
        // no register finding mixes into the expected lists.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(c.table.slot(i).setTextBytes(VariableRecord::Text::BindName, bindNames.at(i)));
            QVERIFY(c.table.slot(i).setTextBytes(VariableRecord::Text::VarName, varNames.at(i)));
        }
        QTEST(checkDownloadContent(ConnectionKind(connection), c.settings, c.table), "findings");
    }

    // Each variable as {register type, data type, station, address}; names stay those of the clean case.
    void overlappingRegisters_data()
    {
        QTest::addColumn<QList<int>>("first");
        QTest::addColumn<QList<int>>("second");
        QTest::addColumn<QList<int>>("third");
        QTest::addColumn<QStringList>("findings");
        // Names for the numbers that setRegType and setDataType take. In the rows below, int32 and
        // real cover two registers from their address on, and int16 covers one.
        const int holding = 3, input = 2, coil = 0, int16 = 1, int32 = 3, real = 5, bit = 0;
        // The boundary case: the 32-bit variable at 100 covers 100 and 101, so the next one may
        // start at 102.
        QTest::newRow("apart") << QList<int>{holding, int32, 1, 100} << QList<int>{holding, int16, 1, 102}
                               << QList<int>{holding, int16, 1, 103} << QStringList();
        // The clash is between the first and the third variable, so comparing only neighbours in
        // the table would miss it.
        QTest::newRow("same register") << QList<int>{holding, int16, 1, 100} << QList<int>{holding, int16, 1, 101}
                                       << QList<int>{holding, int16, 1, 100}
                                       << QStringList{QStringLiteral(
                                              "第1个变量“n0”与第3个变量“n2”读取同一寄存器（站地址1，4X(D)100）。")};
        // The address reported is the first one both variables cover: 100 to 101 and 101 share
        // 101, not the 100 where the first one starts.
        QTest::newRow("a 32-bit variable over the next one's register")
            << QList<int>{holding, int32, 1, 100} << QList<int>{holding, int16, 1, 101}
            << QList<int>{holding, int16, 1, 102}
            << QStringList{QStringLiteral("第1个变量“n0”与第2个变量“n1”读取同一寄存器（站地址1，4X(D)101）。")};
        // The later variable starts lower: it covers 9 and 10, the first one 10 and 11, so they
        // share 10. The finding still names the variables in table order, not by address.
        QTest::newRow("a float under an earlier 32-bit one")
            << QList<int>{input, real, 2, 10} << QList<int>{input, int32, 2, 9} << QList<int>{input, int16, 2, 12}
            << QStringList{QStringLiteral("第1个变量“n0”与第2个变量“n1”读取同一寄存器（站地址2，3X(D)10）。")};
        // The same address is no clash when the station or the register type differs; both must
        // match before addresses are compared.
        QTest::newRow("other station, other register type")
            << QList<int>{holding, int16, 1, 100} << QList<int>{holding, int16, 2, 100}
            << QList<int>{input, int16, 1, 100} << QStringList();
        QTest::newRow("coils too") << QList<int>{coil, bit, 1, 5} << QList<int>{coil, bit, 1, 5}
                                   << QList<int>{coil, bit, 1, 6}
                                   << QStringList{QStringLiteral(
                                          "第1个变量“n0”与第2个变量“n1”读取同一寄存器（站地址1，0X(M)5）。")};
        // Three variables on one register make three pairs, 1 and 2, 1 and 3, 2 and 3, and each
        // pair gets its own finding in that order.
        QTest::newRow("three on one register")
            << QList<int>{holding, int16, 1, 7} << QList<int>{holding, int16, 1, 7} << QList<int>{holding, int16, 1, 7}
            << QStringList{QStringLiteral("第1个变量“n0”与第2个变量“n1”读取同一寄存器（站地址1，4X(D)7）。"),
                           QStringLiteral("第1个变量“n0”与第3个变量“n2”读取同一寄存器（站地址1，4X(D)7）。"),
                           QStringLiteral("第2个变量“n1”与第3个变量“n2”读取同一寄存器（站地址1，4X(D)7）。")};
    }

    void overlappingRegisters()
    {
        QFETCH(QList<int>, first);
        QFETCH(QList<int>, second);
        QFETCH(QList<int>, third);
        Case c;
        const QList<QList<int>> variables{first, second, third};
        for (int i = 0; i < 3; ++i) {
            // This must be a reference: changes to a copy would leave the table with the registers
            // of Case, and the rows would test nothing.
            VariableRecord& r = c.table.slot(i);
            r.setRegType(variables.at(i).at(0));
            r.setDataType(variables.at(i).at(1));
            r.setStation(variables.at(i).at(2));
            r.setAddress(quint16(variables.at(i).at(3)));
        }
        // The relay connection leaves out the server and port checks, and the names of Case are
        // all different, so only register findings can appear.
        QTEST(checkDownloadContent(ConnectionKind::Relay, c.settings, c.table), "findings");
    }

    // Only the used slots count: a removed variable's copy behind the count is no repeat.
    void slotsBehindTheCountAreIgnored()
    {
        Case c;
        // Case commits three variables in slots 0 to 2, so slot 3 is written without being
        // counted. If it were checked, it would repeat the names V0 and n0 and the register of
        // slot 0.
        c.table.slot(3) = c.table.slot(0);
        // Two variables remain in use afterwards, which puts slots 2 and 3 both behind the count.
        c.table.removeRecord(2);
        QVERIFY(checkDownloadContent(ConnectionKind::Serial, c.settings, c.table).isEmpty());
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestContentCheck)
#include "tst_ContentCheck.moc"
