// The variable list and its New, Modify and Delete commands, with the dialogs driven as a user would.
#include "EditorTestSupport.h"
#include "LongestRecord.h"

#include "editing/ModifyVariableDialog.h"
#include "editing/NewVariableDialog.h"
#include "editing/VariablePage.h"
#include "project/ProjectFile.h"
#include "project/VariableRow.h"
#include "project/VariableTable.h"
#include "ui/common/Prompt.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QUndoStack>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace EditorTest;

class TestVariablePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Prompt::setTestMode(true); }
    void init();
    void cleanup();

    void pageControls();
    void listColumns();
    void reloadShowsEverySlot();
    void newAddsAtTheEnd();
    void newCarriesEntriesOver();
    void newCancelledChangesNothing();
    void tableFull();
    void modifyReplacesTheRow();
    void modifyUnchangedKeepsRowTexts();
    void modifyCancelledChangesNothing();
    void nothingSelected();
    void deleteRowZeroOfThree();
    void deleteLastRow();
    void secondDeleteClickDeletesNothing();
    void deleteSelectedRows_data();
    void deleteSelectedRows();
    void undoRedoGivesBackTheSavedBytes_data();
    void undoRedoGivesBackTheSavedBytes();
    void longestTextsFit();

private:
    void addRecords(const QStringList& names);
    // What a save of the table writes.
    QByteArray savedBytes() const
    {
        Project project;
        project.table = table_;
        return EncodeProjectFile(project);
    }
    QList<int> selectedRows() const
    {
        QList<int> rows;
        for (const QModelIndex& index : list_->selectionModel()->selectedRows())
            rows << index.row();
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    QStringList rowTexts(int row) const;
    void checkListMatchesTable() const;
    static void clickOk(QDialog* d) { child<QPushButton>(d, "ButtonOk")->click(); }

    VariableTable table_;
    std::unique_ptr<VariablePage> page_;
    QTableWidget* list_ = nullptr;
};

void TestVariablePage::init()
{
    table_ = VariableTable();
    page_ = std::make_unique<VariablePage>(table_);
    page_->resize(900, 500);
    page_->show();
    list_ = page_->findChild<QTableWidget*>(QStringLiteral("ListView1"));
    QVERIFY(list_);
    Prompt::takeMessages();
}

void TestVariablePage::cleanup()
{
    page_.reset();
    list_ = nullptr;
}

void TestVariablePage::addRecords(const QStringList& names)
{
    for (const QString& name : names) {
        table_.SlotForNew() = makeRecord(name, 1, 3, int(table_.variableCount()));
        table_.CommitNew();
    }
    page_->reloadList();
}

QStringList TestVariablePage::rowTexts(int row) const
{
    QStringList texts;
    for (int column = 0; column < list_->columnCount(); ++column)
        texts << (list_->item(row, column) ? list_->item(row, column)->text() : QStringLiteral("<none>"));
    return texts;
}

void TestVariablePage::checkListMatchesTable() const
{
    QCOMPARE(list_->rowCount(), table_.variableCount());
    for (int row = 0; row < table_.variableCount(); ++row)
        QCOMPARE(rowTexts(row), FillVariableRow(table_.slot(row)));
}

void TestVariablePage::pageControls()
{
    const std::pair<const char*, const char*> buttons[] = {
        {"ButtonNew", "新建变量"}, {"ButtonModify", "编辑变量"}, {"ButtonDel", "删除变量"}};
    int lastX = -1;
    for (const auto& [name, caption] : buttons) {
        auto* b = child<QPushButton>(page_.get(), name);
        QVERIFY2(b, name);
        QCOMPARE(b->text(), QString::fromUtf8(caption));
        QVERIFY(b->x() > lastX);
        QVERIFY(b->y() > list_->geometry().bottom());
        lastX = b->x();
    }
    QCheckBox* sys = page_->checkBoxSys();
    QCOMPARE(sys, child<QCheckBox>(page_.get(), "CheckBoxSys"));
    QCOMPARE(sys->text(), QStringLiteral("系统参数"));
    QVERIFY(!sys->isChecked());
    QVERIFY(sys->x() > lastX);
    QCOMPARE(page_->formNew()->objectName(), QStringLiteral("FormNew"));
    QCOMPARE(page_->formModify()->objectName(), QStringLiteral("FormModify"));
    QCOMPARE(page_->formNew()->parentWidget(), page_.get());
    QVERIFY(page_->formNew()->isModal());
}

