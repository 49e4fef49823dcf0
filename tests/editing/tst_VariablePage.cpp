// SPDX-License-Identifier: MIT
// The variable list and its New, Modify and Delete commands, with the dialogs driven as a user would.
#include "EditorTestSupport.h"
#include "LongestRecord.h"
#include "TestMain.h"

#include "document/ProjectDocument.h"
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
#include <QTableView>
#include <QUndoStack>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace EditorTest;

// Drives the variable page's New, Modify and Delete commands through the real dialogs and buttons
// and checks that list and table stay the same. init() builds a document with a page on top,
// changeTable() or addRecords() loads a starting table without an undo step, and driveModal() runs
// a command while a function fills in the dialog it opens. After most changes
// checkListMatchesTable() compares every cell shown with the text made from the record, and the
// undo tests compare encoded bytes besides.
class TestVariablePage : public QObject
{
    Q_OBJECT

private slots:
    // The messages are read back with Prompt::takeMessages(), so test mode is on before any
    // command can show one.
    void initTestCase() { Prompt::setTestMode(true); }
    void init();
    void cleanup();

    void pageControls();
    void listColumns();
    void reloadShowsEverySlot();
    void newAddsAtTheEnd();
    void newCarriesEntriesOver();
    void newCancelledChangesNothing();
    void newStartsFromTheFreeSlot();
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
    // Appends to the variables already there and gives each the next free position as its address,
    // so the rows of a test differ in more than the name.
    void addRecords(const QStringList& names);
    // What a save of the table writes.
    QByteArray savedBytes() const
    {
        // A new project around the table, so the bytes depend on the table alone and not on the
        // document's other settings.
        Project project;
        project.table = table();
        return encodeProjectFile(project);
    }
    // Rows that are selected over their whole width. The selection model gives them in no promised
    // order, so they are sorted before a comparison.
    QList<int> selectedRows() const
    {
        QList<int> rows;
        for (const QModelIndex& index : m_list->selectionModel()->selectedRows())
            rows << index.row();
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    QStringList rowTexts(int row) const;
    void checkListMatchesTable() const;
    // Clicks the button and does not call accept(), so the checks behind OK run and may refuse,
    // leaving the dialog open.
    static void clickOk(QDialog* d) { child<QPushButton>(d, "ButtonOk")->click(); }

    const VariableTable& table() const { return m_document->table(); }
    // The table with change applied, put into the document as opening a file would.
    template <class Change> void changeTable(Change change)
    {
        // The change is made to a copy and reaches the page through load(), which is also what
        // makes the list show it. It leaves no undo step.
        Project project = m_document->project();
        change(project.table);
        m_document->load(project);
    }
    // The display text, which is what the user reads in the cell.
    QString cellText(int row, int column) const
    {
        return m_list->model()->data(m_list->model()->index(row, column)).toString();
    }

    // Declared before the page that points to it, so the document is destroyed last.
    std::unique_ptr<ProjectDocument> m_document;
    std::unique_ptr<VariablePage> m_page;
    QTableView* m_list = nullptr;
};

// A new document and page for each test and each data row. The dialogs keep their entries between
// openings, so a page used twice would bring texts from one test into another.
void TestVariablePage::init()
{
    m_document = std::make_unique<ProjectDocument>();
    m_page = std::make_unique<VariablePage>(m_document.get());
    m_page->resize(900, 500);
    m_page->show();
    // Looked up by its object name, which makes the name part of what is tested. If it is not
    // found, the QVERIFY fails init() and QtTest skips the test.
    m_list = m_page->findChild<QTableView*>(QStringLiteral("ListView1"));
    QVERIFY(m_list);
    Prompt::takeMessages();
}

void TestVariablePage::cleanup()
{
    // The page points to the document and so has to go before it.
    m_page.reset();
    m_document.reset();
    m_list = nullptr;
}

void TestVariablePage::addRecords(const QStringList& names)
{
    changeTable([&names](VariableTable& t) {
        for (const QString& name : names) {
            // The count is read before the commit, so the first name in an empty table gets
            // address 0, the second 1 and so on.
            t.slotForNew() = makeRecord(name, 1, 3, int(t.variableCount()));
            t.commitNew();
        }
    });
}

QStringList TestVariablePage::rowTexts(int row) const
{
    QStringList texts;
    for (int column = 0; column < m_list->model()->columnCount(); ++column)
        texts << cellText(row, column);
    return texts;
}

// Builds the expected texts from the table with fillVariableRow() and compares them with what the
// model shows. The row count comes first, as a row left over would not be noticed by the loop. A
// failure returns from this function only, and QtTest still marks the test as failed.
void TestVariablePage::checkListMatchesTable() const
{
    QCOMPARE(m_list->model()->rowCount(), table().variableCount());
    for (int row = 0; row < table().variableCount(); ++row)
        QCOMPARE(rowTexts(row), fillVariableRow(table().slot(row)));
}

// Pins down the names, captions and order of the controls. Positions are compared with each other
// and not with fixed numbers, so another style or font does not break the test.
void TestVariablePage::pageControls()
{
    const std::pair<const char*, const char*> buttons[] = {
        {"ButtonNew", "新建变量"}, {"ButtonModify", "编辑变量"}, {"ButtonDel", "删除变量"}};
    // Starts below zero so that a first button at the very left edge passes too.
    int lastX = -1;
    for (const auto& [name, caption] : buttons) {
        auto* b = child<QPushButton>(m_page.get(), name);
        QVERIFY2(b, name);
        QCOMPARE(b->text(), QString::fromUtf8(caption));
        QVERIFY(b->x() > lastX);
        QVERIFY(b->y() > m_list->geometry().bottom());
        lastX = b->x();
    }
    QCheckBox* sys = m_page->systemVariablesBox();
    QCOMPARE(sys, child<QCheckBox>(m_page.get(), "CheckBoxSys"));
    QCOMPARE(sys->text(), QStringLiteral("系统参数"));
    QVERIFY(!sys->isChecked());
    QVERIFY(sys->x() > lastX);
    // Both dialogs exist before any command is used, since the page makes them once and opens the
    // same ones again.
    QCOMPARE(m_page->newDialog()->objectName(), QStringLiteral("FormNew"));
    QCOMPARE(m_page->modifyDialog()->objectName(), QStringLiteral("FormModify"));
    QCOMPARE(m_page->newDialog()->parentWidget(), m_page.get());
    QVERIFY(m_page->newDialog()->isModal());
}

void TestVariablePage::listColumns()
{
    // The layout's widths are the least; a column is wider where its longest text needs it.
    const int widths[] = {55, 100, 70, 70, 110, 120, 120, 70, 70, 100, 70, -1, 70, 85, 85, 85, 85, 100};
    QCOMPARE(m_list->model()->columnCount(), 18);
    for (int column = 0; column < 18; ++column) {
        QCOMPARE(m_list->model()->headerData(column, Qt::Horizontal).toString(), variableListHeaders().at(column));
        QVERIFY(m_list->columnWidth(column) >= widths[column]);
        QVERIFY(m_list->columnWidth(column) >= m_list->horizontalHeader()->sectionSizeHint(column));
    }
    QVERIFY(m_list->showGrid());
    // Cells are selected and edited in place as in a spreadsheet.
    QCOMPARE(m_list->selectionBehavior(), QAbstractItemView::SelectItems);
    QCOMPARE(m_list->selectionMode(), QAbstractItemView::ExtendedSelection);
    QVERIFY(m_list->editTriggers() & QAbstractItemView::DoubleClicked);
    QVERIFY(m_list->editTriggers() & QAbstractItemView::EditKeyPressed);

    // The width by content can be seen only with a row in the list.
    addRecords({QStringLiteral("A")});
    // The period column is sized to fit its header and texts.
    QVERIFY(m_list->columnWidth(11) >= m_list->horizontalHeader()->sectionSizeHint(11));
    changeTable([](VariableTable& t) {
        // The period is filled in for a variable marked as stored. The unit 分钟 is added for
        // display, so the four characters entered appear as six and the column has to fit all of
        // them.
        t.slot(0).stored = 1;
        QString error;
        QVERIFY(t.slot(0).setText(VariableRecord::Text::PeriodText, QStringLiteral("一二三四"), &error));
    });
    QVERIFY(m_list->columnWidth(11) > m_list->fontMetrics().horizontalAdvance(QStringLiteral("一二三四分钟")));
    // Shows that the width now comes from the text: the header alone would need less.
    QVERIFY(m_list->columnWidth(11) > m_list->horizontalHeader()->sectionSizeHint(11));
    for (int column = 0; column < 18; ++column) {
        // Columns 0 and 2 are aligned left, the other sixteen are centred. The mask drops the
        // vertical part of the alignment, which is not compared.
        const Qt::Alignment expected = (column == 0 || column == 2) ? Qt::AlignLeft : Qt::AlignHCenter;
        const QModelIndex cell = m_list->model()->index(0, column);
        QCOMPARE(Qt::Alignment(cell.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask, expected);
    }
    // A cell is edited in place only where the dialog offers its field: a 16-bit variable has no word order.
    QVERIFY(!(m_list->model()->flags(m_list->model()->index(0, 4)) & Qt::ItemIsEditable));
    QVERIFY(m_list->model()->flags(m_list->model()->index(0, 5)) & Qt::ItemIsEditable);
}

// Fills the table to its capacity and then loads one with two variables. The list has to follow in
// both directions.
void TestVariablePage::reloadShowsEverySlot()
{
    QStringList names;
    for (int i = 0; i < VariableTable::Capacity; ++i)
        names << QStringLiteral("变量%1").arg(i);
    addRecords(names);
    checkListMatchesTable();
    // Open replaces the whole list: fewer rows afterwards, none left over.
    changeTable([](VariableTable& t) { t.setVariableCount(2); });
    checkListMatchesTable();
}

// New appends whatever is selected: with row 0 selected the variable still goes behind A and B to
// slot 2.
void TestVariablePage::newAddsAtTheEnd()
{
    addRecords({QStringLiteral("A"), QStringLiteral("B")});
    // Selected on purpose, to show that it does not steer where the new variable goes.
    m_list->selectRow(0);
    const bool opened = driveModal([&] { m_page->newVariable(); },
                                   [&](QDialog* d) {
                                       QCOMPARE(d->objectName(), QStringLiteral("FormNew"));
                                       edit(d, "EditVarName")->setText(QStringLiteral("新变量"));
                                       choose(combo(d, "ComboBoxRegType"), 2);
                                       clickOk(d);
                                   });
    // Without this check a dialog that never opened would show up only in the later comparisons,
    // since the function with the entries would not have run.
    QVERIFY(opened);
    QVERIFY(Prompt::takeMessages().isEmpty());
    QCOMPARE(table().variableCount(), 3);
    QCOMPARE(table().slot(2).text(VariableRecord::Text::VarName), QStringLiteral("新变量"));
    QCOMPARE(table().slot(0).text(VariableRecord::Text::VarName), QStringLiteral("A"));
    checkListMatchesTable();
}

// The New dialog keeps its last entries for the next variable. The test opens it twice: the second
// time V1 and address 40 are still there, and OK is refused because the name is taken.
void TestVariablePage::newCarriesEntriesOver()
{
    // Only name and address are typed; the other fields keep what the dialog offers.
    const auto accept = [&](QDialog* d) {
        edit(d, "EditVarName")->setText(QStringLiteral("V1"));
        edit(d, "EditAddr")->setText(QStringLiteral("40"));
        clickOk(d);
    };
    QVERIFY(driveModal([&] { m_page->newVariable(); }, accept));
    QCOMPARE(table().variableCount(), 1);

    // The same entries again: the name is now taken.
    QString shownName;
    QVERIFY(driveModal([&] { m_page->newVariable(); },
                       [&](QDialog* d) {
                           shownName = edit(d, "EditVarName")->text();
                           QCOMPARE(edit(d, "EditAddr")->text(), QStringLiteral("40"));
                           clickOk(d);
                           // A refused OK leaves the dialog open with the entries, so the user can
                           // change the name and try again.
                           QVERIFY(d->isVisible());
                       }));
    QCOMPARE(shownName, QStringLiteral("V1"));
    const QList<Prompt::Shown> shown = Prompt::takeMessages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, QStringLiteral("变量名称已经存在，请修改！"));
    QCOMPARE(table().variableCount(), 1);
    checkListMatchesTable();
}

// Cancel must leave table and list alone even though New writes to the free slot of the table once
// it is accepted.
void TestVariablePage::newCancelledChangesNothing()
{
    addRecords({QStringLiteral("A")});
    QVERIFY(driveModal([&] { m_page->newVariable(); },
                       [&](QDialog* d) { child<QPushButton>(d, "ButtonCancel")->click(); }));
    QCOMPARE(m_page->newDialog()->result(), int(QDialog::Rejected));
    QCOMPARE(table().variableCount(), 1);
    checkListMatchesTable();
}

// OK writes the entries over the slot the variable takes: bytes a file left there that no entry shows stay.
void TestVariablePage::newStartsFromTheFreeSlot()
{
    changeTable([](VariableTable& t) {
        t.slotForNew() = makeRecord(QStringLiteral("A"));
        t.commitNew();
        // The second slotForNew() comes after the commit and so is slot 1. It is not committed:
        // the value lies behind the last variable, as a file may leave it.
        t.slotForNew().setKindReserved(3);
    });
    QVERIFY(driveModal([&] { m_page->newVariable(); },
                       [&](QDialog* d) {
                           edit(d, "EditVarName")->setText(QStringLiteral("B"));
                           clickOk(d);
                       }));
    QCOMPARE(table().variableCount(), 2);
    QCOMPARE(table().slot(1).text(VariableRecord::Text::VarName), QStringLiteral("B"));
    // The dialog has no entry for this value, so 3 can only have come from what was in the slot
    // before.
    QCOMPARE(table().slot(1).kindReserved(), 3);
}

// Starts one short of the capacity. The 128th variable is accepted as usual, while the next New
// shows a message and opens no dialog, so nobody types entries that could not be stored.
void TestVariablePage::tableFull()
{
    QStringList names;
    for (int i = 0; i < VariableTable::Capacity - 1; ++i)
        names << QStringLiteral("v%1").arg(i);
    addRecords(names);
    QVERIFY(driveModal([&] { m_page->newVariable(); },
                       [&](QDialog* d) {
                           edit(d, "EditVarName")->setText(QStringLiteral("last"));
                           clickOk(d);
                       }));
    QCOMPARE(table().variableCount(), 128);
    checkListMatchesTable();

    // The empty function is enough, because no dialog is expected; driveModal() then returns
    // false.
    const bool opened = driveModal([&] { m_page->newVariable(); }, [](QDialog*) {});
    QVERIFY(!opened);
    const QList<Prompt::Shown> shown = Prompt::takeMessages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, QStringLiteral("数据变量个数已达到最大！"));
    QCOMPARE(shown.first().icon, Prompt::Icon::None);
    QCOMPARE(table().variableCount(), 128);
    QCOMPARE(m_list->model()->rowCount(), 128);
}

