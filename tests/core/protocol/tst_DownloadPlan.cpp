// SPDX-License-Identifier: MIT
#include "DownloadFixtures.h"
#include "TestMain.h"

#include "protocol/ChannelCommands.h"
#include "protocol/DownloadPlan.h"

#include <QtTest>

using namespace DownloadFixtures;

namespace {

// Checks the list of commands that buildDownloadPlan makes from settings and a variable table,
// without sending anything. Setup bundles the two inputs, filled by the shared fixtures, and the
// tests compare the planned texts, progress positions and descriptions with expected ones. A
// serial plan holds the clear command, the channel command, for some protocols a device ID
// command, the serial line, the upload interval, then one command per variable; a relay plan
// leaves out the channel and device ID commands. The refusal tests feed settings or rows that
// cannot be sent and expect a message and an empty plan.
const QByteArray clear = "AT+CLRVAR?\r\n";
// Expected unchanged for protocols 0 to 3 on both connections, so the fixture's serial line values
// must stay the same whatever protocol it is asked for.
const QByteArray serialLine = "AT+UARTCFG@9600,8,0,1,100,1024,0,200\r\n";
const QByteArray heartime = "AT+HEARTIME@8\r\n";

// Expected text for the variable in zero-based slot i; variable(2) gives
// "AT+SET4X@1,3,2,1,1,V2,0,0\r\n". It has to agree with the rows that fillTable writes, where the
// slot number appears both as the address and in the bind name.
QByteArray variable(int i)
{
    return "AT+SET4X@1,3," + QByteArray::number(i) + ",1,1,V" + QByteArray::number(i) + ",0,0\r\n";
}

struct Setup
{
    CommSettings settings;
    VariableTable table;
};

// The table is filled from slot 0, so `variables` is also the number of variable commands to
// expect. Protocol numbers follow CommSettings, where 0 is MQTT, 1 TCP, 2 组态云 and 3 HTTP.
Setup setup(int protocol, int variables)
{
    Setup p;
    p.settings = settings(protocol);
    fillTable(p.table, variables);
    return p;
}

} // namespace

class TestDownloadPlan : public QObject
{
    Q_OBJECT

private slots:
    // `positions` is where the bar stands once a command is confirmed, `before` where it stands
    // until then. Each `before` list is therefore the `positions` list shifted by one, starting at
    // 0.
    void sequence_data()
    {
        QTest::addColumn<ConnectionKind>("connection");
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("variables");
        QTest::addColumn<QByteArrayList>("texts");
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<QList<int>>("before");

        for (int p = 0; p < 4; ++p) {
            // The named byte array keeps the bytes behind constData() alive while both rows below
            // format their names from it.
            const QByteArray name = CommSettings::protocolName(p).toUtf8();
            if (hasDeviceIdCommand(p)) {
                QTest::addRow("serial, %s, no variables", name.constData())
                    << ConnectionKind::Serial << p << 0
                    << QByteArrayList{clear, channelCommand(p), deviceIdCommand(p), serialLine, heartime}
                    << QList<int>{20, 40, 60, 80, 100} << QList<int>{0, 20, 40, 60, 80};
            } else {
                QTest::addRow("serial, %s, no variables", name.constData())
                    << ConnectionKind::Serial << p << 0
                    << QByteArrayList{clear, channelCommand(p), serialLine, heartime} << QList<int>{25, 50, 75, 100}
                    << QList<int>{0, 25, 50, 75};
            }
            // With three commands the positions are 100/3 and 200/3 cut to 33 and 66. The last is
            // 100 because each position is worked out from the total; adding up steps of 33 would
            // end at 99.
            QTest::addRow("relay, %s, no variables", name.constData())
                << ConnectionKind::Relay << p << 0 << QByteArrayList{clear, serialLine, heartime}
                << QList<int>{33, 66, 100} << QList<int>{0, 33, 66};
        }
        // The bar counts the plan's commands, confirmed of all, and reads 100 once the last is confirmed.
        QTest::newRow("serial, MQTT, three variables")
            << ConnectionKind::Serial << 0 << 3
            << QByteArrayList{clear,    channelCommand(0), deviceIdCommand(0), serialLine,
                              heartime, variable(0),       variable(1),        variable(2)}
            << QList<int>{12, 25, 37, 50, 62, 75, 87, 100} << QList<int>{0, 12, 25, 37, 50, 62, 75, 87};
        // Seven commands show that fractions are cut, not rounded: the fourth stands at 400/7 =
        // 57.1, giving 57, but the third at 300/7 = 42.9 gives 42.
        QTest::newRow("serial, HTTP, three variables")
            << ConnectionKind::Serial << 3 << 3
            << QByteArrayList{clear, channelCommand(3), serialLine, heartime, variable(0), variable(1), variable(2)}
            << QList<int>{14, 28, 42, 57, 71, 85, 100} << QList<int>{0, 14, 28, 42, 57, 71, 85};
        // Three settings commands and three variables make six, so the first position is 100/6 =
        // 16.7, cut to 16.
        QTest::newRow("relay, 组态云, three variables")
            << ConnectionKind::Relay << 2 << 3
            << QByteArrayList{clear, serialLine, heartime, variable(0), variable(1), variable(2)}
            << QList<int>{16, 33, 50, 66, 83, 100} << QList<int>{0, 16, 33, 50, 66, 83};
    }

