// SPDX-License-Identifier: MIT
#include "TestMain.h"
#include "plc/PlcLine.h"
#include "plc/PlcPassJson.h"
#include "plc/PlcValue.h"

#include "DownloadFixtures.h"
#include "TestFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

using Edit = std::function<void(QJsonObject&)>;

// Station 1: a float low word first with 2 decimals, a scaled unsigned 16-bit, a coil, an input register;
// station 2: a holding register. 9600 8 N 1, a reply wait of 100 ms.
Project sampleProject()
{
    // The array order below fixes the slot numbers 0 to 4 that samplePass and the refusal rows
    // rely on; a record inserted in the middle shifts them all.
    Project project;
    project.settings.serialCode = 0x0810;
    project.settings.replyWait = 100;
    // The arguments start with register type, data type, station and address; after a text come
    // word order, decimals and the name. The first record is thus a type 3 register at address 100
    // of station 1, word order 1, 2 decimals.
    const VariableRecord records[] = {
        DownloadFixtures::record(3, 5, 1, 100, "T", 1, 2, "温度"),
        DownloadFixtures::record(3, 2, 1, 10, "P", 0, 1, "压力"),
        DownloadFixtures::record(0, 0, 1, 0, "R", 0, 0, "运行"),
        DownloadFixtures::record(2, 1, 1, 20, "F", 0, 0, "流量"),
        DownloadFixtures::record(3, 2, 2, 7, "L", 0, 0, "液位"),
    };
    for (const VariableRecord& r : records) {
        // The free slot is filled first and then committed, one pair of calls per record, so the
        // next slotForNew hands out the following slot.
        project.table.slotForNew() = r;
        project.table.commitNew();
    }
    // Slot 1 maps 0..400 onto 0..4000. With its one decimal the raw 1001 is 100.1, and 100.1 / 400
    // * 4000 gives the 1001 expected as its cloud text.
    DownloadFixtures::scaleLinearly(project.table.slot(1), "0", "400", "0", "4000");
    return project;
}

// Every status once: a float that reads, a scaled value answered late, a coil with a bad CRC, an exception,
// a silent station.
PlcPassResult samplePass(const Project& project)
{
    PlcPassResult pass;
    // Differs on purpose from the project's own 9600 8 N 1, so the line compared after reading can
    // come from the JSON alone and not from the project.
    PlcLine::parse(QStringLiteral("19200,8,E,1"), &pass.line, nullptr);
    pass.replyWaitMs = 100;
    // Not the number of readings, which is five, so a count derived from the readings instead of
    // read from the JSON would show.
    pass.requests = 7;
    // Fills what the five readings have in common; the fault and the exception code belong to one
    // reading apiece and are set afterwards by index.
    auto reading = [&](int slot, PlcStatus status, QList<quint16> raw, int replyMs) {
        PlcReading r;
        r.slot = slot;
        r.status = status;
        r.raw = raw;
        r.replyMs = replyMs;
        // Readings without registers keep an empty decoded value, which is also what the
        // comparison after reading expects for them.
        if (!raw.isEmpty())
            r.decoded = PlcValue::decode(project.table.slot(slot), raw);
        return r;
    };
    // Low word first, {0, 0x4148} is the float 0x41480000, which is 12.5. The 180 ms of slot 1 lie
    // beyond the 100 ms wait, and -1 stands for no reply time at all on the silent station.
    pass.readings << reading(0, PlcStatus::Ok, {0, 0x4148}, 12) << reading(1, PlcStatus::Slow, {1001}, 180)
                  << reading(2, PlcStatus::BadReply, {}, 9) << reading(3, PlcStatus::Exception, {}, 8)
                  << reading(4, PlcStatus::NoAnswer, {}, -1);
    // The index equals the slot here, because the readings were appended in slot order.
    pass.readings[2].fault = ReplyFault::Crc;
    pass.readings[3].exceptionCode = 2;
    return pass;
}

QByteArray jsonLine(const QJsonObject& o)
{
    // Compact output holds no line breaks of its own, so the newline added here ends the object;
    // joining several results gives the form `--watch` prints.
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

QJsonObject variableEdited(QJsonObject o, int at, const std::function<void(QJsonObject&)>& edit)
{
    // Qt's JSON arrays and objects are values: toArray and toObject hand out copies. The edited
    // variable therefore has to be stored back into the array and the array back into the object,
    // or the edit would be lost.
    QJsonArray variables = o.value(QLatin1String("variables")).toArray();
    QJsonObject v = variables.at(at).toObject();
    edit(v);
    variables[at] = v;
    o[QLatin1String("variables")] = variables;
    return o;
}

} // namespace

// Lets an edit travel through the QVariant behind a test data column. It has to stand outside the
// unnamed namespace, since it specialises a Qt template.
Q_DECLARE_METATYPE(Edit)

