// SPDX-License-Identifier: MIT
#include "TestMain.h"
#include "plc/PlcValue.h"
#include "plc/PlcWrite.h"

#include "DownloadFixtures.h"

#include <QTest>

// Lets the scaling result be a data column; as a specialisation of a Qt template it stands outside
// the unnamed namespace.
Q_DECLARE_METATYPE(PlcValue::Scaling)

namespace {

using T = VariableRecord::Text;

VariableRecord variable(int regType, int dataType, int wordOrder = 0, int decimals = 0)
{
    // Starts from an empty record, so scaling stays off unless scaled() switches it on.
    VariableRecord r{};
    r.setStation(1);
    r.setRegType(regType);
    r.setDataType(dataType);
    r.setWordOrder(wordOrder);
    r.setDecimals(decimals);
    // One address for all records; writeRequests expects the same 100 in the request.
    r.setAddress(100);
    // Writable by default, so a refused row in writeRequests_data is refused for the reason its
    // name gives; the read-only row clears this itself.
    r.writable = 1;
    return r;
}

// Scaled from [inMin, inMax] onto [outMin, outMax].
VariableRecord scaled(VariableRecord r, const QStringList& texts, bool outFloat)
{
    // Works on its own copy of the record, so variable(...) can be passed in directly.
    r.scaled = 1;
    r.outFloat = outFloat ? 1 : 0;
    // The order of the four texts in every call: input minimum, input maximum, output minimum,
    // output maximum. at(i) needs all four to be there.
    const T fields[] = {T::InMinText, T::InMaxText, T::OutMinText, T::OutMaxText};
    for (int i = 0; i < 4; ++i)
        r.setTextBytes(fields[i], texts.at(i).toUtf8());
    return r;
}

} // namespace

