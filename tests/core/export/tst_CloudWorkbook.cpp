// SPDX-License-Identifier: MIT
#include "TestFiles.h"
#include "TestMain.h"
#include "export/CloudSheet.h"
#include "export/CloudWorkbook.h"

#include "XlsxCells.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

using T = VariableRecord::Text;

// Fixture for one variable, with defaults that give a plain, unscaled, read-only integer which is
// not stored. Test rows name just the fields they change. Designated initializers must follow the
// declaration order, so moving a field here can break the rows that use it.
struct Var
{
    int dataType = 1;
    int decimals = 0;
    const char* varName = "v";
    const char* bindName = "b";
    bool stored = false;
    const char* period = "5";
    bool secure = false;
    bool writable = false;
    const char* unit = "";
    quint8 scaled = 0;
    quint8 outFloat = 0;
    // The limits have values even while scaled is 0, so a row without scaling also proves that
    // these texts stay out of the sheet.
    const char* inMin = "0";
    const char* inMax = "100";
    const char* outMin = "0";
    const char* outMax = "10";
};

// Turns the fixture into a record through the record's own setters, so that a text which does not
// fit is noticed here and not later as a wrong cell.
VariableRecord makeRecord(const Var& v)
{
    VariableRecord r{};
    // Data type 0, the bit, goes with register type 0; the other data types use register type 3.
    r.setRegType(v.dataType == 0 ? 0 : 3);
    r.setDataType(v.dataType);
    r.setStation(1);
    r.setDecimals(v.decimals);
    r.writable = v.writable;
    r.secure = v.secure;
    r.stored = v.stored;
    r.scaled = v.scaled;
    r.outFloat = v.outFloat;
    const QList<QPair<T, const char*>> texts = {
        {T::VarName, v.varName}, {T::BindName, v.bindName}, {T::UnitText, v.unit},     {T::PeriodText, v.period},
        {T::InMinText, v.inMin}, {T::InMaxText, v.inMax},   {T::OutMinText, v.outMin}, {T::OutMaxText, v.outMax},
    };
    for (const auto& [field, text] : texts) {
        QString error;
        // A fixture that does not fit stops the whole run. The QVERIFY macros leave with a bare
        // return, which a function returning a record cannot use.
        if (!r.setText(field, QString::fromUtf8(text), &error))
            qFatal("fixture text does not fit: %s", qPrintable(error));
    }
    return r;
}

// Decodes the literals as UTF-8 explicitly, so the Chinese texts do not depend on the locale.
QStringList texts(std::initializer_list<const char*> utf8)
{
    QStringList out;
    for (const char* t : utf8)
        out << QString::fromUtf8(t);
    return out;
}

// The 15 column titles in sheet order. The expected rows below have 15 cells too, with empty texts
// standing for the columns that do not apply.
const QStringList header =
    texts({"变量ID", "变量名称", "对接名称", "数据类型", "存储方式", "采集周期", "启用安全配置", "读写类型", "变量单位",
           "启用线性换算", "输入最小值", "输入最大值", "输出最小值", "输出最大值", "输出数据类型"});

// Expected row of system variable i, which must be 0 to 8 because the array is indexed unchecked.
// The ID is passed apart from i, since these rows follow the user's variables: after three of
// them, row 0 has ID 3.
QStringList systemRow(int i, int id)
{
    // Name, interface name, data type and access; the other cells are the same for the nine rows.
    // The reboot switch is the one writable entry.
    static const char* const rows[9][4] = {
        {"模组重启开关", "reboot", "布尔", "可读可写"},
        {"iccid号码", "iccid", "长整数", "只读"},
        {"iccid号码前10位", "iccid1", "整数", "只读"},
        {"iccid号码后10位", "iccid2", "整数", "只读"},
        {"4G信号强度", "ltecsq", "整数", "只读"},
        {"经度", "lng", "浮点数", "只读"},
        {"纬度", "lat", "浮点数", "只读"},
        {"远程ID", "remoteid", "长整数", "只读"},
        {"远程密码", "remotepw", "长整数", "只读"},
    };
    const auto* r = rows[i];
    return QStringList{QString::number(id)} +
           texts({r[0], r[1], r[2], "不存储", "", "不启用", r[3], "", "不启用", "", "", "", "", ""});
}

