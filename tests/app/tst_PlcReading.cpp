// SPDX-License-Identifier: MIT
// 读取 and 连续读取 on the variable page against dtusim's PLC: the two reading columns and the summary, the list's
// own cells left alone, the PLC's port never the unit's, and every way 连续读取 ends.
#include "PlcWindow.h"
#include "PymodbusServer.h"
#include "TestMain.h"

#include "app/UserSettings.h"
#include "document/DocumentSteps.h"
#include "editing/VariableListActions.h"
#include "editing/VariableTableModel.h"
#include "plc/PlcWords.h"
#include "table/PointTableColumns.h"
#include "table/VariableClipboard.h"

#include <QAction>
#include <QClipboard>
#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUndoStack>

namespace {

// The project of most cases: a coil, a temperature with a decimal and a unit, a scaled flow, a float read low word
// first, and a register the PLC refuses.
void addMixedVariables(PlcProject& plc)
{
    plc.add(QStringLiteral("开关"), 1, 0, 0, 5);
    plc.add(QStringLiteral("温度"), 1, 3, 1, 10, 0, 1);
    plc.project.table.slot(1).setText(VariableRecord::Text::UnitText, QStringLiteral("℃"), nullptr);
    plc.add(QStringLiteral("流量"), 1, 2, 2, 20);
    DownloadFixtures::scaleLinearly(plc.project.table.slot(2), "0", "10000", "0", "100");
    plc.add(QStringLiteral("压力"), 1, 3, 5, 30, 1, 2);
    plc.add(QStringLiteral("坏"), 1, 3, 2, 40);
}

const QStringList refusedAddress{QStringLiteral("--exception"), QStringLiteral("1:40")};

} // namespace

class TestPlcReading : public QObject
{
    Q_OBJECT
private slots:
    void init() { freshPrompt(); }

    void passFillsTheTwoColumnsAndTheSummary();
    void passAgainstAnotherSlave();
    void onlyTheReadingCellsChange();
    void readingColumnsAreNeitherCopiedNorExported();
    void plcPortCannotBeTheUnitsPort_data();
    void plcPortCannotBeTheUnitsPort();
    void watchStops_data();
    void watchStops();
    void editedVariableShowsNoStaleValue();
    void reportTakesTheReadingsShown();
};

void TestPlcReading::passFillsTheTwoColumnsAndTheSummary()
{
    PlcWindow w;
    addMixedVariables(w.plc);
    QVERIFY2(w.start(refusedAddress), qPrintable(w.sim.errorText()));
    const int tableColumns = w.readings()->columnCount();
    QVERIFY(w.summary()->isHidden());
    QVERIFY(w.readOnce());
    QCOMPARE(w.readings()->columnCount(), tableColumns + 2);
    QCOMPARE(w.readings()->headerData(tableColumns, Qt::Horizontal).toString(), QStringLiteral("当前值"));
    QCOMPARE(w.readings()->headerData(tableColumns + 1, Qt::Horizontal).toString(), QStringLiteral("状态"));

    QStringList values, statuses;
    for (int slot = 0; slot < 5; ++slot) {
        values << w.cell(slot, PlcReadingColumns::ValueColumn);
        statuses << w.cell(slot, PlcReadingColumns::StatusColumn);
    }
    // dtusim's rule: a coil of an even slot 1, int16 -(100 + slot), uint16 1000 + slot, float 12.5 + slot.
    QCOMPARE(values, (QStringList{"1", "-10.1 ℃", "1002（云端 10）", "15.50", ""}));
    QCOMPARE(statuses, (QStringList{"正常", "正常", "正常", "正常", "异常：非法数据地址"}));
    QCOMPARE(w.summary()->text(), QStringLiteral("5 个变量：4 正常，1 异常"));
    QVERIFY(!w.summary()->isHidden());

    // The status word is coloured: a refusal in red, an answer in another colour.
    const auto colour = [&](int slot) {
        return w.readings()
            ->index(slot, tableColumns + PlcReadingColumns::StatusColumn)
            .data(Qt::ForegroundRole)
            .value<QColor>();
    };
    QVERIFY(colour(4).red() > 150 && colour(4).green() < 50);
    QVERIFY(colour(0) != colour(4));
    // The tip: the registers as read, the reply time.
    const QString tip = w.cell(1, PlcReadingColumns::ValueColumn, Qt::ToolTipRole);
    QVERIFY2(tip.contains(QStringLiteral("读到的寄存器：0xFF9B")), qPrintable(tip));
    QVERIFY2(tip.contains(QStringLiteral("回复用时：")), qPrintable(tip));
    QCOMPARE(w.cell(0, PlcReadingColumns::StatusColumn, Qt::ToolTipRole).section('\n', 0, 0),
             QStringLiteral("读到的位：1"));

    // Reading changes nothing of the project, and the PLC's port is let go after the pass, remembered.
    QVERIFY(!w.window.isProjectModified());
    QCOMPARE(w.window.document()->undoStack()->count(), 0);
    QVERIFY(!w.plcLink().connection().isOpen());
    QCOMPARE(UserSettings::plcPortName(), w.sim.ptyPath());
    QVERIFY(Prompt::takeMessages().isEmpty());
    MainWindow next;
    QCOMPARE(next.variablePage()->plcBar()->portBox()->currentText(), w.sim.ptyPath());
}

