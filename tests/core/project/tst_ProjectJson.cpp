// SPDX-License-Identifier: MIT
#include "ProjectSamples.h"
#include "TestMain.h"
#include "project/ProjectFile.h"
#include "project/ProjectJson.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <functional>

namespace {

using T = VariableRecord::Text;

// Encodes for tests that expect success. QVERIFY cannot be used here, as it returns without a
// value; qFail() records the failure but does not stop the test, which goes on with the bytes
// returned.
QByteArray encode(const Project& project)
{
    QByteArray json;
    QString error;
    if (!encodeProjectJson(project, &json, &error))
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
    return json;
}

// Builds a document with nothing but `count` variables, named v0, v1 and so on: 2 gives
// {"variables": [{"varName": "v0"},{"varName": "v1"}]}. The tests call it with 128 and 129, on
// either side of the table's limit.
QByteArray variables(int count)
{
    QByteArrayList items;
    for (int i = 0; i < count; ++i)
        items << QByteArray("{\"varName\": \"v") + QByteArray::number(i) + "\"}";
    return "{\"variables\": [" + items.join(',') + "]}";
}

} // namespace

// Holds the JSON form of a project to three rules: encoding and decoding keep the meaning, the
// text has a fixed order and layout, and a refused document leaves the project as it was while the
// error names the key at fault. For the last rule the tests copy the project first and compare
// with identical() afterwards. Data slots ending in `_data` feed the slot of the same name, one
// run for each row.
class TestProjectJson : public QObject
{
    Q_OBJECT

private slots:
    void roundTripKeepsEveryField_data()
    {
        QTest::addColumn<int>("protocol");
        for (int p = 0; p <= 4; ++p)
            QTest::addRow("protocol %d", p) << p;
    }

    void roundTripKeepsEveryField()
    {
        QFETCH(int, protocol);
        Project project = ProjectSamples::project(protocol, 3);
        VariableRecord& r = project.table.slot(1);
        r.setStation(255);
        r.setAddress(65535);
        // 3, 7 and 15 are the largest values these fields take; 4, 8 and 16 are refused in
        // refusalsNameTheKeyPath(). The flag gets 0xFF to show that it travels as a raw byte and
        // is not reduced to 0 or 1.
        r.setKindReserved(3);
        r.setFormatReserved(7);
        r.setDecimals(15);
        r.writable = 0xFF;
        // Protocols 0, 2 and 4 run with the flag on, 1 and 3 with it off, so both values make the
        // round trip.
        project.systemVariables = protocol % 2 == 0;
        Project loaded;
        QString error;
        QVERIFY2(decodeProjectJson(encode(project), loaded, &error), qPrintable(error));
        const QString difference = ProjectSamples::meaningDifference(project, loaded);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        // Through the file and back gives the same meaning as well.
        Project fromFile;
        // Takes the project that came out of JSON through the binary form as well, and compares
        // the result with the original and not with `loaded`, so that losses on either way count.
        QVERIFY(decodeProjectFile(encodeProjectFile(loaded), fromFile, &error));
        QVERIFY(ProjectSamples::meaningDifference(project, fromFile).isEmpty());
    }