// The three variables of the layout cases and their expected rows with IDs 0..2.
QList<VariableRecord> threeVariables()
{
    // Stored with the default period "5", which the sheet shows as "5分钟". This is the one stored
    // variable of the three.
    Var a;
    a.varName = "温度";
    a.bindName = "T1";
    a.dataType = 5;
    a.decimals = 1;
    a.unit = "℃";
    a.stored = true;
    Var b;
    b.varName = "运行";
    b.bindName = "Run";
    b.dataType = 0;
    b.writable = true;
    Var c;
    c.varName = "压力";
    c.bindName = "P";
    c.dataType = 2;
    // Scaling is on and the limits are the defaults of Var, which gives the cells 0, 100, 0, 10.
    // The nonzero outFloat gives 浮点数 as the output type, while the variable itself stays 整数.
    c.scaled = 1;
    c.outFloat = 1;
    return {makeRecord(a), makeRecord(b), makeRecord(c)};
}

// Must keep the order of threeVariables(), because the ID cell is the position in the table.
QList<QStringList> threeVariableRows()
{
    return {
        texts({"0", "温度", "T1", "浮点数", "存储", "5分钟", "不启用", "只读", "℃", "不启用", "", "", "", "", ""}),
        texts({"1", "运行", "Run", "布尔", "不存储", "", "不启用", "可读可写", "", "不启用", "", "", "", "", ""}),
        texts({"2", "压力", "P", "整数", "不存储", "", "不启用", "只读", "", "启用", "0", "100", "0", "10", "浮点数"}),
    };
}

// Builds a table in list order: the record is written into the slot first and committed after
// that, once per record. The expected IDs rest on this order.
VariableTable tableOf(const QList<VariableRecord>& records)
{
    VariableTable table;
    for (const VariableRecord& r : records) {
        table.slotForNew() = r;
        table.commitNew();
    }
    return table;
}