    void sequence()
    {
        QFETCH(ConnectionKind, connection);
        QFETCH(int, protocol);
        QFETCH(int, variables);
        QFETCH(QByteArrayList, texts);
        QFETCH(QList<int>, positions);
        QFETCH(QList<int>, before);

        const Setup p = setup(protocol, variables);
        DownloadPlan plan;
        QString error;
        QVERIFY2(buildDownloadPlan(connection, p.settings, p.table, &plan, &error), qPrintable(error));
        QCOMPARE(plan.initialPosition, 0);
        QByteArrayList gotTexts;
        QList<int> gotPositions;
        QList<int> gotBefore;
        // The three fields are gathered into separate lists so that a failing comparison tells
        // whether the texts, the positions or the starting positions differ.
        for (const PlannedCommand& c : plan.commands) {
            gotTexts << c.text;
            gotPositions << c.position;
            gotBefore << c.positionBefore;
        }
        QCOMPARE(gotTexts, texts);
        QCOMPARE(gotPositions, positions);
        QCOMPARE(gotBefore, before);
    }

    // `settingsCommands` is the number of commands ahead of the first variable: 5 on serial with a
    // device ID command, 4 on serial without one, 3 on the relay connection.
    void fullTable_data()
    {
        QTest::addColumn<ConnectionKind>("connection");
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("settingsCommands");
        QTest::newRow("serial, MQTT") << ConnectionKind::Serial << 0 << 5;
        QTest::newRow("serial, TCP") << ConnectionKind::Serial << 1 << 4;
        QTest::newRow("relay, HTTP") << ConnectionKind::Relay << 3 << 3;
    }

    // 128 variables: every variable in slot order, the bar never goes back and ends at 100.
    void fullTable()
    {
        QFETCH(ConnectionKind, connection);
        QFETCH(int, protocol);
        QFETCH(int, settingsCommands);
        const Setup p = setup(protocol, VariableTable::Capacity);
        DownloadPlan plan;
        QVERIFY(buildDownloadPlan(connection, p.settings, p.table, &plan, nullptr));
        // For serial MQTT this is 5 + 128 = 133. The count is checked before the loop because the
        // loop takes everything from index `settingsCommands` on to be a variable.
        QCOMPARE(plan.commands.size(), settingsCommands + VariableTable::Capacity);
        int last = plan.initialPosition;
        for (int i = 0; i < plan.commands.size(); ++i) {
            const PlannedCommand& c = plan.commands.at(i);
            // Equal positions are allowed: more than 100 commands share 100 whole steps, so some
            // confirmations cannot move the bar.
            QVERIFY(c.positionBefore >= last && c.position >= c.positionBefore);
            last = c.position;
            // Subtracting the settings commands turns the plan index into the slot: with 5 of
            // them, index 5 is variable(0) and index 132 is variable(127).
            if (i >= settingsCommands)
                QCOMPARE(c.text, variable(i - settingsCommands));
        }
        QCOMPARE(plan.commands.last().position, 100);
        // The count in a description starts at 1 while the fixture's names start at 0, so slot 127
        // reads as number 128 with the name 变量127.
        QCOMPARE(plan.commands.last().description, QStringLiteral("第128个变量“变量127”"));
    }

