// SPDX-License-Identifier: MIT
#include "DownloadFixtures.h"
#include "ProjectSamples.h"
#include "TestMain.h"

#include "project/ProjectJson.h"
#include "project/ProjectOverrides.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// An MQTT project with three variables, every protocol's record filled in memory.
Project sample()
{
    // Built anew and alike at each call, because tests compare results with a second `sample()`.
    // The rows below count on its three variables and on MQTT, which the refusal texts show as
    // protocol 0.
    Project project;
    project.settings = DownloadFixtures::settings(CommSettings::ProtocolMqtt);
    DownloadFixtures::fillTable(project.table, 3);
    return project;
}

// The member at a path of the project's JSON form, as the output of `convert` writes it.
QJsonValue member(const Project& project, const QString& path)
{
    QByteArray json;
    // An undefined value matches no expected value of `taken`, so a failed encoding shows up there
    // as a failed comparison.
    if (!encodeProjectJson(project, &json, nullptr))
        return QJsonValue(QJsonValue::Undefined);
    QJsonValue node = QJsonDocument::fromJson(json).object();
    // For `variables[1].bindName` the first step has its bracket at 9: `left(9)` gives
    // `variables`, `mid(10)` gives `1]`, and dropping the last character leaves index 1. Without a
    // bracket, `left(-1)` returns the whole step. A missing member or index turns into an
    // undefined value instead of failing here.
    for (const QString& step : path.split(QLatin1Char('.'))) {
        const qsizetype bracket = step.indexOf(QLatin1Char('['));
        node = node.toObject().value(step.left(bracket));
        if (bracket >= 0)
            node = node.toArray().at(step.mid(bracket + 1).chopped(1).toInt());
    }
    return node;
}

using Overrides = QList<ProjectOverride>;

} // namespace

// Lets `Overrides` be a test data column, as Qt derives a list's metatype from that of its
// element. The macro specialises a Qt template, so it has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(ProjectOverride)

// Settings given from outside by their member path go through the JSON form's own reader: what it takes they
// set, what it refuses they refuse with its reason, and a refusal changes nothing.
class TestProjectOverrides : public QObject
{
    Q_OBJECT
private slots:
    void taken_data()
    {
        QTest::addColumn<Overrides>("overrides");
        QTest::addColumn<QString>("path"); // in the written JSON form
        QTest::addColumn<QVariant>("expected");

        // Each value goes in as text, whatever type the member has; turning it into the right one
        // is part of what is tested.
        auto add = [](const char* name, const QString& path, const QString& value, const QString& readPath,
                      const QVariant& expected) {
            QTest::newRow(name) << Overrides{{path, value}} << readPath << expected;
        };
        add("a text", "mqtt.clientId", "C-7", "mqtt.clientId", "C-7");
        add("a text that looks like a number stays text", "mqtt.port", "01883", "mqtt.port", "01883");
        add("a Chinese text", "mqtt.publishTopic", "上报", "mqtt.publishTopic", "上报");
        add("a number", "uploadPeriod", "30", "uploadPeriod", 30);
        add("a number with blanks", "uploadPeriod", " 30 ", "uploadPeriod", 30);
        // 4112 is 0x1010: against the 0x0810 that the next row builds on, only the high byte moves
        // and the low byte 0x10 stays.
        add("baud alone keeps the rest of the line", "baud", "19200", "serialCode", 4112);
        add("parity by name", "parity", "even", "serialCode", 0x0810 + 4);
        add("a variable's text", "variables[1].bindName", "T1", "variables[1].bindName", "T1");
        add("a register type by name", "variables[0].regType", "3X", "variables[0].regType", 2);
        add("a flag as true", "variables[2].writable", "true", "variables[2].writable", 1);
        add("the system variables flag", "systemVariables", "true", "systemVariables", true);
        // The override names no device ID, so `D7` has to come from the record the sample already
        // held while MQTT was chosen.
        add("the protocol by name takes its record from memory", "protocol", "zty", "zty.deviceId", "D7");
        // The device ID comes first in the list but belongs to a record that MQTT does not allow,
        // so the protocol has to take effect before it. Here the protocol is given by its code, 2,
        // instead of its name.
        QTest::newRow("the new protocol's members after it, whatever the column order")
            << Overrides{{"zty.deviceId", "D-9"}, {"protocol", "2"}} << "zty.deviceId" << QVariant("D-9");
        QTest::newRow("several at once") << Overrides{{"mqtt.clientId", "A"},
                                                      {"uploadPeriod", "60"},
                                                      {"variables[0].bindName", "B"}}
                                         << "variables[0].bindName" << QVariant("B");
    }

    void taken()
    {
        QFETCH(Overrides, overrides);
        QFETCH(QString, path);
        QFETCH(QVariant, expected);
        Project project = sample();
        const QMap<int, QString> refused = applyProjectOverrides(project, overrides);
        QVERIFY2(refused.isEmpty(), qPrintable(refused.values().join('\n')));
        // QVariant compares numbers by value, so the int in a row matches the wider type JSON
        // gives.
        QCOMPARE(member(project, path).toVariant(), expected);
    }

    // Everything the overrides do not name stays as it was, down to the records of the other protocols.
    void restStaysAsItWas()
    {
        Project project = sample();
        const Project before = project;
        QVERIFY(applyProjectOverrides(project, {{"mqtt.clientId", "C-8"}}).isEmpty());
        // The expected state is made by setting the field directly, without the JSON route, so the
        // full comparison also catches what that route might lose.
        Project expected = before;
        QVERIFY(expected.settings.mqtt.setTextBytes(Mqtt::ClientId, "C-8"));
        QVERIFY(ProjectSamples::identical(project, expected));
    }