// OK in Modify writes back to the row it was opened from and adds none. B becomes B2 in slot 1,
// between A and C.
void TestVariablePage::modifyReplacesTheRow()
{
    addRecords({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    m_list->selectRow(1);
    QVERIFY(driveModal([&] { m_page->modifyVariable(); },
                       [&](QDialog* d) {
                           QCOMPARE(d->objectName(), QStringLiteral("FormModify"));
                           QCOMPARE(edit(d, "EditVarName")->text(), QStringLiteral("B"));
                           edit(d, "EditVarName")->setText(QStringLiteral("B2"));
                           choose(combo(d, "ComboBoxDataType"), 5);
                           clickOk(d);
                       }));
    QCOMPARE(m_page->modifyDialog()->result(), int(QDialog::Accepted));
    QCOMPARE(table().variableCount(), 3);
    QCOMPARE(table().slot(1).text(VariableRecord::Text::VarName), QStringLiteral("B2"));
    QCOMPARE(table().slot(1).dataType(), 5);
    QCOMPARE(rowTexts(1).at(5), QStringLiteral("B2"));
    // Type 5 is the floating point type, for which the dialog preselects four decimals, so column
    // 3 shows 4 although no decimals were entered.
    QCOMPARE(rowTexts(1).at(3), QStringLiteral("4"));
    checkListMatchesTable();
}

// OK without a change must write back the same record. A field that the dialog read or wrote
// differently would show as a changed text in row 0.
void TestVariablePage::modifyUnchangedKeepsRowTexts()
{
    addRecords({QStringLiteral("A"), QStringLiteral("B")});
    const QStringList before = rowTexts(0);
    // Double-clicking a cell whose field the variable does not have (a 16-bit variable's word order) opens the
    // dialog for the whole record.
    const QRect cell = m_list->visualRect(m_list->model()->index(0, 4));
    // The view has to see the cell pressed before it accepts a double click on it.
    QTest::mousePress(m_list->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseRelease(m_list->viewport(), Qt::LeftButton, {}, cell.center());
    QVERIFY(driveModal([&] { QTest::mouseDClick(m_list->viewport(), Qt::LeftButton, {}, cell.center()); },
                       [&](QDialog* d) { clickOk(d); }));
    QCOMPARE(m_page->modifyDialog()->result(), int(QDialog::Accepted));
    QCOMPARE(rowTexts(0), before);
    checkListMatchesTable();
}

// Closing the window counts as Cancel. The typed Z is dropped, and the record is compared byte by
// byte, so parts the list does not show are covered as well.
void TestVariablePage::modifyCancelledChangesNothing()
{
    addRecords({QStringLiteral("A")});
    const QByteArray before = bytesOf(table().slot(0));
    m_list->selectRow(0);
    QVERIFY(driveModal([&] { m_page->modifyVariable(); },
                       [&](QDialog* d) {
                           edit(d, "EditVarName")->setText(QStringLiteral("Z"));
                           d->close();
                       }));
    QCOMPARE(bytesOf(table().slot(0)), before);
    checkListMatchesTable();
}

// With no row selected, Modify opens no dialog, Delete removes nothing, and neither shows a
// message. A double click on the empty area below the rows does nothing either.
void TestVariablePage::nothingSelected()
{
    addRecords({QStringLiteral("A"), QStringLiteral("B")});
    m_list->clearSelection();
    // Five pixels above the lower edge; the next check makes sure that the two rows do not reach
    // down there.
    const QPoint below(10, m_list->viewport()->height() - 5);
    QVERIFY(!m_list->indexAt(below).isValid());
    QVERIFY(!driveModal([&] { QTest::mouseDClick(m_list->viewport(), Qt::LeftButton, {}, below); }, [](QDialog*) {}));
    QVERIFY(!driveModal([&] { m_page->modifyVariable(); }, [](QDialog*) {}));
    m_page->deleteVariable();
    QCOMPARE(table().variableCount(), 2);
    QVERIFY(Prompt::takeMessages().isEmpty());
    checkListMatchesTable();
}

// Deleting moves the later records up by one and lowers the count, but does not clear the slot
// that falls free: A, B, C becomes B, C and an uncounted C behind them.
void TestVariablePage::deleteRowZeroOfThree()
{
    addRecords({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    // Copied before the delete, because the slot is compared afterwards, when it lies behind the
    // last variable.
    const QByteArray formerLast = bytesOf(table().slot(2));
    m_list->selectRow(0);
    m_page->deleteVariable();
    QVERIFY(Prompt::takeMessages().isEmpty());
    QCOMPARE(table().variableCount(), 2);
    QCOMPARE(cellText(0, 5), QStringLiteral("B"));
    QCOMPARE(cellText(1, 5), QStringLiteral("C"));
    QCOMPARE(bytesOf(table().slot(2)), formerLast);
    checkListMatchesTable();
}

// The last row has nothing behind it to move up. This goes through the button and so also checks
// that it is connected to the command.
void TestVariablePage::deleteLastRow()
{
    addRecords({QStringLiteral("A"), QStringLiteral("B")});
    m_list->selectRow(1);
    child<QPushButton>(m_page.get(), "ButtonDel")->click();
    QCOMPARE(table().variableCount(), 1);
    checkListMatchesTable();
}

// A double click on "删除变量": no row stays selected after the first, so the second deletes nothing.
void TestVariablePage::secondDeleteClickDeletesNothing()
{
    addRecords({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    m_list->selectRow(0);
    auto* del = child<QPushButton>(m_page.get(), "ButtonDel");
    del->click();
    // If the selection moved on to the row that took the place of A, the second click would delete
    // B.
    QVERIFY(selectedRows().isEmpty());
    del->click();
    QCOMPARE(table().variableCount(), 2);
    QCOMPARE(cellText(0, 5), QStringLiteral("B"));
    checkListMatchesTable();
    // The click without a selection must not leave an empty step on the undo stack.
    QCOMPARE(m_page->undoStack()->count(), 1);
}

// "rows" are selected in the order given. The case 3, 1, 2 makes sure that the order of selecting
// does not matter, as deleting one row shifts those behind it; "left" lists the names that must
// remain.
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
        m_list->selectionModel()->select(m_list->model()->index(row, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    if (byKey) {
        // The key goes to the list, which needs the focus for it.
        m_list->setFocus();
        QTest::keyClick(m_list, Qt::Key_Delete);
    } else {
        child<QPushButton>(m_page.get(), "ButtonDel")->click();
    }
    QStringList names;
    for (int i = 0; i < table().variableCount(); ++i)
        names << table().slot(i).text(VariableRecord::Text::VarName);
    QCOMPARE(names, left);
    checkListMatchesTable();
    // Same rule as for a single row: nothing stays selected, so a second press deletes nothing.
    QVERIFY(selectedRows().isEmpty());
    // One step: one undo brings every row back at its place, selected.
    QCOMPARE(m_page->undoStack()->count(), 1);
    m_page->undoStack()->undo();
    QCOMPARE(savedBytes(), before);
    checkListMatchesTable();
    // Sorted to match selectedRows(), since the data row may name the rows in another order.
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

// Records the encoded table before the first change and after each one, then walks the undo stack
// down and up again, comparing the bytes at every stop. With "all" there are four states and three
// steps: state 3 is the result, undo leads to 2, 1 and 0, redo back to 3.
void TestVariablePage::undoRedoGivesBackTheSavedBytes()
{
    QFETCH(QString, change);
    addRecords({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    // The first entry is the table as loaded, which the last undo must reach.
    QList<QByteArray> states{savedBytes()};
    const auto newVariable = [&] {
        QVERIFY(driveModal([&] { m_page->newVariable(); },
                           [&](QDialog* d) {
                               edit(d, "EditVarName")->setText(QStringLiteral("新变量"));
                               clickOk(d);
                           }));
        states << savedBytes();
    };
    const auto modifyVariable = [&] {
        // Row 1 is B in each case, as a variable added before it goes to the end and moves
        // nothing.
        m_list->selectRow(1);
        QVERIFY(driveModal([&] { m_page->modifyVariable(); },
                           [&](QDialog* d) {
                               edit(d, "EditVarName")->setText(QStringLiteral("改名"));
                               choose(combo(d, "ComboBoxDataType"), 5);
                               clickOk(d);
                           }));
        states << savedBytes();
    };
    const auto deleteVariable = [&] {
        // Deleting the first row makes the undo put a record back in front of all the others.
        m_list->selectRow(0);
        m_page->deleteVariable();
        states << savedBytes();
    };
    // The order is fixed: for "all" the three run one after another on the same table, and the
    // steps lie on the stack in that order.
    if (change == QLatin1String("new") || change == QLatin1String("all"))
        newVariable();
    if (change == QLatin1String("modify") || change == QLatin1String("all"))
        modifyVariable();
    if (change == QLatin1String("delete") || change == QLatin1String("all"))
        deleteVariable();
    QUndoStack* steps = m_page->undoStack();
    // One step for each command. This also shows that loading the records at the start made none.
    QCOMPARE(steps->count(), states.size() - 1);
    // Starts at the state before the last, because the last one is what the table holds now. The
    // signed index lets the loop end after 0.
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
    // Ending exactly here shows that no step was added or lost on the way.
    QVERIFY(!steps->canRedo());
}

// 128 rows with the longest texts a variable can show: every text fits its column, every header too.
void TestVariablePage::longestTextsFit()
{
    changeTable([](VariableTable& t) {
        for (int i = 0; i < VariableTable::Capacity; ++i) {
            t.slotForNew() = longestRecord(i);
            // commitNew() reports whether the variable was counted in, so a record that did not go
            // in is noticed here and not as a missing row later.
            QVERIFY(t.commitNew());
        }
    });
    const QFontMetrics fm = m_list->fontMetrics();
    // Qt's item views keep the focus frame margin plus one pixel free on each side of a text, so
    // the text alone fitting the column would still be cut off.
    const int margins = 2 * (m_list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_list) + 1);
    for (int column = 0; column < m_list->model()->columnCount(); ++column) {
        QVERIFY(m_list->columnWidth(column) >= m_list->horizontalHeader()->sectionSizeHint(column));
        for (int row = 0; row < m_list->model()->rowCount(); ++row) {
            const QString shown = cellText(row, column);
            // The message names the column and the text, as one failing cell among 128 rows of 18
            // columns would be hard to find otherwise.
            QVERIFY2(fm.horizontalAdvance(shown) + margins <= m_list->columnWidth(column),
                     qPrintable(QStringLiteral("column %1: %2").arg(column).arg(shown)));
        }
    }
    // Makes sure that the samples really reach the limits: 65535 is the largest 16-bit address,
    // and the period has its four characters plus the unit.
    QCOMPARE(cellText(0, 2), QStringLiteral("4X(D)65535"));
    QCOMPARE(cellText(1, 11), QStringLiteral("测测测测分钟"));
}

// The code moc makes for the class is included below, since the class is declared in this source
// file and has no header of its own.
DTUCONF_TEST_MAIN(TestVariablePage)
#include "tst_VariablePage.moc"