    // The description uses the variable's display name, not the bind name that goes into the
    // command text.
    void descriptions()
    {
        Setup p = setup(0, 2);
        // Slot 1 loses its name, so its description must end after the number, without an empty
        // pair of quotation marks.
        QVERIFY(p.table.slot(1).setTextBytes(VariableRecord::Text::VarName, ""));
        DownloadPlan plan;
        QVERIFY(buildDownloadPlan(ConnectionKind::Serial, p.settings, p.table, &plan, nullptr));
        QStringList got;
        for (const PlannedCommand& c : plan.commands)
            got << c.description;
        QCOMPARE(got, (QStringList{QStringLiteral("清除变量命令"), QStringLiteral("云端通道命令"),
                                   QStringLiteral("设备ID命令"), QStringLiteral("串口参数命令"),
                                   QStringLiteral("定时上传时间命令"), QStringLiteral("第1个变量“变量0”"),
                                   QStringLiteral("第2个变量")}));
    }

    // Messages are matched as substrings, so a row may give just the telling part of one.
    void refusal_data()
    {
        QTest::addColumn<ConnectionKind>("connection");
        QTest::addColumn<CommSettings>("settings");
        QTest::addColumn<VariableRecord>("extra"); // appended as row 3 unless all zero
        QTest::addColumn<QString>("message");      // empty: the download is allowed

        const VariableRecord none{};

        CommSettings unknown = settings(0);
        unknown.protocol = 4;
        QTest::newRow("protocol 4")
            << ConnectionKind::Serial << unknown << none
            << QStringLiteral("云端协议无效（4）：请选择MQTT协议、TCP协议、组态云协议或HTTP协议后再下载。");
        // The row above already holds its own copy of the settings, so `unknown` can be changed
        // and used again.
        unknown.protocol = 65535;
        QTest::newRow("no protocol chosen")
            << ConnectionKind::Serial << unknown << none << QStringLiteral("云端协议无效（65535）");
        // The same protocol number 65535 is accepted here, since nothing in a relay plan depends
        // on the protocol.
        QTest::newRow("relay connection sends no channel command")
            << ConnectionKind::Relay << unknown << none << QString();

        // The fifth argument is the bind name that is sent; the last is the display name as raw
        // bytes, which the message must show as Chinese text. The table has two rows already, so
        // this one is reported as number 3.
        VariableRecord badType = record(6, 1, 1, 1, "B", 0, 0, "\xCE\xC2\xB6\xC8");
        QTest::newRow("register type 6") << ConnectionKind::Relay << settings(1) << badType
                                         << QStringLiteral("第3个变量“温度”的寄存器类型无效（6）");

        // A comma separates the fields of a command, so one inside a bind name would shift the
        // fields after it.
        VariableRecord comma = record(3, 1, 1, 1, "T,1", 0, 0, "\xD1\xB9\xC1\xA6");
        QTest::newRow("bind name with a comma")
            << ConnectionKind::Serial << settings(3) << comma << QStringLiteral("第3个变量“压力”的“对接名称”含有逗号");
        VariableRecord lf = record(0, 0, 1, 1, "T\n", 0, 0, "P");
        QTest::newRow("bind name with LF, relay")
            << ConnectionKind::Relay << settings(3) << lf << QStringLiteral("第3个变量“P”的“对接名称”含有换行符");
        // The display name and the unit text are not part of the variable command, so separators
        // and line ends in them do no harm.
        VariableRecord otherTexts = record(3, 1, 1, 1, "T", 0, 0, "a,b");
        QVERIFY(otherTexts.setTextBytes(VariableRecord::Text::UnitText, "m\r\n"));
        QTest::newRow("texts that are not sent may hold commas")
            << ConnectionKind::Serial << settings(0) << otherTexts << QString();

        auto withText = [](int protocol, int field, const QByteArray& bytes) {
            CommSettings s = settings(protocol);
            // QVERIFY returns without a value when it fails, which would not compile in a lambda
            // that returns settings. The inner lambda takes that return; the failure is still
            // recorded.
            [&] { QVERIFY(s.record(protocol)->setTextBytes(field, bytes)); }();
            return s;
        };
        QTest::newRow("MQTT password with a comma") << ConnectionKind::Serial << withText(0, Mqtt::Password, "pa,ss")
                                                    << none << QStringLiteral("MQTT协议参数“MQTT密码”含有逗号");
        QTest::newRow("MQTT client ID with CR") << ConnectionKind::Serial << withText(0, Mqtt::ClientId, "C\r") << none
                                                << QStringLiteral("MQTT协议参数“客户ID”含有回车符");
        // The same client ID is refused on serial in the row above, so the check has to follow the
        // connection as well as the protocol.
        QTest::newRow("client ID not sent on the relay connection")
            << ConnectionKind::Relay << withText(0, Mqtt::ClientId, "C\r") << none << QString();
        QTest::newRow("组态云 device ID with LF") << ConnectionKind::Serial << withText(2, ScadaCloud::DeviceId, "D\n")
                                                  << none << QStringLiteral("组态云协议参数“设备ID”含有换行符");
        QTest::newRow("TCP register packet, not ticked")
            << ConnectionKind::Serial << withText(1, Tcp::RegisterPacket, "0,0") << none
            << QStringLiteral("TCP协议参数“注册包”含有逗号");
        QTest::newRow("HTTP URL with a comma") << ConnectionKind::Serial << withText(3, Http::Url, "/a?x=1,2") << none
                                               << QStringLiteral("HTTP协议参数“URL”含有逗号");
        // TCP is the chosen protocol here and the comma sits in the MQTT record, so only the
        // chosen protocol's record may be checked.
        CommSettings hidden = settings(1);
        QVERIFY(hidden.mqtt.setTextBytes(Mqtt::Password, "pa,ss"));
        QTest::newRow("a hidden protocol's comma is not sent") << ConnectionKind::Serial << hidden << none << QString();
        QTest::newRow("MQTT user with a comma") << ConnectionKind::Serial << withText(0, Mqtt::User, "a,b") << none
                                                << QStringLiteral("“MQTT用户名”含有逗号");
        CommSettings behindNul = withText(0, Mqtt::User, "a,b");
        QVERIFY(behindNul.mqtt.setTextBytes(Mqtt::User, "a"));
        QTest::newRow("bytes behind the NUL are not checked")
            << ConnectionKind::Serial << behindNul << none << QString();
    }

