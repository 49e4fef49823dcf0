// SPDX-License-Identifier: MIT
#include "ProjectSamples.h"
#include "TestMain.h"
#include "project/VariableRow.h"

#include <QTest>

namespace {

using T = VariableRecord::Text;

// Numeric part of a sample record. The rows fill it by position, so the order of the members
// decides what each number in a row means.
struct Head
{
    int regType, dataType, station, address, decimals, wordOrder;
};

// On/off bytes of a sample record, also filled by position. They are full bytes and not bool, so
// that a row can store values such as 0x80.
struct Flags
{
    quint8 writable, secure, stored, scaled, outFloat;
};

// Builds a record with fixed names and ranges and returns it as raw bytes, a type that a test data
// column can carry without registration.
QByteArray make(Head h, Flags f, const QString& period = QStringLiteral("5"))
{
    VariableRecord r{};
    r.setRegType(h.regType);
    r.setDataType(h.dataType);
    r.setStation(h.station);
    r.setAddress(quint16(h.address));
    r.setDecimals(h.decimals);
    r.setWordOrder(h.wordOrder);
    // Both reserved fields get all their bits set. Were they to leak into a neighbouring value,
    // the expected texts would no longer match.
    r.setKindReserved(3);
    r.setFormatReserved(7);
    r.writable = f.writable;
    r.secure = f.secure;
    r.stored = f.stored;
    r.scaled = f.scaled;
    r.outFloat = f.outFloat;
    ProjectSamples::setText(r, T::VarName, QStringLiteral("温度"));
    ProjectSamples::setText(r, T::BindName, QStringLiteral("temp"));
    ProjectSamples::setText(r, T::UnitText, QStringLiteral("℃"));
    ProjectSamples::setText(r, T::PeriodText, period);
    ProjectSamples::setText(r, T::InMinText, QStringLiteral("0"));
    ProjectSamples::setText(r, T::InMaxText, QStringLiteral("27648"));
    ProjectSamples::setText(r, T::OutMinText, QStringLiteral("-20"));
    ProjectSamples::setText(r, T::OutMaxText, QStringLiteral("100.5"));
    return QByteArray(reinterpret_cast<const char*>(&r), sizeof r);
}

// Splits an expected row at the bars. Empty parts are kept, so two bars in a row stand for an
// empty column and the later columns do not shift.
QStringList columns(const QString& joined)
{
    return joined.split(QLatin1Char('|'));
}

} // namespace

// Checks the 18 column texts that fillVariableRow makes from one record, and the headers above
// them. A row test builds its record with make(), carries it as bytes through the data table,
// restores it and compares the full list with the split text. Records with type codes outside the
// usual ones are checked more loosely, for column count and a few cells.
class TestVariableRow : public QObject
{
    Q_OBJECT

private slots:
    void headers()
    {
        QCOMPARE(variableListHeaders().size(), 18);
        QCOMPARE(variableListHeaders().first(), QStringLiteral("站地址"));
        QCOMPARE(variableListHeaders().at(11), QStringLiteral("采集周期"));
        QCOMPARE(variableListHeaders().last(), QStringLiteral("输出数据类型"));
    }