// The JSON form of a pass as `plc read --json` prints it, read back for the report: what was read comes back,
// the values from the raw registers by the table's own rules; output of another table or not of this form is
// refused with the reason.
class TestPlcPassJson : public QObject
{
    Q_OBJECT

    Project m_project = sampleProject();

private slots:
    void readsBackWhatWasWritten()
    {
        // Read back against the same project that wrote it, since the reader checks slots, names,
        // stations and registers against the table.
        const PlcPassResult written = samplePass(m_project);
        PlcPassResult read;
        QString error;
        QVERIFY2(PlcPassJson::read(jsonLine(PlcPassJson::write(m_project.table, written)), m_project, &read, &error),
                 qPrintable(error));
        QCOMPARE(PlcLine::text(read.line), QStringLiteral("19200,8,E,1"));
        QCOMPARE(read.requests, 7);
        QCOMPARE(read.replyWaitMs, 100);
        QCOMPARE(read.readings.size(), written.readings.size());
        // The sizes were compared just before, and a failed QCOMPARE leaves the function, so both
        // lists can be indexed by the same i.
        for (int i = 0; i < written.readings.size(); ++i) {
            const PlcReading& w = written.readings.at(i);
            const PlcReading& r = read.readings.at(i);
            QCOMPARE(r.slot, w.slot);
            QCOMPARE(r.status, w.status);
            QCOMPARE(r.raw, w.raw);
            QCOMPARE(r.replyMs, w.replyMs);
            QCOMPARE(r.exceptionCode, w.exceptionCode);
            QCOMPARE(r.fault, w.fault);
            QCOMPARE(r.decoded.text, w.decoded.text);
            QCOMPARE(r.decoded.cloudText, w.decoded.cloudText);
        }
        // Fixed texts besides the comparison with the written pass: two equal but wrong decodings
        // would pass the loop and fail here.
        QCOMPARE(read.readings.at(0).decoded.text, QStringLiteral("12.50"));
        QCOMPARE(read.readings.at(1).decoded.cloudText, QStringLiteral("1001"));
        // The hints come again from what was read: the late reply names the wait that would take it.
        QCOMPARE(read.readings.at(1).hints.size(), 1);
        QCOMPARE(read.readings.at(1).hints.first().kind, PlcHint::Kind::SlowReply);
        // The 180 ms reply leads to 200, the same pair suggestedReplyWait_data lists for PlcHints.
        QCOMPARE(read.readings.at(1).hints.first().suggestedWaitMs, 200);
        // Station 2 never answered while station 1 did.
        QCOMPARE(read.readings.at(4).hints.size(), 1);
        QCOMPARE(read.readings.at(4).hints.first().kind, PlcHint::Kind::StationSilent);
        // Station 1 replied, so the silence belongs to one station and the flag for the whole pass
        // stays off.
        QVERIFY(!read.noStationAnswered);
    }

    // `--watch` prints one object a line: the last pass is the one taken. A pretty-printed object reads too.
    void takesTheLastPassOfAWatch()
    {
        PlcPassResult first = samplePass(m_project);
        PlcPassResult last = first;
        // Raw registers and request count are what tells the two passes apart below. The decoded
        // text still belongs to the first pass and is not compared.
        last.readings[0].raw = {0, 0x4149};
        last.requests = 5;
        const QByteArray watch =
            jsonLine(PlcPassJson::write(m_project.table, first)) + jsonLine(PlcPassJson::write(m_project.table, last));
        PlcPassResult read;
        QString error;
        QVERIFY2(PlcPassJson::read(watch, m_project, &read, &error), qPrintable(error));
        QCOMPARE(read.requests, 5);
        QCOMPARE(read.readings.at(0).raw, (QList<quint16>{0, 0x4149}));
        const QByteArray indented = QJsonDocument(PlcPassJson::write(m_project.table, first)).toJson();
        // Makes sure the object really spans several lines, so that a reader taking the last line
        // for a whole object would fail here.
        QVERIFY(indented.count('\n') > 2);
        QVERIFY2(PlcPassJson::read(indented, m_project, &read, &error), qPrintable(error));
        // The result still held 5 from the watch output; 7 shows that a second read into the same
        // object replaces it.
        QCOMPARE(read.requests, 7);
    }

    // Output written before the reply's fault was named still reads: the status alone is known then.
    void readsOutputWithoutTheFault()
    {
        // Variable 2 is the coil whose reply had the bad CRC, the one reading of the sample with a
        // fault set.
        const QJsonObject o = variableEdited(PlcPassJson::write(m_project.table, samplePass(m_project)), 2,
                                             [](QJsonObject& v) { v.remove(QLatin1String("fault")); });
        PlcPassResult read;
        QString error;
        QVERIFY2(PlcPassJson::read(jsonLine(o), m_project, &read, &error), qPrintable(error));
        QCOMPARE(read.readings.at(2).status, PlcStatus::BadReply);
        // The sample had Crc here. Without the key the fault falls back to None while the status
        // stays BadReply.
        QCOMPARE(read.readings.at(2).fault, ReplyFault::None);
    }