void TestVariablePage::listColumns()
{
    // The layout's widths are the least; a column is wider where its longest text needs it.
    const int widths[] = {55, 100, 70, 70, 110, 120, 120, 70, 70, 100, 70, -1, 70, 85, 85, 85, 85, 100};
    QCOMPARE(list_->columnCount(), 18);
    for (int column = 0; column < 18; ++column) {
        QCOMPARE(list_->horizontalHeaderItem(column)->text(), VariableListHeaders().at(column));
        QVERIFY(list_->columnWidth(column) >= widths[column]);
        QVERIFY(list_->columnWidth(column) >= list_->horizontalHeader()->sectionSizeHint(column));
    }
    QVERIFY(list_->showGrid());
    QCOMPARE(list_->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(list_->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(list_->editTriggers(), QAbstractItemView::NoEditTriggers);

    addRecords({QStringLiteral("A")});
    // The period column is sized to fit its header and texts.
    QVERIFY(list_->columnWidth(11) >= list_->horizontalHeader()->sectionSizeHint(11));
    table_.slot(0).stored = 1;
    QString error;
    QVERIFY(table_.slot(0).setText(VariableRecord::Text::PeriodText, QStringLiteral("一二三四"), &error));
    page_->reloadList();
    QVERIFY(list_->columnWidth(11) > list_->fontMetrics().horizontalAdvance(QStringLiteral("一二三四分钟")));
    QVERIFY(list_->columnWidth(11) > list_->horizontalHeader()->sectionSizeHint(11));
    for (int column = 0; column < 18; ++column) {
        const Qt::Alignment expected = (column == 0 || column == 2) ? Qt::AlignLeft : Qt::AlignHCenter;
        QCOMPARE(Qt::Alignment(list_->item(0, column)->textAlignment()) & Qt::AlignHorizontal_Mask, expected);
        QVERIFY(!(list_->item(0, column)->flags() & Qt::ItemIsEditable));
    }
}

void TestVariablePage::reloadShowsEverySlot()
{
    QStringList names;
    for (int i = 0; i < VariableTable::Capacity; ++i)
        names << QStringLiteral("变量%1").arg(i);
    addRecords(names);
    checkListMatchesTable();
    // Open replaces the whole list: fewer rows afterwards, none left over.
    table_.setVariableCount(2);
    page_->reloadList();
    checkListMatchesTable();
}

void TestVariablePage::newAddsAtTheEnd()
{
    addRecords({QStringLiteral("A"), QStringLiteral("B")});
    list_->selectRow(0);
    const bool opened = driveModal([&] { page_->ButtonNewClick(); },
                                   [&](QDialog* d) {
                                       QCOMPARE(d->objectName(), QStringLiteral("FormNew"));
                                       edit(d, "EditVarName")->setText(QStringLiteral("新变量"));
                                       choose(combo(d, "ComboBoxRegType"), 2);
                                       clickOk(d);
                                   });
    QVERIFY(opened);
    QVERIFY(Prompt::takeMessages().isEmpty());
    QCOMPARE(table_.variableCount(), 3);
    QCOMPARE(table_.slot(2).text(VariableRecord::Text::VarName), QStringLiteral("新变量"));
    QCOMPARE(table_.slot(0).text(VariableRecord::Text::VarName), QStringLiteral("A"));
    checkListMatchesTable();
}

void TestVariablePage::newCarriesEntriesOver()
{
    const auto accept = [&](QDialog* d) {
        edit(d, "EditVarName")->setText(QStringLiteral("V1"));
        edit(d, "EditAddr")->setText(QStringLiteral("40"));
        clickOk(d);
    };
    QVERIFY(driveModal([&] { page_->ButtonNewClick(); }, accept));
    QCOMPARE(table_.variableCount(), 1);

    // The same entries again: the name is now taken.
    QString shownName;
    QVERIFY(driveModal([&] { page_->ButtonNewClick(); },
                       [&](QDialog* d) {
                           shownName = edit(d, "EditVarName")->text();
                           QCOMPARE(edit(d, "EditAddr")->text(), QStringLiteral("40"));
                           clickOk(d);
                           QVERIFY(d->isVisible());
                       }));
    QCOMPARE(shownName, QStringLiteral("V1"));
    const QList<Prompt::Shown> shown = Prompt::takeMessages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, QStringLiteral("变量名称已经存在，请修改！"));
    QCOMPARE(table_.variableCount(), 1);
    checkListMatchesTable();
}

void TestVariablePage::newCancelledChangesNothing()
{
    addRecords({QStringLiteral("A")});
    QVERIFY(driveModal([&] { page_->ButtonNewClick(); },
                       [&](QDialog* d) { child<QPushButton>(d, "ButtonCancel")->click(); }));
    QVERIFY(!page_->editState().dialogAccepted);
    QCOMPARE(table_.variableCount(), 1);
    checkListMatchesTable();
}

void TestVariablePage::tableFull()
{
    QStringList names;
    for (int i = 0; i < VariableTable::Capacity - 1; ++i)
        names << QStringLiteral("v%1").arg(i);
    addRecords(names);
    QVERIFY(driveModal([&] { page_->ButtonNewClick(); },
                       [&](QDialog* d) {
                           edit(d, "EditVarName")->setText(QStringLiteral("last"));
                           clickOk(d);
                       }));
    QCOMPARE(table_.variableCount(), 128);
    checkListMatchesTable();

    const bool opened = driveModal([&] { page_->ButtonNewClick(); }, [](QDialog*) {});
    QVERIFY(!opened);
    const QList<Prompt::Shown> shown = Prompt::takeMessages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, QStringLiteral("数据变量个数已达到最大！"));
    QCOMPARE(shown.first().icon, Prompt::Icon::None);
    QCOMPARE(table_.variableCount(), 128);
    QCOMPARE(list_->rowCount(), 128);
}