    // Compares the complete text, so key order, indentation and the final line break are all
    // fixed. Adding, renaming or moving a key means changing the expected text too.
    void membersFollowTheFileOrder()
    {
        Project project = ProjectSamples::project(1, 1);
        // 0x0810 is 2064 in decimal, the form in which the code is written out.
        project.settings.serialCode = 0x0810;
        // A zeroed record shows that empty texts and zero numbers are still written, each with its
        // key, and are not left out.
        project.table.slot(0) = VariableRecord{};
        // The raw string starts at the brace and ends with a line break behind the last one; its
        // spaces count. registerEnabled appears as the number 2, since record flags are written as
        // raw bytes, while systemVariables is written as a JSON boolean. Only the chosen
        // protocol's record, "tcp", is present.
        const QByteArray expected = R"({
    "serialCode": 2064,
    "uploadPeriod": 3000,
    "replyWait": 150,
    "commandInterval": 500,
    "protocol": 1,
    "systemVariables": true,
    "tcp": {
        "heartbeatPacket": "heart值1",
        "heartbeat": "heart值1",
        "host": "host值1",
        "port": "port值1",
        "registerEnabled": 2,
        "registerPacket": "regis值1"
    },
    "variables": [
        {
            "station": 0,
            "regType": 0,
            "dataType": 0,
            "address": 0,
            "decimals": 0,
            "wordOrder": 0,
            "kindReserved": 0,
            "formatReserved": 0,
            "bindName": "",
            "varName": "",
            "writable": 0,
            "secure": 0,
            "stored": 0,
            "unitText": "",
            "periodText": "",
            "scaled": 0,
            "outFloat": 0,
            "inMaxText": "",
            "inMinText": "",
            "outMaxText": "",
            "outMinText": ""
        }
    ]
}
)";
        QCOMPARE(QString::fromUtf8(encode(project)), QString::fromUtf8(expected));
    }

    // A protocol number without a record is written as it is, and no record key takes its place.
    // An empty table still gives its key, with an empty array.
    void noRecordBeyondProtocol3()
    {
        Project project = ProjectSamples::project(7, 0);
        project.systemVariables = false;
        QCOMPARE(encode(project), QByteArray(R"({
    "serialCode": 9241,
    "uploadPeriod": 3000,
    "replyWait": 150,
    "commandInterval": 500,
    "protocol": 7,
    "systemVariables": false,
    "variables": []
}
)"));
    }

    // The empty object in "variables" still counts as one variable, which is why the expected
    // table gets one new entry.
    void missingKeysTakeZero()
    {
        Project project;
        QString error;
        QVERIFY2(decodeProjectJson(R"({"protocol": 2, "variables": [{}]})", project, &error), qPrintable(error));
        Project expected;
        expected.settings.protocol = 2;
        expected.table.commitNew();
        QVERIFY(ProjectSamples::identical(project, expected));
    }

    // true and false become 1 and 0 in a byte field, and a number is kept as given, so 200 stays
    // 200. Only these readings let a document written by hand use booleans where the output has
    // numbers.
    void flagsTakeRawValuesOrBooleans()
    {
        Project project;
        QString error;
        QVERIFY2(decodeProjectJson(R"({"protocol": 1, "systemVariables": true, "tcp": {"registerEnabled": true},
            "variables": [{"writable": true, "secure": false, "stored": 200, "scaled": 1, "outFloat": 0}]})",
                                   project, &error),
                 qPrintable(error));
        QVERIFY(project.systemVariables);
        QCOMPARE(project.settings.tcp.byteValue(Tcp::RegisterEnabled), quint8(1));
        const VariableRecord& r = project.table.slot(0);
        QCOMPARE(int(r.writable), 1);
        QCOMPARE(int(r.secure), 0);
        QCOMPARE(int(r.stored), 200);
        QCOMPARE(int(r.scaled), 1);
        QCOMPARE(int(r.outFloat), 0);
    }

    void decodedRecordsAreZeroBehindEveryNul()
    {
        Project project = ProjectSamples::project(0, 3);
        // Slot 0 is filled with 0xEE throughout. Any byte that the decoder does not set or clear
        // would stay 0xEE and fail the memcmp() below.
        std::memset(&project.table.slot(0), 0xEE, sizeof(VariableRecord));
        for (int p = 0; p < CommSettings::ProtocolCount; ++p)
            ProjectSamples::fillRecord(*project.settings.record(p), p + 20);
        const Project before = project;
        QString error;
        QVERIFY2(decodeProjectJson(R"({"protocol": 3, "http": {"host": "h", "method": 1},
            "variables": [{"varName": "温度", "station": 1}]})",
                                   project, &error),
                 qPrintable(error));
        // Starts from a zeroed record and sets just the two values from the document, so the
        // comparison also demands zeros behind the NUL of each text and in each field that was not
        // named.
        VariableRecord expected{};
        expected.setStation(1);
        ProjectSamples::setText(expected, T::VarName, QStringLiteral("温度"));
        QVERIFY(std::memcmp(&project.table.slot(0), &expected, sizeof expected) == 0);
        // The same check for the settings record: a new one built from the HTTP layout, with host
        // and method set, must equal the decoded record byte for byte, although that one was
        // filled before.
        SettingsRecord http(Http::layout());
        QVERIFY(http.setTextBytes(Http::Host, "h"));
        http.setByteValue(Http::Method, 1);
        QCOMPARE(project.settings.http.bytes(), http.bytes());
        // As with a project file: other protocols' records and the slots beyond the count stay as they were.
        for (int p = 0; p < 3; ++p)
            QCOMPARE(project.settings.record(p)->bytes(), before.settings.record(p)->bytes());
        QCOMPARE(project.table.variableCount(), 1);
        // The count went from 3 to 1, so slot 1 now lies beyond the table's end. Its old bytes
        // must remain.
        QVERIFY(std::memcmp(&project.table.slot(1), &before.table.slot(1), sizeof(VariableRecord)) == 0);
    }

    // 128 variables is the most a table takes. Slot 127 is looked at because it is the last one;
    // the document with one more is refused in refusalsNameTheKeyPath().
    void fullTableIsAccepted()
    {
        Project project;
        QString error;
        QVERIFY2(decodeProjectJson(variables(128), project, &error), qPrintable(error));
        QCOMPARE(project.table.variableCount(), 128);
        QCOMPARE(project.table.slot(127).textBytes(T::VarName), QByteArray("v127"));
    }

    // Readable names stand for the codes on input; the output keeps the codes.
    void namesReadAsCodes_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("sameAs");
        // "4X" stands for 3, "1x" for 1 and "3X(D)" for 2. The digit in the name is thus not the
        // code, and the letter may be small.
        QTest::newRow("register type")
            << QByteArray(R"j({"variables": [{"regType": "4X"}, {"regType": "1x"}, {"regType": "3X(D)"}]})j")
            << QByteArray(R"({"variables": [{"regType": 3}, {"regType": 1}, {"regType": 2}]})");
        // One code can have several names, in Chinese and in English, and the English ones are
        // found in capitals as well as in small letters: "FLOAT" gives 5 and "bit" gives 0.
        QTest::newRow("data type, list, dialog and English names")
            << QByteArray(
                   R"({"variables": [{"dataType": "有符号16位"}, {"dataType": "无符号32位整数"}, {"dataType": "FLOAT"}, {"dataType": "bit"}]})")
            << QByteArray(R"({"variables": [{"dataType": 1}, {"dataType": 4}, {"dataType": 5}, {"dataType": 0}]})");
        QTest::newRow("word order") << QByteArray(
                                           R"({"variables": [{"wordOrder": "CDAB"}, {"wordOrder": "高位前低位后"}]})")
                                    << QByteArray(R"({"variables": [{"wordOrder": 1}, {"wordOrder": 0}]})");
        QTest::newRow("protocol") << QByteArray(R"({"protocol": "zty"})") << QByteArray(R"({"protocol": 2})");
        QTest::newRow("protocol by the box's item")
            << QByteArray(R"({"protocol": "HTTP协议", "http": {"method": "POST"}})")
            << QByteArray(R"({"protocol": 3, "http": {"method": 1}})");
        // Line settings given one by one are combined into the single serialCode. 4101 is 0x1005
        // in hexadecimal, and the codes in the next two rows are 0x2410 and 0x0818.
        QTest::newRow("serial line by its settings")
            << QByteArray(R"({"baud": 19200, "dataBits": 7, "parity": "even", "stopBits": 2})")
            << QByteArray(R"({"serialCode": 4101})");
        QTest::newRow("serial line: missing settings take the page's")
            << QByteArray(R"({"baud": 115200})") << QByteArray(R"({"serialCode": 9232})");
        QTest::newRow("parity as its index") << QByteArray(R"({"parity": 2})") << QByteArray(R"({"serialCode": 2072})");
    }

    void namesReadAsCodes()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, sameAs);
        // Both projects start new and alike, so any difference after decoding comes from the way
        // the two documents are read. Their encoded texts must agree too.
        Project named, coded;
        QString error;
        QVERIFY2(decodeProjectJson(json, named, &error), qPrintable(error));
        QVERIFY2(decodeProjectJson(sameAs, coded, &error), qPrintable(error));
        QVERIFY(ProjectSamples::identical(named, coded));
        QCOMPARE(encode(named), encode(coded));
    }

    void unknownNamesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("path");
        QTest::newRow("register type 2X")
            << QByteArray(R"({"variables": [{"regType": "2X"}]})") << "variables[0].regType";
        QTest::newRow("data type double")
            << QByteArray(R"({"variables": [{"dataType": "double"}]})") << "variables[0].dataType";
        QTest::newRow("protocol coap") << QByteArray(R"({"protocol": "coap"})") << "protocol";
        QTest::newRow("baud 4800") << QByteArray(R"({"baud": 4800})") << "baud";
        QTest::newRow("data bits 9") << QByteArray(R"({"dataBits": 9})") << "dataBits";
        QTest::newRow("parity mark") << QByteArray(R"({"parity": "MARK"})") << "parity";
        // The number 1 would be a valid kind of value here, but the text "1" is not: a digit in
        // quotes does not pass for a number.
        QTest::newRow("stop bits as text") << QByteArray(R"({"stopBits": "1"})") << "stopBits";
        // The two keys would both set the same code, so the document is refused and the error
        // points at the single setting, not at serialCode.
        QTest::newRow("both serialCode and a setting") << QByteArray(R"({"serialCode": 2064, "baud": 9600})") << "baud";
    }

    void unknownNamesAreRefused()
    {
        QFETCH(QByteArray, json);
        Project project = ProjectSamples::project(1, 2);
        const Project before = project;
        QString error;
        QVERIFY(!decodeProjectJson(json, project, &error));
        QFETCH(QString, path);
        // The path must open the message and be followed directly by the full-width colon. A
        // message that only mentions the key somewhere does not pass.
        QVERIFY2(error.startsWith(path + QStringLiteral("：")), qPrintable(error));
        QVERIFY(ProjectSamples::identical(project, before));
    }

    void refusalsNameTheKeyPath_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("path");
        // Where the text cannot be parsed, or its top level is no object, there is no key to name,
        // and the message has to contain "JSON" in its place.
        QTest::newRow("not JSON") << QByteArray("{\"protocol\": ") << "JSON";
        QTest::newRow("not an object") << QByteArray("[]") << "JSON";
        QTest::newRow("unknown key") << QByteArray(R"({"colour": 1})") << "colour";
        QTest::newRow("serialCode above 16 bits") << QByteArray(R"({"serialCode": 65536})") << "serialCode";
        QTest::newRow("negative number") << QByteArray(R"({"replyWait": -1})") << "replyWait";
        QTest::newRow("fraction") << QByteArray(R"({"uploadPeriod": 1.5})") << "uploadPeriod";
        QTest::newRow("number as text") << QByteArray(R"({"commandInterval": "200"})") << "commandInterval";
        QTest::newRow("protocol beyond its byte") << QByteArray(R"({"protocol": 256})") << "protocol";
        // Unlike the flags of a variable, which keep a number such as 200, this one refuses 2.
        QTest::newRow("systemVariables 2") << QByteArray(R"({"systemVariables": 2})") << "systemVariables";
        // A record that does not belong to the chosen protocol is refused, not skipped, even if it
        // is empty. Otherwise its contents would be lost without a word.
        QTest::newRow("record of another protocol") << QByteArray(R"({"protocol": 1, "mqtt": {}})") << "mqtt";
        QTest::newRow("record beyond protocol 3") << QByteArray(R"({"protocol": 4, "http": {}})") << "http";
        // No protocol is given, so it is 0 and "mqtt" is the right record. What is wrong here is
        // the text in place of an object.
        QTest::newRow("record not an object") << QByteArray(R"({"mqtt": "x"})") << "mqtt";
        QTest::newRow("unknown record key") << QByteArray(R"({"mqtt": {"colour": ""}})") << "mqtt.colour";
        QTest::newRow("text one byte over") << QByteArray(R"({"mqtt": {"port": "1234567890"}})") << "mqtt.port";
        // Lengths count in code page 936 bytes, not in characters: these five Chinese characters
        // take two bytes each and make 10, as many as the ten digits in the row above.
        QTest::newRow("Chinese one byte over")
            << QByteArray(R"({"protocol": 2, "zty": {"port": "端口号码五"}})") << "zty.port";
        QTest::newRow("byte field 256") << QByteArray(R"({"protocol": 1, "tcp": {"registerEnabled": 256}})")
                                        << "tcp.registerEnabled";
        QTest::newRow("method not a method's name")
            << QByteArray(R"({"protocol": 3, "http": {"method": "put"}})") << "http.method";
        QTest::newRow("variables not an array") << QByteArray(R"({"variables": {}})") << "variables";
        QTest::newRow("variable not an object") << QByteArray(R"({"variables": [{}, 3]})") << "variables[1]";
        QTest::newRow("129 variables") << variables(129) << "variables";
        // The ten characters make 20 bytes, the whole size of varName, and leave no room for the
        // NUL; 19 bytes is the most that fits. The empty objects in front put the faulty one at
        // index 3, so the number in the path is tested as well.
        QTest::newRow("varName too long")
            << QByteArray(R"({"variables": [{}, {}, {}, {"varName": "一二三四五六七八九十"}]})")
            << "variables[3].varName";
        QTest::newRow("text not in code page 936")
            << QByteArray(R"({"variables": [{"unitText": "😀"}]})") << "variables[0].unitText";
        QTest::newRow("text holding a NUL")
            << QByteArray(R"({"variables": [{"bindName": "a\u0000b"}]})") << "variables[0].bindName";
        QTest::newRow("text as number") << QByteArray(R"({"variables": [{"varName": 5}]})") << "variables[0].varName";
        QTest::newRow("station 256") << QByteArray(R"({"variables": [{"station": 256}]})") << "variables[0].station";
        QTest::newRow("regType 8") << QByteArray(R"({"variables": [{"regType": 8}]})") << "variables[0].regType";
        QTest::newRow("dataType 8") << QByteArray(R"({"variables": [{"dataType": 8}]})") << "variables[0].dataType";
        QTest::newRow("address 65536") << QByteArray(R"({"variables": [{"address": 65536}]})")
                                       << "variables[0].address";
        // 16 is the first value refused, as roundTripKeepsEveryField() stores 15. The same holds
        // for kindReserved with 4 after 3 and formatReserved with 8 after 7.
        QTest::newRow("decimals 16") << QByteArray(R"({"variables": [{"decimals": 16}]})") << "variables[0].decimals";
        QTest::newRow("wordOrder 2") << QByteArray(R"({"variables": [{"wordOrder": 2}]})") << "variables[0].wordOrder";
        QTest::newRow("kindReserved 4") << QByteArray(R"({"variables": [{"kindReserved": 4}]})")
                                        << "variables[0].kindReserved";
        QTest::newRow("formatReserved 8")
            << QByteArray(R"({"variables": [{"formatReserved": 8}]})") << "variables[0].formatReserved";
        QTest::newRow("flag -1") << QByteArray(R"({"variables": [{"writable": -1}]})") << "variables[0].writable";
        QTest::newRow("flag as text") << QByteArray(R"({"variables": [{"scaled": "yes"}]})") << "variables[0].scaled";
        QTest::newRow("unknown variable key")
            << QByteArray(R"({"variables": [{"colour": 1}]})") << "variables[0].colour";
    }

    void refusalsNameTheKeyPath()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, path);
        Project project = ProjectSamples::project(1, 5);
        const Project before = project;
        QString error;
        QVERIFY(!decodeProjectJson(json, project, &error));
        QVERIFY2(error.contains(path), qPrintable(error));
        QVERIFY(ProjectSamples::identical(project, before));
    }

    // Every member of a full document, at every level, given each JSON type it must not have.
    void wrongTypesAtEveryLevel_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("path");
        // For these keys a number and a boolean are both left out of the wrong values, because a
        // flag may be given either way. They still get null, an array, an object and a text where
        // those differ from the right type.
        const QSet<QString> flags = {"writable", "secure",          "stored", "scaled",
                                     "outFloat", "registerEnabled", "method", "systemVariables"};
        for (int protocol = 0; protocol < CommSettings::ProtocolCount; ++protocol) {
            const QJsonObject root = QJsonDocument::fromJson(encode(ProjectSamples::project(protocol, 2))).object();
            // The temporary CommSettings lives to the end of this statement, and the QString takes
            // its own copy of the key, so nothing refers to it afterwards.
            const QString recordKey = QLatin1String(CommSettings().record(protocol)->layout().key);
            // Rebuilds the document with one member replaced; `path` walks at most two levels down.
            auto add = [&](const QString& path, const QJsonValue& good, const QString& key,
                           const std::function<QJsonObject(const QJsonValue&)>& with) {
                // These three are tried on every member. For "variables" the array, and for the
                // record the object, is the right type, and the loop below drops it. null is not
                // the same as a missing key: a missing one takes zero, null is refused.
                QList<QJsonValue> wrong = {QJsonValue(), QJsonArray(), QJsonObject()};
                if (!good.isString())
                    wrong << QStringLiteral("1");
                if (!good.isDouble() && !flags.contains(key))
                    wrong << 1;
                // A plain number such as station gets null, [], {}, "1" and true, which makes five
                // rows; writable, listed in `flags`, goes without true and gets four.
                if (!good.isBool() && !flags.contains(key))
                    wrong << true;
                for (const QJsonValue& w : wrong) {
                    if (w.type() == good.type())
                        continue;
                    const QByteArray json = QJsonDocument(with(w)).toJson(QJsonDocument::Compact);
                    // QJsonDocument takes an array or an object at its top, so the value is
                    // wrapped in an array to be printed. A row name therefore ends in, say, "=
                    // [null]".
                    QTest::addRow("%s %s = %s", qPrintable(recordKey), qPrintable(path),
                                  QJsonDocument(QJsonArray{w}).toJson(QJsonDocument::Compact).constData())
                        << json << path;
                }
            };
            // The first level covers the plain settings and also the record and "variables" as a
            // whole. The lambda captures `it` by reference, which works because add() calls it
            // before the loop moves on.
            for (auto it = root.begin(); it != root.end(); ++it) {
                add(it.key(), it.value(), it.key(), [&](const QJsonValue& w) {
                    QJsonObject r = root;
                    r[it.key()] = w;
                    return r;
                });
            }
            const QJsonObject record = root.value(recordKey).toObject();
            for (auto it = record.begin(); it != record.end(); ++it) {
                add(recordKey + QLatin1Char('.') + it.key(), it.value(), it.key(), [&](const QJsonValue& w) {
                    // Qt's JSON values are copies: a change to `inner` does not reach `r` until it
                    // is assigned back. Each level is thus rebuilt from the inside out, and `root`
                    // stays whole for the next row.
                    QJsonObject r = root, inner = record;
                    inner[it.key()] = w;
                    r[recordKey] = inner;
                    return r;
                });
            }
            const QJsonArray list = root.value(QStringLiteral("variables")).toArray();
            // The second variable is replaced and the first left right, so an error that always
            // names index 0 would be noticed. The key is empty, which keeps this case apart from
            // the flags.
            add(QStringLiteral("variables[1]"), list.at(1), QString(), [&](const QJsonValue& w) {
                QJsonObject r = root;
                QJsonArray l = list;
                l[1] = w;
                r[QStringLiteral("variables")] = l;
                return r;
            });
            const QJsonObject variable = list.at(1).toObject();
            for (auto it = variable.begin(); it != variable.end(); ++it) {
                add(QStringLiteral("variables[1].") + it.key(), it.value(), it.key(), [&](const QJsonValue& w) {
                    QJsonObject r = root, v = variable;
                    QJsonArray l = list;
                    v[it.key()] = w;
                    l[1] = v;
                    r[QStringLiteral("variables")] = l;
                    return r;
                });
            }
        }
    }

    void wrongTypesAtEveryLevel()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, path);
        Project project = ProjectSamples::project(1, 5);
        // Each record gets its own filling, so a change to any of them by a refused document is
        // seen, whichever protocol the document names.
        for (int p = 0; p < CommSettings::ProtocolCount; ++p)
            ProjectSamples::fillRecord(*project.settings.record(p), 40 + p);
        const Project before = project;
        QString error;
        QVERIFY2(!decodeProjectJson(json, project, &error), json.constData());
        QVERIFY2(error.startsWith(path + QStringLiteral("：")), qPrintable(error));
        QVERIFY(ProjectSamples::identical(project, before));
    }

    // JSON holds text, while the record holds raw bytes. Bytes that would not come back the same
    // after a trip through text have to stop the export and must not be written in some near form.
    void textsWithoutAnExactFormAreNotWritten_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<QByteArray>("varName");
        QTest::addColumn<QByteArray>("mqttHost");
        QTest::addColumn<QString>("path");
        // Protocol 0 makes the MQTT record part of the output. The other two rows use protocol 4,
        // which writes no record, so that the variable's name is the only thing at fault.
        QTest::newRow("bytes that are no code page 936 text")
            << 0 << QByteArray("ok") << QByteArray("\x81\x7F") << "mqtt.host";
        // CE C2 is one whole character and B6 begins another whose second byte is absent.
        QTest::newRow("half a double-byte character")
            << 4 << QByteArray("\xCE\xC2\xB6") << QByteArray() << "variables[0].varName";
        QTest::newRow("text filling its field without a NUL")
            << 4 << QByteArray(20, 'a') << QByteArray() << "variables[0].varName";
    }

    void textsWithoutAnExactFormAreNotWritten()
    {
        QFETCH(int, protocol);
        QFETCH(QByteArray, varName);
        QFETCH(QByteArray, mqttHost);
        Project project = ProjectSamples::project(protocol, 1);
        // The bytes go straight into the field, past setTextBytes(), since they include a text
        // that fills the field to its end. No row may be longer than the 20 bytes of varName.
        std::memcpy(project.table.slot(0).varName, varName.constData(), size_t(varName.size()));
        // The terminator is written only where there is room. With all 20 bytes used, index 20
        // would lie outside the field, and the absent NUL is just what that row tests.
        if (varName.size() < 20)
            project.table.slot(0).varName[varName.size()] = '\0';
        QVERIFY(project.settings.mqtt.setTextBytes(Mqtt::Host, mqttHost));
        QByteArray json;
        QString error;
        QVERIFY(!encodeProjectJson(project, &json, &error));
        // Takes the part of the message in front of the first full-width colon, which has to equal
        // the path exactly.
        QTEST(error.section(QStringLiteral("："), 0, 0), "path");
    }

    void filesRoundTripAndNameTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("工程.json"));
        const Project project = ProjectSamples::project(2, 4);
        QString error;
        QVERIFY2(writeProjectJson(path, project, &error), qPrintable(error));
        // Reads the file back through Qt's own parser, apart from the project's reader. If the
        // file does not open, the lambda returns no bytes, which do not parse as an object, and
        // the check fails.
        QVERIFY(QJsonDocument::fromJson([&] {
                    QFile f(path);
                    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
                }())
                    .isObject());
        Project loaded;
        QVERIFY2(readProjectJson(path, loaded, &error), qPrintable(error));
        QVERIFY(ProjectSamples::meaningDifference(project, loaded).isEmpty());

        QFile bad(dir.filePath(QStringLiteral("bad.json")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write(R"({"variables": [{"station": 300}]})");
        // Closing writes out what QFile still holds in its buffer; without it the reader below
        // could find an empty file.
        bad.close();
        const Project before = loaded;
        QVERIFY(!readProjectJson(bad.fileName(), loaded, &error));
        // A fault inside a file needs both names in the message: the file, with the platform's
        // separators, and the path of the key in it. 300 is above the 255 that station can hold.
        QVERIFY2(error.contains(QDir::toNativeSeparators(bad.fileName())) && error.contains("variables[0].station"),
                 qPrintable(error));
        QVERIFY(ProjectSamples::identical(loaded, before));
        // `error` still holds the previous message at this point, which names bad.json, so finding
        // "missing.json" in it shows that this call has set its own.
        QVERIFY(!readProjectJson(dir.filePath(QStringLiteral("missing.json")), loaded, &error));
        QVERIFY2(error.contains(QStringLiteral("missing.json")), qPrintable(error));
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestProjectJson)
#include "tst_ProjectJson.moc"