    void refusals_data()
    {
        QTest::addColumn<int>("at"); // the variable edited; -1: the object itself
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("named"); // in the reason
        // Key and value are captured by copy because the edit runs in refusals, long after this
        // function has returned; the key pointer stays valid as it points to a string literal.
        auto set = [](const char* key, const QJsonValue& value) {
            return Edit([key, value](QJsonObject& o) { o[QLatin1String(key)] = value; });
        };
        QTest::newRow("no variables") << -1 << Edit([](QJsonObject& o) { o.remove(QLatin1String("variables")); })
                                      << "plc read --json";
        QTest::newRow("line not a line") << -1 << set("line", QStringLiteral("fast")) << "line";
        QTest::newRow("requests not a count") << -1 << set("requests", -1) << "requests";
        // The five variables take slots 0 to 4, so 5 is the first one beyond.
        QTest::newRow("slot beyond the table") << 0 << set("slot", 5) << "slot";
        // The text "0" would name the right slot; it is refused for its JSON type, without
        // conversion.
        QTest::newRow("slot not a number") << 0 << set("slot", QStringLiteral("0")) << "slot";
        // Variable 0 already claims slot 0, so giving it to variable 1 as well names it a second
        // time.
        QTest::newRow("slot twice") << 1 << set("slot", 0) << "slot 0";
        QTest::newRow("another name") << 0 << set("varName", QStringLiteral("湿度")) << "湿度";
        QTest::newRow("another station") << 0 << set("station", 3) << "slot 0";
        // Slot 0 sits at address 100, so a register one further on belongs to another table.
        QTest::newRow("another register") << 0 << set("register", QStringLiteral("4X(D)101")) << "4X(D)101";
        QTest::newRow("unknown status") << 0 << set("status", QStringLiteral("fine")) << "fine";
        // 16712 is 0x4148, the high word of 12.5 on its own; a float takes two registers.
        QTest::newRow("raw short of the float") << 0 << set("raw", QJsonArray{16712}) << "raw";
        // Variable 4 is the silent station: a reading without an answer can have no registers.
        QTest::newRow("raw beside no answer") << 4 << set("raw", QJsonArray{1}) << "raw";
        // The count is right for a float, but 70000 is above 65535, the most a 16-bit register
        // holds.
        QTest::newRow("raw beyond a register") << 0 << set("raw", QJsonArray{0, 70000}) << "raw";
        // A default QJsonValue is null, so the key stays in place with no usable code behind it.
        QTest::newRow("exception without its code") << 3 << set("exception", QJsonValue()) << "exception";
        QTest::newRow("reply time negative") << 0 << set("replyMs", -3) << "replyMs";
    }

    void refusals()
    {
        QFETCH(int, at);
        QFETCH(Edit, edit);
        QFETCH(QString, named);
        QJsonObject o = PlcPassJson::write(m_project.table, samplePass(m_project));
        if (at < 0)
            edit(o);
        else
            o = variableEdited(o, at, edit);
        PlcPassResult read;
        // A mark that neither the sample (7) nor the edits produce, so a reader that fills the
        // result before it has checked everything is caught.
        read.requests = 99;
        QString error;
        QVERIFY(!PlcPassJson::read(jsonLine(o), m_project, &read, &error));
        QVERIFY2(error.contains(named), qPrintable(error));
        QCOMPARE(read.requests, 99); // left as it was
    }

    void refusesAFileNotOfThisForm_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("the lines for a person") << QByteArray("0  温度  4X(D)100  12.50  -  正常  12 毫秒\n");
        // Valid JSON, but an array at the top where an object is needed.
        QTest::newRow("a JSON list") << QByteArray("[1, 2]\n");
        // A JSON object this time, but one without the variables list.
        QTest::newRow("the detection's output") << QByteArray(R"({"found": [], "tried": 30})"
                                                              "\n");
    }

    void refusesAFileNotOfThisForm()
    {
        QFETCH(QByteArray, text);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("plc.json"));
        QVERIFY(TestFiles::write(path, text));
        PlcPassResult read;
        QString error;
        QVERIFY(!PlcPassJson::readFile(path, m_project, &read, &error));
        // The reason must name the file and also the command whose output is wanted, so the user
        // knows what to supply instead.
        QVERIFY2(error.contains(QStringLiteral("plc.json")) && error.contains(QStringLiteral("plc read --json")),
                 qPrintable(error));
        // This file was never written. The error text left by the call before names plc.json, so
        // finding none.json in it proves that it was replaced.
        QVERIFY(!PlcPassJson::readFile(dir.filePath(QStringLiteral("none.json")), m_project, &read, &error));
        QVERIFY2(error.contains(QStringLiteral("none.json")), qPrintable(error));
    }
};

DTUCONF_TEST_MAIN(TestPlcPassJson)
#include "tst_PlcPassJson.moc"