// Lists hidden and system entries as well, so a leftover temporary file with a leading dot is
// seen. Sorting by name lets two listings be compared directly.
QStringList entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// Exports tables to real workbook files and reads them back, so that the sheet's content and the
// writing are checked together. The layout tests compare whole sheets, the row tests one variable
// under the header, and the last three tests look at what happens to the target file and its
// folder.
class TestCloudWorkbook : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests of this class, which therefore use different file names or subfolders in
    // it. It is removed together with the test object.
    QTemporaryDir m_dir;

    // Writes the table and compares every cell of the first sheet, as openpyxl reads it, with expected.
    void exportAndCompare(const QList<VariableRecord>& records, bool system, const QList<QStringList>& expected)
    {
        // The row's tag becomes the file name, as in "scaling-int.xlsx", so tags must be usable as
        // file names and should differ between layout and variableRow.
        const QString path = m_dir.filePath(QStringLiteral("%1.xlsx").arg(QTest::currentDataTag()));
        QString error;
        // A failed check returns from this helper but not from the test that called it. Both
        // callers have the call as their last statement, so nothing runs on after a failure.
        QVERIFY2(writeCloudWorkbook(path, CloudSheet::build(tableOf(records), system), &error), qPrintable(error));
        XlsxCells cells;
        QVERIFY2(XlsxCells::read(path, &cells, &error), qPrintable(error));
        QCOMPARE(cells.sheetNames.size(), 1);
        const QString mismatch = cells.compare(expected);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void layout_data()
    {
        QTest::addColumn<QList<VariableRecord>>("records");
        QTest::addColumn<bool>("system");
        QTest::addColumn<QList<QStringList>>("expected");

        // Without user variables the system rows start at ID 0; in the next list they come after
        // three variables and run from 3 to 11.
        QList<QStringList> systemOnly{header};
        for (int i = 0; i < 9; ++i)
            systemOnly << systemRow(i, i);
        QList<QStringList> threeAndSystem = QList<QStringList>{header} + threeVariableRows();
        for (int i = 0; i < 9; ++i)
            threeAndSystem << systemRow(i, 3 + i);

        QTest::newRow("empty") << QList<VariableRecord>() << false << QList<QStringList>{header};
        QTest::newRow("empty-system") << QList<VariableRecord>() << true << systemOnly;
        QTest::newRow("three") << threeVariables() << false << QList<QStringList>{header} + threeVariableRows();
        QTest::newRow("three-system") << threeVariables() << true << threeAndSystem;

        // A table filled to its capacity, with the system rows added behind it. Their IDs start at
        // Capacity, so the sheet must hold nine more rows than the table can.
        QList<VariableRecord> full;
        QList<QStringList> fullRows{header};
        for (int k = 0; k < VariableTable::Capacity; ++k) {
            full << makeRecord(Var{.dataType = 0});
            fullRows << QStringList{QString::number(k)} +
                            texts({"v", "b", "布尔", "不存储", "", "不启用", "只读", "", "不启用", "", "", "", "", ""});
        }
        for (int i = 0; i < 9; ++i)
            fullRows << systemRow(i, VariableTable::Capacity + i);
        QTest::newRow("full-system") << full << true << fullRows;
    }

    void layout()
    {
        QFETCH(QList<VariableRecord>, records);
        QFETCH(bool, system);
        QFETCH(QList<QStringList>, expected);
        exportAndCompare(records, system, expected);
    }

    // One variable under the header: the row as the platform reads it.
    void variableRow_data()
    {
        QTest::addColumn<VariableRecord>("record");
        QTest::addColumn<QStringList>("expected");

        // Puts ID 0 and the default names "v" and "b" before the tail, so a row that changes the
        // names cannot use this helper. The tail holds the remaining 12 cells.
        auto add = [](const char* tag, Var v, QStringList tail) {
            QTest::newRow(tag) << makeRecord(v) << texts({"0", "v", "b"}) + tail;
        };
        // The 11 cells after the data type for a variable with nothing switched on; withType()
        // puts the type before them.
        const QStringList plain = texts({"不存储", "", "不启用", "只读", "", "不启用", "", "", "", "", ""});
        auto withType = [&](const char* type) { return QStringList{QString::fromUtf8(type)} + plain; };

        // Column 4: decimals first, then the data type.
        add("float-no-decimals", Var{.dataType = 5, .decimals = 0}, withType("浮点数"));
        add("float-decimals", Var{.dataType = 5, .decimals = 4}, withType("浮点数"));
        // Two decimals turn an integer register into 浮点数, because the value shown has a fraction;
        // the next row has the same type without decimals and stays 整数.
        add("u16-decimals-2", Var{.dataType = 2, .decimals = 2}, withType("浮点数"));
        add("u16-no-decimals", Var{.dataType = 2, .decimals = 0}, withType("整数"));
        add("s16", Var{.dataType = 1}, withType("整数"));
        add("s32", Var{.dataType = 3}, withType("整数"));
        add("u32", Var{.dataType = 4}, withType("整数"));
        add("s32-decimals-1", Var{.dataType = 3, .decimals = 1}, withType("浮点数"));
        add("bit", Var{.dataType = 0}, withType("布尔"));
        // Decimals are looked at before the type, so even a bit with 4 decimals left over is
        // exported as 浮点数.
        add("bit-left-with-decimals-4", Var{.dataType = 0, .decimals = 4}, withType("浮点数"));
        // A type outside 0 to 5 is shown with its number instead of being taken for a known one.
        // With decimals, as in the next row, the number does not appear.
        add("damaged-type-6", Var{.dataType = 6}, withType("未知(6)"));
        add("damaged-type-7-decimals", Var{.dataType = 7, .decimals = 3}, withType("浮点数"));

        // Storage, access, safety, unit, scaling.
        add("not-stored-period-ignored", Var{.stored = false, .period = "10"}, withType("整数"));
        add("stored-10", Var{.stored = true, .period = "10"},
            texts({"整数", "存储", "10分钟", "不启用", "只读", "", "不启用", "", "", "", "", ""}));
        add("secure-writable-unit", Var{.secure = true, .writable = true, .unit = "米/秒"},
            texts({"整数", "不存储", "", "启用", "可读可写", "米/秒", "不启用", "", "", "", "", ""}));
        // With scaling off the last five cells stay empty, although limits and a float output type
        // are set in the record.
        add("scaling-off-texts-ignored", Var{.scaled = 0, .outFloat = 1}, withType("整数"));
        // The limits reach the sheet as the texts they are: 99999999999 is beyond 32 bits and -1.5
        // keeps its fraction, though the output type is 整数.
        add("scaling-int",
            Var{.scaled = 1, .outFloat = 0, .inMin = "4", .inMax = "20", .outMin = "-1.5", .outMax = "99999999999"},
            texts({"整数", "不存储", "", "不启用", "只读", "", "启用", "4", "20", "-1.5", "99999999999", "整数"}));
        // The flags are bytes, and a value other than 0 counts as set: 2 switches scaling on and 7
        // selects 浮点数.
        add("scaling-float-flags-non-zero", Var{.scaled = 2, .outFloat = 7},
            texts({"整数", "不存储", "", "不启用", "只读", "", "启用", "0", "100", "0", "10", "浮点数"}));
        // An empty limit gives an empty cell and does not shift or clear the limits beside it.
        add("scaling-empty-limit", Var{.scaled = 1, .inMin = ""},
            texts({"整数", "不存储", "", "不启用", "只读", "", "启用", "", "100", "0", "10", "整数"}));
        QTest::newRow("names-chinese") << makeRecord(Var{.varName = "一号泵电流", .bindName = "I1", .unit = "安"})
                                       << texts({"0", "一号泵电流", "I1", "整数", "不存储", "", "不启用", "只读", "安",
                                                 "不启用", "", "", "", "", ""});
    }

    void variableRow()
    {
        QFETCH(VariableRecord, record);
        QFETCH(QStringList, expected);
        exportAndCompare({record}, false, {header, expected});
    }

    void replacesExistingTargetCompletely()
    {
        const QString folder = m_dir.filePath(QStringLiteral("replace"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/out.xlsx");
        {
            // The inner block closes the file, and so flushes the old bytes to disk, before the
            // workbook is written over it.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(QByteArray(100000, 'x')); // longer than the workbook: no old tail may survive
        }
        QString error;
        QVERIFY2(writeCloudWorkbook(path, CloudSheet::build(tableOf(threeVariables()), true), &error),
                 qPrintable(error));
        QCOMPARE(entries(folder), QStringList{QStringLiteral("out.xlsx")});
        XlsxCells cells;
        QVERIFY2(XlsxCells::read(path, &cells, &error), qPrintable(error));
        // Header, three variables and nine system rows make 13 rows, so the first cell of row 13
        // holds the last ID, 11. Reading it shows that the sheet is complete to its end.
        QCOMPARE(cells.cells.value({13, 1}).value.toString(), QStringLiteral("11"));
    }

    // A failure after the target was opened for replacement (here: no scratch space for the workbook) keeps
    // the previous file byte for byte and leaves no temporary file beside it.
    void laterFailureKeepsExistingTarget()
    {
        const QString folder = m_dir.filePath(QStringLiteral("later"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/out.xlsx");
        const QByteArray old("previous workbook");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        // A null result means the variable was not set, which differs from set but empty; the
        // restoring step below needs this difference.
        const QByteArray savedTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", m_dir.filePath(QStringLiteral("no-scratch-here")).toLocal8Bit());
        QString error;
        // The result is kept and checked after TMPDIR is restored. A check that returned in
        // between would leave the later tests without a folder for temporary files.
        const bool written = writeCloudWorkbook(path, CloudSheet::build(tableOf(threeVariables()), true), &error);
        if (savedTmp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", savedTmp);

        QVERIFY(!written);
        QVERIFY2(error.contains(QStringLiteral("临时文件")), qPrintable(error));
        QCOMPARE(TestFiles::read(path), old);
        QCOMPARE(entries(folder), QStringList{QStringLiteral("out.xlsx")});
    }

    // Three targets that cannot be written, each for a different cause. A row with no reason text
    // has just the path looked for in the message.
    void failureLeavesNothing_data()
    {
        QTest::addColumn<QString>("target"); // relative to a fresh folder
        QTest::addColumn<bool>("existingReadOnly");
        QTest::addColumn<QString>("reason");

        QTest::newRow("folder-missing") << QStringLiteral("missing/out.xlsx") << false << QStringLiteral("不存在");
        QTest::newRow("read-only-target") << QStringLiteral("out.xlsx") << true << QStringLiteral("只读");
        QTest::newRow("target-is-folder") << QStringLiteral("sub.xlsx") << false << QString();
    }

    void failureLeavesNothing()
    {
        QFETCH(QString, target);
        QFETCH(bool, existingReadOnly);
        QFETCH(QString, reason);

        // One folder per row, so the listings before and after show what this one attempt left
        // behind.
        const QString folder = m_dir.filePath(QStringLiteral("fail-%1").arg(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QLatin1Char('/') + target;
        const QByteArray old("previous workbook");
        if (existingReadOnly) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(old);
            f.close();
            // The permissions are taken away after the old content is written and the file closed.
            // The folder itself stays writable, so the refusal must come from the target's own
            // state.
            QVERIFY(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        }
        if (target == QLatin1String("sub.xlsx"))
            QVERIFY(QDir(folder).mkdir(target));
        // Taken after the preparation, so the read-only file or the folder named like the target
        // belongs to the expected state.
        const QStringList before = entries(folder);

        QString error;
        QVERIFY(!writeCloudWorkbook(path, CloudSheet::build(tableOf(threeVariables()), true), &error));
        // The message must name the target in the form the system shows paths, with native
        // separators.
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
        if (!reason.isEmpty())
            QVERIFY2(error.contains(reason), qPrintable(error));
        QCOMPARE(entries(folder), before);
        if (existingReadOnly) {
            QCOMPARE(TestFiles::read(path), old);
            QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestCloudWorkbook)
#include "tst_CloudWorkbook.moc"