void TestVariablePage::modifyReplacesTheRow()
{
    addRecords({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    list_->selectRow(1);
    QVERIFY(driveModal([&] { page_->ButtonModifyClick(); },
                       [&](QDialog* d) {
                           QCOMPARE(d->objectName(), QStringLiteral("FormModify"));
                           QCOMPARE(edit(d, "EditVarName")->text(), QStringLiteral("B"));
                           edit(d, "EditVarName")->setText(QStringLiteral("B2"));
                           choose(combo(d, "ComboBoxDataType"), 5);
                           clickOk(d);
                       }));
    QCOMPARE(page_->editState().editIndex, 1);
    QCOMPARE(table_.variableCount(), 3);
    QCOMPARE(table_.slot(1).text(VariableRecord::Text::VarName), QStringLiteral("B2"));
    QCOMPARE(table_.slot(1).dataType(), 5);
    QCOMPARE(rowTexts(1).at(5), QStringLiteral("B2"));
    QCOMPARE(rowTexts(1).at(3), QStringLiteral("4"));
    checkListMatchesTable();
}

void TestVariablePage::modifyUnchangedKeepsRowTexts()
{
    addRecords({QStringLiteral("A"), QStringLiteral("B")});
    const QStringList before = rowTexts(0);
    // Double-clicking a row edits it.
    const QRect cell = list_->visualItemRect(list_->item(0, 5));
    QTest::mousePress(list_->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseRelease(list_->viewport(), Qt::LeftButton, {}, cell.center());
    QVERIFY(driveModal([&] { QTest::mouseDClick(list_->viewport(), Qt::LeftButton, {}, cell.center()); },
                       [&](QDialog* d) { clickOk(d); }));
    QVERIFY(page_->editState().dialogAccepted);
    QCOMPARE(rowTexts(0), before);
    checkListMatchesTable();
}

void TestVariablePage::modifyCancelledChangesNothing()
{
    addRecords({QStringLiteral("A")});
    const QByteArray before = bytesOf(table_.slot(0));
    list_->selectRow(0);
    QVERIFY(driveModal([&] { page_->ButtonModifyClick(); },
                       [&](QDialog* d) {
                           edit(d, "EditVarName")->setText(QStringLiteral("Z"));
                           d->close();
                       }));
    QCOMPARE(bytesOf(table_.slot(0)), before);
    checkListMatchesTable();
}

void TestVariablePage::nothingSelected()
{
    addRecords({QStringLiteral("A"), QStringLiteral("B")});
    list_->clearSelection();
    const QPoint below(10, list_->viewport()->height() - 5);
    QVERIFY(!list_->indexAt(below).isValid());
    QVERIFY(!driveModal([&] { QTest::mouseDClick(list_->viewport(), Qt::LeftButton, {}, below); }, [](QDialog*) {}));
    QVERIFY(!driveModal([&] { page_->ButtonModifyClick(); }, [](QDialog*) {}));
    QCOMPARE(page_->editState().editIndex, -1);
    page_->ButtonDelClick();
    QCOMPARE(table_.variableCount(), 2);
    QVERIFY(Prompt::takeMessages().isEmpty());
    checkListMatchesTable();
}

void TestVariablePage::deleteRowZeroOfThree()
{
    addRecords({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    const QByteArray formerLast = bytesOf(table_.slot(2));
    list_->selectRow(0);
    page_->ButtonDelClick();
    QVERIFY(Prompt::takeMessages().isEmpty());
    QCOMPARE(table_.variableCount(), 2);
    QCOMPARE(list_->item(0, 5)->text(), QStringLiteral("B"));
    QCOMPARE(list_->item(1, 5)->text(), QStringLiteral("C"));
    QCOMPARE(bytesOf(table_.slot(2)), formerLast);
    checkListMatchesTable();
}

void TestVariablePage::deleteLastRow()
{
    addRecords({QStringLiteral("A"), QStringLiteral("B")});
    list_->selectRow(1);
    child<QPushButton>(page_.get(), "ButtonDel")->click();
    QCOMPARE(table_.variableCount(), 1);
    checkListMatchesTable();
}

// A double click on "删除变量": no row stays selected after the first, so the second deletes nothing.
void TestVariablePage::secondDeleteClickDeletesNothing()
{
    addRecords({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    list_->selectRow(0);
    auto* del = child<QPushButton>(page_.get(), "ButtonDel");
    del->click();
    QVERIFY(selectedRows().isEmpty());
    del->click();
    QCOMPARE(table_.variableCount(), 2);
    QCOMPARE(list_->item(0, 5)->text(), QStringLiteral("B"));
    checkListMatchesTable();
    QCOMPARE(page_->undoStack()->count(), 1);
}

void TestVariablePage::deleteSelectedRows_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("one row, Delete key") << QList<int>{1} << true << QStringList{"A", "C", "D"};
    QTest::newRow("two rows apart, button") << QList<int>{0, 2} << false << QStringList{"B", "D"};
    QTest::newRow("three rows, Delete key") << QList<int>{3, 1, 2} << true << QStringList{"A"};
    QTest::newRow("all rows, button") << QList<int>{0, 1, 2, 3} << false << QStringList{};
}

void TestVariablePage::deleteSelectedRows()
{
    QFETCH(QList<int>, rows);
    QFETCH(bool, byKey);
    QFETCH(QStringList, left);
    addRecords({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    const QByteArray before = savedBytes();
    for (int row : rows)
        list_->selectionModel()->select(list_->model()->index(row, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    if (byKey) {
        list_->setFocus();
        QTest::keyClick(list_, Qt::Key_Delete);
    } else {
        child<QPushButton>(page_.get(), "ButtonDel")->click();
    }
    QStringList names;
    for (int i = 0; i < table_.variableCount(); ++i)
        names << table_.slot(i).text(VariableRecord::Text::VarName);
    QCOMPARE(names, left);
    checkListMatchesTable();
    QVERIFY(selectedRows().isEmpty());
    // One step: one undo brings every row back at its place, selected.
    QCOMPARE(page_->undoStack()->count(), 1);
    page_->undoStack()->undo();
    QCOMPARE(savedBytes(), before);
    checkListMatchesTable();
    std::sort(rows.begin(), rows.end());
    QCOMPARE(selectedRows(), rows);
}

void TestVariablePage::undoRedoGivesBackTheSavedBytes_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("new") << "new";
    QTest::newRow("modify") << "modify";
    QTest::newRow("delete") << "delete";
    QTest::newRow("new, modify and delete") << "all";
}

void TestVariablePage::undoRedoGivesBackTheSavedBytes()
{
    QFETCH(QString, change);
    addRecords({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    QList<QByteArray> states{savedBytes()};
    const auto newVariable = [&] {
        QVERIFY(driveModal([&] { page_->ButtonNewClick(); },
                           [&](QDialog* d) {
                               edit(d, "EditVarName")->setText(QStringLiteral("新变量"));
                               clickOk(d);
                           }));
        states << savedBytes();
    };
    const auto modifyVariable = [&] {
        list_->selectRow(1);
        QVERIFY(driveModal([&] { page_->ButtonModifyClick(); },
                           [&](QDialog* d) {
                               edit(d, "EditVarName")->setText(QStringLiteral("改名"));
                               choose(combo(d, "ComboBoxDataType"), 5);
                               clickOk(d);
                           }));
        states << savedBytes();
    };
    const auto deleteVariable = [&] {
        list_->selectRow(0);
        page_->ButtonDelClick();
        states << savedBytes();
    };
    if (change == QLatin1String("new") || change == QLatin1String("all"))
        newVariable();
    if (change == QLatin1String("modify") || change == QLatin1String("all"))
        modifyVariable();
    if (change == QLatin1String("delete") || change == QLatin1String("all"))
        deleteVariable();
    QUndoStack* steps = page_->undoStack();
    QCOMPARE(steps->count(), states.size() - 1);
    for (qsizetype i = states.size() - 2; i >= 0; --i) {
        steps->undo();
        QCOMPARE(savedBytes(), states.at(i));
        checkListMatchesTable();
    }
    QVERIFY(!steps->canUndo());
    for (qsizetype i = 1; i < states.size(); ++i) {
        steps->redo();
        QCOMPARE(savedBytes(), states.at(i));
        checkListMatchesTable();
    }
    QVERIFY(!steps->canRedo());
}

// 128 rows with the longest texts a variable can show: every text fits its column, every header too.
void TestVariablePage::longestTextsFit()
{
    for (int i = 0; i < VariableTable::Capacity; ++i) {
        table_.SlotForNew() = longestRecord(i);
        QVERIFY(table_.CommitNew());
    }
    page_->reloadList();
    const QFontMetrics fm = list_->fontMetrics();
    const int margins = 2 * (list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1);
    for (int column = 0; column < list_->columnCount(); ++column) {
        QVERIFY(list_->columnWidth(column) >= list_->horizontalHeader()->sectionSizeHint(column));
        for (int row = 0; row < list_->rowCount(); ++row) {
            const QString shown = list_->item(row, column)->text();
            QVERIFY2(fm.horizontalAdvance(shown) + margins <= list_->columnWidth(column),
                     qPrintable(QStringLiteral("column %1: %2").arg(column).arg(shown)));
        }
    }
    QCOMPARE(list_->item(0, 2)->text(), QStringLiteral("4X(D)65535"));
    QCOMPARE(list_->item(1, 11)->text(), QStringLiteral("测测测测分钟"));
}

QTEST_MAIN(TestVariablePage)
#include "tst_VariablePage.moc"