// The same pass against pymodbus's RTU slave: its values, word orders, refusal and silent station.
void TestPlcReading::passAgainstAnotherSlave()
{
    PymodbusServer server;
    QVERIFY(server.start());
    PlcWindow w;
    w.plc.add("abcd", 1, 3, 5, 100, 0, 1).add("cdab", 1, 3, 5, 102, 1, 1).add("ir", 1, 2, 2, 10, 0, 2);
    w.plc.add("coil", 1, 0, 0, 5).add("missing", 1, 3, 2, 200).add("silent", 3, 3, 2, 0);
    w.load();
    w.bar()->portBox()->setEditText(server.port());
    QVERIFY(w.readOnce());
    QStringList cells;
    for (int slot = 0; slot < 6; ++slot)
        cells << w.cell(slot, PlcReadingColumns::ValueColumn) + QLatin1Char('/') +
                     w.cell(slot, PlcReadingColumns::StatusColumn);
    QCOMPARE(cells, (QStringList{"23.5/正常", "23.5/正常", "12.34/正常", "1/正常", "/异常：非法数据地址", "/无应答"}));
    QCOMPARE(w.summary()->text(), QStringLiteral("6 个变量：4 正常，1 无应答，1 异常"));
    QVERIFY(w.cell(5, PlcReadingColumns::StatusColumn, Qt::ToolTipRole).contains(QStringLiteral("站3 无应答")));
}

void TestPlcReading::onlyTheReadingCellsChange()
{
    PlcWindow w;
    for (int i = 0; i < 40; ++i)
        w.plc.add(QStringLiteral("v%1").arg(i), 1, 3, 2, i);
    QVERIFY(w.start());
    QVERIFY(w.readOnce());
    // A second pass over columns already shown: every change is one of the two reading cells, the table's model
    // says nothing, nothing is reset or laid out anew.
    QSignalSpy changed(w.readings(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(w.readings(), &QAbstractItemModel::modelReset);
    QSignalSpy layout(w.readings(), &QAbstractItemModel::layoutChanged);
    QSignalSpy columns(w.readings(), &QAbstractItemModel::columnsInserted);
    QSignalSpy table(w.variables()->model(), &QAbstractItemModel::dataChanged);
    QVERIFY(w.readOnce());
    QVERIFY(changed.size() >= 40);
    for (const QList<QVariant>& signal : changed) {
        const auto topLeft = signal.at(0).value<QModelIndex>();
        const auto bottomRight = signal.at(1).value<QModelIndex>();
        QCOMPARE(topLeft.row(), bottomRight.row());
        QCOMPARE(topLeft.column(), w.readings()->firstColumn());
        QCOMPARE(bottomRight.column(), w.readings()->firstColumn() + 1);
    }
    QCOMPARE(reset.size(), 0);
    QCOMPARE(layout.size(), 0);
    QCOMPARE(columns.size(), 0);
    QCOMPARE(table.size(), 0);
    QCOMPARE(w.cell(39, PlcReadingColumns::ValueColumn), QStringLiteral("1039"));
}

void TestPlcReading::readingColumnsAreNeitherCopiedNorExported()
{
    PlcWindow w;
    addMixedVariables(w.plc);
    QVERIFY(w.start());
    const QString before = w.dir.filePath(QStringLiteral("before.csv"));
    const QString after = w.dir.filePath(QStringLiteral("after.csv"));
    Prompt::queueFileName(before);
    w.window.exportPointTable();
    QVERIFY(w.readOnce());
    Prompt::queueFileName(after);
    w.window.exportPointTable();
    Prompt::takeMessages();
    QFile a(before), b(after);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    QCOMPARE(b.readAll(), a.readAll());

    const VariableTable& table = w.window.project().table;
    VariableListActions* actions = w.variables()->listActions();
    // Whole rows, the reading cells with them: the rows as the table holds them.
    w.list()->selectAll();
    actions->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), VariableClipboard::copyRows(table, {0, 1, 2, 3, 4}));
    // A name and a value picked: the name alone.
    QItemSelectionModel* selection = w.list()->selectionModel();
    selection->clearSelection();
    const int name = int(PointColumn::VarName);
    selection->select(w.readings()->index(1, name), QItemSelectionModel::Select);
    selection->select(w.readings()->index(1, w.readings()->firstColumn()), QItemSelectionModel::Select);
    actions->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), VariableClipboard::copyCells(table, {1}, {name}));
    // The reading cells map to no cell of the table.
    QVERIFY(!VariableTableModel::sourceIndex(w.readings()->index(1, w.readings()->firstColumn())).isValid());
    QCOMPARE(VariableTableModel::sourceIndex(w.readings()->index(1, name)).column(), name);
}