    // Units that share a project each get their own overrides and nothing of another's, the protocol too.
    void oneProjectForManyUnits()
    {
        // One overrider serves all the calls below; each result goes into its own project, and a
        // later call must start from the sample, not from the result before it.
        const ProjectOverrider overrider(sample());
        Project first;
        Project second;
        Project third;
        QVERIFY(overrider.apply({{"mqtt.clientId", "C-1"}, {"variables[0].bindName", "B-1"}}, &first).isEmpty());
        QVERIFY(overrider.apply({{"protocol", "zty"}, {"zty.deviceId", "D-2"}}, &second).isEmpty());
        QVERIFY(overrider.apply({}, &third).isEmpty());
        QCOMPARE(member(first, "mqtt.clientId").toString(), QStringLiteral("C-1"));
        QCOMPARE(member(first, "variables[0].bindName").toString(), QStringLiteral("B-1"));
        QCOMPARE(member(second, "zty.deviceId").toString(), QStringLiteral("D-2"));
        // `B-1` from the first call would show up here if it carried over.
        QCOMPARE(member(second, "variables[0].bindName"), member(sample(), "variables[0].bindName"));
        QVERIFY(ProjectSamples::identical(third, sample()));
        // Starts as a copy with known content, to show that a refused call leaves its output as it
        // was.
        Project refused = third;
        QVERIFY(!overrider.apply({{"uploadPeriod", "-1"}}, &refused).isEmpty());
        QVERIFY(ProjectSamples::identical(refused, third));
    }

    void refused_data()
    {
        QTest::addColumn<Overrides>("overrides");
        QTest::addColumn<int>("index"); // of the override named, -1 for the combination
        QTest::addColumn<QString>("reason");

        auto add = [](const char* name, const QString& path, const QString& value, const QString& reason) {
            QTest::newRow(name) << Overrides{{path, value}} << 0 << reason;
        };
        add("a text too long", "mqtt.clientId", QString(100, 'c'), "太长");
        add("not a number", "uploadPeriod", "abc", "应为0到65535之间的整数");
        add("out of its field", "uploadPeriod", "70000", "应为0到65535之间的整数，现为70000");
        add("a fraction", "variables[0].address", "1.5", "现为1.5");
        // As a path this index is valid, since `memberPaths_data` takes up to 127, but the sample
        // has only variables 0 to 2.
        add("a variable beyond the table", "variables[5].bindName", "X", "variables[5]：工程中只有3个变量");
        add("a whole variable", "variables[0]", "X", "不是工程JSON形式中的成员");
        add("a record of another protocol", "tcp.host", "h", "协议为0时不能有此项");
        add("a member the form does not have", "mqtt.colour", "red", "不是工程JSON形式中的成员");
        add("an unknown protocol", "protocol", "ftp", "未知的名称“ftp”");
        add("a baud rate the page does not offer", "baud", "4800", "应为9600、19200");
        add("an unknown register type", "variables[0].regType", "5X", "未知的名称“5X”");
        add("a text with no code page 936 form", "mqtt.user", QStringLiteral("\U0001F600"), "无法用GBK编码");
        // Both set the serial line, so together they conflict even though 9600 is an offered rate;
        // the refusal is put on `baud`, index 1.
        QTest::newRow("the line by its code and by a setting")
            << Overrides{{"serialCode", "4112"}, {"baud", "9600"}} << 1 << "不能与serialCode同时给出";
        QTest::newRow("the second of two named")
            << Overrides{{"mqtt.clientId", "ok"}, {"uploadPeriod", "-1"}} << 1 << "应为0到65535之间的整数";
    }

    void refused()
    {
        QFETCH(Overrides, overrides);
        QFETCH(int, index);
        QFETCH(QString, reason);
        Project project = sample();
        const Project before = project;
        const QMap<int, QString> refusals = applyProjectOverrides(project, overrides);
        // Keys are positions in the override list. Exactly one is expected, so a good override
        // beside a bad one gets no refusal, yet the last check shows that it is not applied
        // either.
        QCOMPARE(refusals.keys(), QList<int>{index});
        QVERIFY2(refusals.value(index).contains(reason), qPrintable(refusals.value(index)));
        QVERIFY(ProjectSamples::identical(project, before));
    }

    void memberPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("member");
        QTest::addColumn<bool>("secret");
        QTest::newRow("top level") << "uploadPeriod" << true << false;
        QTest::newRow("a line setting") << "stopBits" << true << false;
        QTest::newRow("a record field") << "http.url" << true << false;
        QTest::newRow("the MQTT password") << "mqtt.password" << true << true;
        QTest::newRow("the device key") << "zty.deviceKey" << true << true;
        QTest::newRow("the device ID") << "zty.deviceId" << true << false;
        // The limit is 127 whatever a project holds, for these functions get only the path.
        QTest::newRow("the last variable") << "variables[127].outMinText" << true << false;
        QTest::newRow("beyond the table") << "variables[128].bindName" << false << false;
        // `mqtt` and `variables` contain members but are none themselves, so no text can be set on
        // them.
        QTest::newRow("a record") << "mqtt" << false << false;
        QTest::newRow("the variables") << "variables" << false << false;
        QTest::newRow("unknown") << "mqtt.colour" << false << false;
        QTest::newRow("case counts") << "MQTT.clientId" << false << false;
    }

    void memberPaths()
    {
        QFETCH(QString, path);
        QTEST(isProjectMemberPath(path), "member");
        QTEST(isSecretMemberPath(path), "secret");
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestProjectOverrides)
#include "tst_ProjectOverrides.moc"