    void rowTexts_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QStringList>("row");
        const QString names = QStringLiteral("温度|temp|℃");
        QTest::newRow("float on 4X, everything on") << make({3, 5, 1, 100, 4, 1}, {1, 1, 1, 1, 1})
                                                    << columns("1|10进制浮点数|4X(D)100|4|低位前高位后|" + names +
                                                               "|读写|启用|存储|5分钟|启用|0|27648|-20|100.5|浮点数");
        // Word order 1 is stored, but a bit has no word order and the column reads NULL. The
        // decimals are shown as stored, 4.
        QTest::newRow("bit on 0X with decimals 4 left over")
            << make({0, 0, 2, 0, 4, 1}, {0, 0, 1, 1, 0})
            << columns("2|位变量|0X(M)0|4|NULL|" + names + "|只读|不启用|存储|5分钟|启用|0|27648|-20|100.5|整数");
        QTest::newRow("discrete input") << make({1, 0, 255, 65535, 0, 0}, {0, 0, 1, 1, 0})
                                        << columns("255|位变量|1X(M)65535|0|NULL|" + names +
                                                   "|只读|不启用|存储|5分钟|启用|0|27648|-20|100.5|整数");
        // The record does hold the period 10; with storage off its column is empty, not NULL.
        QTest::newRow("storage off hides the period")
            << make({2, 1, 3, 7, 0, 0}, {1, 0, 0, 1, 1}, QStringLiteral("10"))
            << columns("3|有符号16位|3X(D)7|0|NULL|" + names + "|读写|不启用|不存储||启用|0|27648|-20|100.5|浮点数");
        // Scaling off replaces five columns: the four range texts and the output type, although
        // the ranges and outFloat = 1 are still in the record.
        QTest::newRow("scaling off shows NULLs")
            << make({3, 2, 4, 8, 1, 1}, {1, 1, 1, 0, 1})
            << columns("4|无符号16位|4X(D)8|1|NULL|" + names + "|读写|启用|存储|5分钟|不启用|NULL|NULL|NULL|NULL|NULL");
        QTest::newRow("32-bit high word first") << make({3, 3, 5, 9, 2, 0}, {0, 0, 0, 0, 0})
                                                << columns("5|有符号32位|4X(D)9|2|高位前低位后|" + names +
                                                           "|只读|不启用|不存储||不启用|NULL|NULL|NULL|NULL|NULL");
        // The five flags are 7, 0x80, 0xFF, 2 and 9; a comparison with 1 would show them as off.
        // Decimals 15 is the largest value of the four-bit field.
        QTest::newRow("any non-zero flag is set, decimals as stored")
            << make({3, 4, 6, 10, 15, 1}, {7, 0x80, 0xFF, 2, 9})
            << columns("6|无符号32位|4X(D)10|15|低位前高位后|" + names +
                       "|读写|启用|存储|5分钟|启用|0|27648|-20|100.5|浮点数");
        // The unit is appended to whatever text is stored; the period need not be a number.
        QTest::newRow("Chinese period") << make({3, 1, 1, 1, 0, 0}, {0, 0, 1, 0, 0}, QStringLiteral("五"))
                                        << columns("1|有符号16位|4X(D)1|0|NULL|" + names +
                                                   "|只读|不启用|存储|五分钟|不启用|NULL|NULL|NULL|NULL|NULL");
    }

    void rowTexts()
    {
        QFETCH(QByteArray, record);
        VariableRecord r;
        // Copies the bytes back into a real record, the reverse of the last line of make().
        std::memcpy(&r, record.constData(), sizeof r);
        QTEST(fillVariableRow(r), "row");
    }

    // Register type and data type are three bits wide, so a record can hold codes up to 7. These
    // must still give a full row.
    void damagedTypesStillGiveEighteenColumns_data()
    {
        QTest::addColumn<int>("regType");
        QTest::addColumn<int>("dataType");
        QTest::addColumn<QString>("order");
        // 32-bit order applies to every type code from 3 on.
        QTest::newRow("regType 4") << 4 << 1 << "NULL";
        QTest::newRow("regType 7, dataType 7") << 7 << 7 << "高位前低位后";
        // The order bit is 0 in these records, so a 32-bit type reads high word first. Data type 1
        // in the first row lies below 3 and gives NULL.
        QTest::newRow("dataType 6") << 3 << 6 << "高位前低位后";
    }

    void damagedTypesStillGiveEighteenColumns()
    {
        QFETCH(int, regType);
        QFETCH(int, dataType);
        VariableRecord r{};
        r.setRegType(regType);
        r.setDataType(dataType);
        r.setAddress(321);
        const QStringList row = fillVariableRow(r);
        QCOMPARE(row.size(), 18);
        QVERIFY(!row.at(1).isEmpty());
        // Only the end of the text is checked: the address must stay readable whatever prefix an
        // unknown register type gets.
        QVERIFY2(row.at(2).endsWith(QStringLiteral("321")), qPrintable(row.at(2)));
        QTEST(row.at(4), "order");
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestVariableRow)
#include "tst_VariableRow.moc"