// Checks the way between raw registers and values in both directions: decoding by type, word order
// and decimals with the optional linear scaling, the count and function code of a read, and the
// write request made from a typed value. The data rows carry complete records, and accepted writes
// to holding registers are decoded again, which ties the two directions together.
class TestPlcValue : public QObject
{
    Q_OBJECT
private slots:
    void decode_data()
    {
        QTest::addColumn<VariableRecord>("record");
        QTest::addColumn<QList<quint16>>("raw");
        QTest::addColumn<QString>("text");  // as the unit reports it
        QTest::addColumn<QString>("cloud"); // a scaled variable's cloud value
        QTest::addColumn<PlcValue::Scaling>("scaling");
        using S = PlcValue::Scaling;
        QTest::newRow("coil on") << variable(0, 0) << QList<quint16>{1} << "1"
                                 << "" << S::Off;
        // A bit has no decimal places, so the text is "0" and not "0.00" despite the 2 in the
        // record.
        QTest::newRow("discrete input off, decimals ignored") << variable(1, 0, 0, 2) << QList<quint16>{0} << "0"
                                                              << "" << S::Off;
        // 0xFF9C is 65436 unsigned; as a signed 16-bit number it is 65436 - 65536 = -100.
        QTest::newRow("int16 negative") << variable(3, 1) << QList<quint16>{0xFF9C} << "-100"
                                        << "" << S::Off;
        QTest::newRow("int16 with 2 decimals") << variable(3, 1, 0, 2) << QList<quint16>{2345} << "23.45"
                                               << "" << S::Off;
        // The raw value is -5. Its whole part after two places is 0, which carries no sign, so the
        // minus must not get lost on the way.
        QTest::newRow("int16 -0.05") << variable(3, 1, 0, 2) << QList<quint16>{0xFFFB} << "-0.05"
                                     << "" << S::Off;
        QTest::newRow("uint16 top") << variable(2, 2) << QList<quint16>{0xFFFF} << "65535"
                                    << "" << S::Off;
        // The digits are padded with zeros up to the four places: 7 becomes 0.0007.
        QTest::newRow("uint16 with 4 decimals") << variable(2, 2, 0, 4) << QList<quint16>{7} << "0.0007"
                                                << "" << S::Off;
        // 0xFFFE7960 is -100000 in two's complement. The next row has the same words swapped with
        // word order 1 and must give the same number.
        QTest::newRow("int32 high word first") << variable(3, 3, 0) << QList<quint16>{0xFFFE, 0x7960} << "-100000"
                                               << "" << S::Off;
        QTest::newRow("int32 low word first") << variable(3, 3, 1) << QList<quint16>{0x7960, 0xFFFE} << "-100000"
                                              << "" << S::Off;
        // 0xB2D05E00 is 3000000000, above the 2147483647 a signed 32-bit number reaches, so a
        // signed step in between would turn it negative.
        QTest::newRow("uint32 above int32") << variable(4 - 1, 4, 0) << QList<quint16>{0xB2D0, 0x5E00} << "3000000000"
                                            << "" << S::Off;
        QTest::newRow("uint32 low first, 3 decimals")
            << variable(3, 4, 1, 3) << QList<quint16>{0x5E00, 0xB2D0} << "3000000.000"
            << "" << S::Off;
        QTest::newRow("float ABCD") << variable(3, 5, 0, 2) << QList<quint16>{0x41BC, 0x0000} << "23.50"
                                    << "" << S::Off;
        QTest::newRow("float CDAB") << variable(3, 5, 1, 1) << QList<quint16>{0x0000, 0x41BC} << "23.5"
                                    << "" << S::Off;
        // 0x3F9D70A4 is about 1.23; one decimal place leaves 1.2.
        QTest::newRow("float rounded to its places") << variable(3, 5, 0, 1) << QList<quint16>{0x3F9D, 0x70A4} << "1.2"
                                                     << "" << S::Off;
        // NaN is reported as text but yields no number, which decode() checks through has_value.
        QTest::newRow("float NaN") << variable(3, 5, 0, 2) << QList<quint16>{0x7FC0, 0x0000} << "NaN"
                                   << "" << S::Off;
        // A register whose type code is 0 gives its plain number; the 2 decimals are ignored, or
        // the text would be 12.34.
        QTest::newRow("type code 0 on a register") << variable(3, 0, 0, 2) << QList<quint16>{1234} << "1234"
                                                   << "" << S::Off;
        // 4-20 mA on 0..4000 raw to 0..400.0 kPa, and the same rounded to an integer output.
        QTest::newRow("scaled to a float")
            << scaled(variable(2, 2, 0, 1), {"0", "400", "0", "4000"}, true) << QList<quint16>{1001} << "100.1"
            << "1001" << S::Valid;
        // 5 of 0..10 onto 0..1 is 0.5, which becomes 1.
        QTest::newRow("scaled to an integer, rounded half away from zero")
            << scaled(variable(3, 1), {"0", "10", "0", "1"}, false) << QList<quint16>{5} << "5"
            << "1" << S::Valid;
        // 0xFFFB is -5 and maps to -0.5, rounded to -1. It lies below the input minimum of 0 and
        // is still carried on along the line, not clamped.
        QTest::newRow("scaled negative, rounded away from zero")
            << scaled(variable(3, 1), {"0", "10", "0", "1"}, false) << QList<quint16>{0xFFFB} << "-5"
            << "-1" << S::Valid;
        // The output runs downwards: 100 + 25 * (0 - 100) / 100 = 75.
        QTest::newRow("scaled with a falling map")
            << scaled(variable(3, 2), {"0", "100", "100", "0"}, true) << QList<quint16>{25} << "25"
            << "75" << S::Valid;
        // 1 of 0..3 onto 0..1 is a third, cut to 0.3333.
        QTest::newRow("scaled float output keeps four places")
            << scaled(variable(3, 2), {"0", "3", "0", "1"}, true) << QList<quint16>{1} << "1"
            << "0.3333" << S::Valid;
        // A scaling that cannot be used takes away the cloud value alone; the unit's own text is
        // still reported.
        QTest::newRow("scaling text not a number")
            << scaled(variable(3, 2), {"0", "abc", "0", "1"}, true) << QList<quint16>{7} << "7"
            << "" << S::NotNumbers;
        // With equal input ends the slope would divide by zero, so this case has a state of its
        // own.
        QTest::newRow("scaling inMin equals inMax")
            << scaled(variable(3, 2), {"5", "5", "0", "1"}, true) << QList<quint16>{7} << "7"
            << "" << S::EqualInputs;
    }

    void decode()
    {
        QFETCH(VariableRecord, record);
        QFETCH(QList<quint16>, raw);
        QFETCH(QString, text);
        QFETCH(QString, cloud);
        const PlcValue::Decoded d = PlcValue::decode(record, raw);
        QCOMPARE(d.text, text);
        QCOMPARE(d.value.has_value(), text != QLatin1String("NaN"));
        // The number must equal the reported text, places included: the float near 1.23 has to
        // give 1.2 here too.
        if (d.value)
            QCOMPARE(*d.value, text.toDouble());
        QCOMPARE(d.cloudText, cloud);
        // An empty cloud column means that no cloud value may exist, be it for lack of scaling or
        // for unusable texts.
        QCOMPARE(d.cloudValue.has_value(), !cloud.isEmpty());
        QTEST(d.scaling, "scaling");
    }