void TestPlcReading::plcPortCannotBeTheUnitsPort_data()
{
    QTest::addColumn<bool>("byLink");
    QTest::newRow("the same name") << false;
    QTest::newRow("a link to it") << true;
}

void TestPlcReading::plcPortCannotBeTheUnitsPort()
{
    QFETCH(bool, byLink);
    PlcWindow w;
    addMixedVariables(w.plc);
    w.window.document()->load(w.plc.project);
    DtusimProcess unit;
    QVERIFY(unit.start({}));
    w.openPort(unit.ptyPath());
    QVERIFY(w.link->serialOpen());
    QString name = unit.ptyPath();
    if (byLink) {
        name = w.dir.filePath(QStringLiteral("unit-link"));
        QVERIFY(QFile::link(unit.ptyPath(), name));
    }
    w.bar()->portBox()->setEditText(name);
    const QString refusal =
        QStringLiteral("%1 是连接设备的串口，不能同时用来读写PLC：请为PLC选择另一个串口。").arg(name);
    w.bar()->readButton()->click();
    QCOMPARE(texts(Prompt::takeMessages()), QStringList{refusal});
    w.bar()->watchButton()->click();
    QCOMPARE(texts(Prompt::takeMessages()), QStringList{refusal});
    QVERIFY(!w.bar()->watchButton()->isChecked());
    w.bar()->detectButton()->click();
    QCOMPARE(texts(Prompt::takeMessages()), QStringList{refusal});
    w.plc.project.table.slot(0).writable = 1;
    w.window.document()->load(w.plc.project);
    emit w.variables()->plcWriteRequested(0);
    QCOMPARE(texts(Prompt::takeMessages()), QStringList{refusal});
    QVERIFY(!w.readings()->shown());
    QCOMPARE(w.plcLink().holder(), PlcLink::Holder::None);
    QVERIFY(w.link->serialOpen());
}

void TestPlcReading::watchStops_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("the toggle") << "toggle";
    QTest::newRow("another port named") << "port";
    QTest::newRow("the port lost") << "lost";
    QTest::newRow("leaving the program") << "leave";
}