    // Every refusal comes before anything is planned, names what is wrong, and leaves the plan empty.
    void refusal()
    {
        QFETCH(ConnectionKind, connection);
        QFETCH(CommSettings, settings);
        QFETCH(VariableRecord, extra);
        QFETCH(QString, message);

        VariableTable table;
        fillTable(table, 2);
        DownloadPlan plan;
        // A valid plan is built first so that the emptiness check at the end proves that a refusal
        // clears old commands. The qualified name is needed because the fetched `settings`
        // variable hides the fixture function.
        QVERIFY(buildDownloadPlan(connection, DownloadFixtures::settings(0), table, &plan, nullptr));
        QVERIFY(!plan.commands.isEmpty());
        // A record whose kind() is 0 stands for no extra row. The new row is written into the free
        // slot first and counts as a variable after commitNew().
        if (extra.kind() != 0) {
            table.slotForNew() = extra;
            QVERIFY(table.commitNew());
        }
        QString error;
        const bool ok = buildDownloadPlan(connection, settings, table, &plan, &error);
        QCOMPARE(ok, message.isEmpty());
        // Allowed rows stop here, since the checks below hold for refusals alone.
        if (ok)
            return;
        QVERIFY2(error.contains(message), qPrintable(error));
        QVERIFY(plan.commands.isEmpty());
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestDownloadPlan)
#include "tst_DownloadPlan.moc"