    void registersOfEachType_data()
    {
        QTest::addColumn<VariableRecord>("record");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("function");
        // Data type 3 would take two registers, but a coil counts as one whatever its type says.
        QTest::newRow("0X") << variable(0, 3) << 1 << 1;
        QTest::newRow("1X") << variable(1, 0) << 1 << 2;
        // Codes and register types do not run in parallel: input registers (type 2) are read by
        // function 4, holding registers (type 3) by function 3.
        QTest::newRow("3X int16") << variable(2, 1) << 1 << 4;
        QTest::newRow("4X uint32") << variable(3, 4) << 2 << 3;
        QTest::newRow("4X float") << variable(3, 5) << 2 << 3;
    }

    void registersOfEachType()
    {
        QFETCH(VariableRecord, record);
        QTEST(PlcValue::registerCount(record), "count");
        QTEST(int(PlcValue::readFunction(record)), "function");
    }

    void writeRequests_data()
    {
        QTest::addColumn<VariableRecord>("record");
        QTest::addColumn<QString>("value");
        // 0 marks a row that has to be refused.
        QTest::addColumn<int>("function");
        QTest::addColumn<QList<quint16>>("words"); // empty: refused
        // Modbus function 5 takes 0xFF00 for on, not 1.
        QTest::newRow("coil on") << variable(0, 0) << "1" << 5 << QList<quint16>{0xFF00};
        QTest::newRow("coil 2 refused") << variable(0, 0) << "2" << 0 << QList<quint16>{};
        // -23.45 with two places is -2345, which is 0xF6D7 in 16 bits.
        QTest::newRow("int16 with decimals") << variable(3, 1, 0, 2) << "-23.45" << 6 << QList<quint16>{0xF6D7};
        // 2.50 has one place that counts, so it fits one decimal: 2.5 * 10 = 25.
        QTest::newRow("trailing zeros are no extra places")
            << variable(3, 2, 0, 1) << "2.50" << 6 << QList<quint16>{25};
        // 2.25 would need a raw 22.5; it is refused instead of being rounded.
        QTest::newRow("too many places") << variable(3, 1, 0, 1) << "2.25" << 0 << QList<quint16>{};
        // 327.68 becomes 32768, one more than a signed 16-bit register holds.
        QTest::newRow("int16 too large") << variable(3, 1, 0, 2) << "327.68" << 0 << QList<quint16>{};
        QTest::newRow("uint16 negative") << variable(3, 2) << "-1" << 0 << QList<quint16>{};
        // Two-register values go out by function 16 in a single request, with the words in the
        // record's own order.
        QTest::newRow("int32 low word first") << variable(3, 3, 1) << "-100000" << 16 << QList<quint16>{0x7960, 0xFFFE};
        QTest::newRow("uint32 high word first")
            << variable(3, 4, 0) << "3000000000" << 16 << QList<quint16>{0xB2D0, 0x5E00};
        // The float is sent as it is, 0x41BC0000 for 23.5; the decimals do not multiply it.
        QTest::newRow("float") << variable(3, 5, 0, 2) << "23.5" << 16 << QList<quint16>{0x41BC, 0};
        QTest::newRow("not a number") << variable(3, 2) << "12a" << 0 << QList<quint16>{};
        VariableRecord readOnly = variable(3, 2);
        readOnly.writable = 0;
        QTest::newRow("read-only") << readOnly << "1" << 0 << QList<quint16>{};
        // Modbus has no function that writes input registers or discrete inputs, so the writable
        // flag does not help here.
        QTest::newRow("input register") << variable(2, 2) << "1" << 0 << QList<quint16>{};
        QTest::newRow("discrete input") << variable(1, 0) << "1" << 0 << QList<quint16>{};
    }

    void writeRequests()
    {
        QFETCH(VariableRecord, record);
        QFETCH(QString, value);
        QFETCH(int, function);
        QFETCH(QList<quint16>, words);
        ModbusRequest request;
        QString refusal;
        QCOMPARE(PlcWrite::request(record, value, &request, &refusal), function != 0);
        // A refusal must give a reason. The test ends there, since the request has no expected
        // content to compare.
        if (function == 0) {
            QVERIFY(!refusal.isEmpty());
            return;
        }
        QCOMPARE(int(request.function), function);
        // The same words go through decode below: 0xF6D7 with two decimals has to give -23.45
        // again.
        QCOMPARE(request.values, words);
        QCOMPARE(int(request.address), 100);
        // What is written reads back as the value written.
        if (record.regType() == 3)
            QCOMPARE(PlcValue::decode(record, words).value, value.toDouble());
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestPlcValue)
#include "tst_PlcValue.moc"