void TestPlcReading::watchStops()
{
    QFETCH(QString, how);
    PlcWindow w;
    for (int i = 0; i < 4; ++i)
        w.plc.add(QStringLiteral("v%1").arg(i), 1, 3, 2, i);
    QVERIFY(w.start());
    QSignalSpy passes(&w.reading(), &PlcReadActions::passFinished);
    QPushButton* watch = w.bar()->watchButton();
    watch->click();
    QVERIFY(watch->isChecked());
    // Pass after pass, without a click between them.
    QTRY_VERIFY_WITH_TIMEOUT(passes.size() >= 3, 30000);
    QVERIFY(w.summary()->text().contains(QStringLiteral("连续读取第")));
    // The port already chosen, picked from the list: nothing stops.
    PortListBox* box = w.bar()->portBox();
    box->addItem(w.sim.ptyPath(), w.sim.ptyPath());
    box->setCurrentIndex(0);
    QVERIFY(w.reading().watching());
    if (how == QLatin1String("toggle"))
        watch->click();
    else if (how == QLatin1String("port"))
        w.bar()->portBox()->setEditText(w.sim.ptyPath() + QStringLiteral("-other"));
    else if (how == QLatin1String("lost"))
        w.sim.stop();
    else
        QVERIFY(w.window.close());
    QTRY_VERIFY_WITH_TIMEOUT(!w.reading().running() && !w.reading().watching(), 2000);
    QVERIFY(!watch->isChecked());
    QCOMPARE(w.plcLink().holder(), PlcLink::Holder::None);
    QVERIFY(!w.plcLink().connection().isOpen());
    // A lost port is said once; the other ends are the user's own.
    const QList<Prompt::Shown> shown = Prompt::takeMessages();
    QCOMPARE(shown.size(), how == QLatin1String("lost") ? 1 : 0);
    if (how == QLatin1String("lost"))
        QCOMPARE(shown.first().icon, Prompt::Icon::Error);
    QVERIFY(!w.window.isProjectModified());
}

void TestPlcReading::editedVariableShowsNoStaleValue()
{
    PlcWindow w;
    w.plc.add(QStringLiteral("a"), 1, 3, 2, 0).add(QStringLiteral("b"), 1, 3, 2, 1);
    QVERIFY(w.start());
    QVERIFY(w.readOnce());
    QCOMPARE(w.cell(1, PlcReadingColumns::ValueColumn), QStringLiteral("1001"));
    // Another station: the value read was of the old one, so none shows until the next pass; an undo brings the
    // variable, and so its value, back.
    QVERIFY(w.variables()->model()->setData(w.variables()->model()->index(1, int(PointColumn::Station)),
                                            QStringLiteral("2")));
    QCOMPARE(w.cell(1, PlcReadingColumns::ValueColumn), QString());
    QCOMPARE(w.cell(0, PlcReadingColumns::ValueColumn), QStringLiteral("1000"));
    w.window.document()->undoStack()->undo();
    QCOMPARE(w.cell(1, PlcReadingColumns::ValueColumn), QStringLiteral("1001"));
    // A row put in before them: each value stays with its variable.
    const VariableRecord added = DownloadFixtures::record(3, 2, 1, 9, "N", 0, 0, "new");
    QVERIFY(DocumentSteps::insertVariables(*w.window.document(), 0, {added}, QStringLiteral("x")));
    QCOMPARE(w.cell(0, PlcReadingColumns::ValueColumn), QString());
    QCOMPARE(w.cell(1, PlcReadingColumns::ValueColumn), QStringLiteral("1000"));
    QCOMPARE(w.cell(2, PlcReadingColumns::ValueColumn), QStringLiteral("1001"));
    // Another project: the columns go.
    PlcProject other;
    other.add(QStringLiteral("c"), 2, 3, 2, 0);
    w.window.document()->load(other.project);
    QVERIFY(!w.readings()->shown());
    QVERIFY(w.summary()->isHidden());
}

// The commissioning report gets the readings as the list shows them: an edited variable's is left out.
void TestPlcReading::reportTakesTheReadingsShown()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed: scripts/deps.sh");
    PlcWindow w;
    addMixedVariables(w.plc);
    QVERIFY(w.start(refusedAddress));
    QVERIFY(w.readOnce());
    QVERIFY(w.variables()->model()->setData(w.variables()->model()->index(0, int(PointColumn::Station)),
                                            QStringLiteral("2")));
    const PlcPassResult shown = w.reading().shownPass();
    QCOMPARE(shown.readings.size(), 4);
    QCOMPARE(shown.readings.first().slot, 1);
    const QString pdf = w.dir.filePath(QStringLiteral("report.pdf"));
    Prompt::queueFileName(pdf);
    w.window.findChild<QAction*>(QStringLiteral("actionExportReport"))->trigger();
    QCOMPARE(texts(Prompt::takeMessages()), QStringList{QStringLiteral("调试报告已导出。")});
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(60000));
    const QString report = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(report.contains(QStringLiteral("调试时的 PLC 读数")), qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("4 个变量：3 正常，1 异常")), qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("-10.1 ℃")), qPrintable(report));
}

DTUCONF_TEST_MAIN(TestPlcReading)
#include "tst_PlcReading.moc"
