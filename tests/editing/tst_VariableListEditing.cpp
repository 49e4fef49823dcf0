// SPDX-License-Identifier: MIT
// The variable list as a spreadsheet, driven through the view: cells edited in place, rows and columns pasted
// from a sheet, fill, copies, moves and the find box; each change one step of the document.
#include "EditorTestSupport.h"
#include "ProjectSamples.h"
#include "TestMain.h"

#include "document/DocumentSteps.h"
#include "document/ProjectDocument.h"
#include "editing/VariableListActions.h"
#include "editing/VariablePage.h"
#include "project/CommSettings.h"
#include "project/PageDefaults.h"
#include "project/ProjectFile.h"
#include "protocol/DownloadPlan.h"
#include "table/CsvWriter.h"
#include "table/PointTableFile.h"
#include "table/PointTableImport.h"
#include "table/PointTableRows.h"
#include "ui/common/Prompt.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <functional>
#include <memory>

using namespace EditorTest;

namespace {

using T = VariableRecord::Text;

// Column numbers of the list's model, which are also the positions of the cells in a pasted row:
// in "1\t有符号16位\t4X(D)1\t0\tNULL\tX1\tx1" cell 0 is the station, cell 2 the address and cell 5 the
// name. Column 4 has no constant because no test here addresses it.
enum Column { Station = 0, DataType = 1, Address = 2, Decimals = 3, VarName = 5 };

} // namespace

// Drives the variable page's list with keys, mouse events, clipboard texts and named actions, then
// checks the document behind it. Each test gets a new document and page from init(), loads its
// records as an opened project, acts through the view or an action, and compares the table, the
// encoded project bytes, the undo stack and the messages shown. Rows given to cell() are rows of
// the list, while slot() takes rows of the table; the two differ as soon as the find box hides
// something.
class TestVariableListEditing : public QObject
{
    Q_OBJECT

private slots:
    // Set once before the first test, since the tests collect prompts with takeMessages() and
    // answer one through queueChoice() instead of having a user click them.
    void initTestCase() { Prompt::setTestMode(true); }
    void init();
    void cleanup();

    void refusedCellEditStaysInTheEditor();
    void refusalLineClears_data();
    void refusalLineClears();
    void typingOverACellEditsIt();
    void pickListCellFollowsTheDialogsRules();
    void cellWithoutTheFieldOpensTheDialog();
    void pastedRowsGiveWhatTheImportGives();
    void pasteWithOneBadCellChangesNothing();
    void pastePastTheCapacityRefused();
    void pasteOneValueOntoAColumn();
    void fillAddressesOf32BitTypes();
    void moveUpChangesTheDownloadOrder();
    void everyActionIsOneStep_data();
    void everyActionIsOneStep();
    void findShowsOnlyMatchingRows();
    void findMapsRowsToTheirVariables();
    void shortcuts();

private:
    void loadRecords(const QList<VariableRecord>& records);
    // The name has to be the object name of an action below the page. The callers use the result
    // without a check, so a renamed action ends the test run at that call.
    QAction* action(const char* name) const { return m_page->findChild<QAction*>(QString::fromLatin1(name)); }
    // The row counts the rows shown. With the find box set, row 1 of the list may be slot 2 of the
    // table.
    QModelIndex cell(int row, int column) const { return m_list->model()->index(row, column); }
    void selectCells(int column, const QList<int>& rows);
    // The names in the list's rows, top down.
    QStringList shownNames() const
    {
        QStringList names;
        for (int row = 0; row < m_list->model()->rowCount(); ++row)
            names << cell(row, VarName).data().toString();
        return names;
    }
    // Encodes the whole project, not just the table, so equal bytes also show that an undo or a
    // refused edit left the other settings as they were.
    QByteArray savedBytes() const { return encodeProjectFile(m_document->project()); }
    // Taking the messages also empties the store: a second call returns just what was shown since
    // the first. Tests rely on this to check one expected message and then that no other followed.
    QStringList messages()
    {
        QStringList texts;
        for (const Prompt::Shown& shown : Prompt::takeMessages())
            texts << shown.text;
        return texts;
    }

    // The page holds a plain pointer to the document, so the document is declared first and, with
    // members destroyed in reverse order, outlives the page.
    std::unique_ptr<ProjectDocument> m_document;
    std::unique_ptr<VariablePage> m_page;
    // Belongs to the page and is valid from init() to cleanup() only.
    QTableView* m_list = nullptr;
};

// QtTest runs this before each test function and before each data row, so no row sees the records,
// undo steps or open editors of the one before it.
void TestVariableListEditing::init()
{
    m_document = std::make_unique<ProjectDocument>();
    m_page = std::make_unique<VariablePage>(m_document.get());
    m_page->resize(1000, 600);
    // The page has to be shown because the tests ask isVisible() of cell editors, and a child of a
    // hidden window is never visible.
    m_page->show();
    m_list = m_page->variableList();
    // The clipboard belongs to the application, not to the page, so text from an earlier test
    // would otherwise still be there to paste.
    QGuiApplication::clipboard()->clear();
    Prompt::takeMessages();
}

void TestVariableListEditing::cleanup()
{
    // The page goes first because it still points to the document.
    m_page.reset();
    m_document.reset();
    m_list = nullptr;
}

// Replaces the table and loads the project the way opening one does. Loading leaves no undo step,
// which is why the tests can count steps from zero afterwards.
void TestVariableListEditing::loadRecords(const QList<VariableRecord>& records)
{
    Project project = m_document->project();
    // An empty table makes the records start at slot 0, whatever the document held before.
    project.table = VariableTable();
    for (const VariableRecord& r : records) {
        // slotForNew() gives the free slot behind the last variable, and commitNew() counts it in.
        // Without the commit the next record would overwrite the same slot.
        project.table.slotForNew() = r;
        project.table.commitNew();
    }
    m_document->load(project);
}

// Selects single cells of one column, as dragging or Ctrl+click does, not whole rows. The list of
// rows must not be empty, because its first entry becomes the current cell.
void TestVariableListEditing::selectCells(int column, const QList<int>& rows)
{
    QItemSelectionModel* selection = m_list->selectionModel();
    selection->clearSelection();
    for (int row : rows)
        selection->select(cell(row, column), QItemSelectionModel::Select);
    // NoUpdate moves the current cell without touching the selection just built; the default for a
    // plain click would reduce it to this one cell.
    selection->setCurrentIndex(cell(rows.first(), column), QItemSelectionModel::NoUpdate);
}

// Checks both halves of an edit in one editor: a refused text keeps the editor open and leaves
// document and undo stack alone, and a corrected text is then taken as exactly one step.
void TestVariableListEditing::refusedCellEditStaysInTheEditor()
{
    loadRecords({makeRecord("A"), makeRecord("B", 1, 3, 101)});
    const QByteArray before = savedBytes();
    m_list->setCurrentIndex(cell(0, Address));
    m_list->edit(cell(0, Address));
    // The view deletes the editor by itself once the edit is taken, so a QPointer is used: it
    // turns null then, where a plain pointer would dangle in the checks below.
    QPointer<QLineEdit> editor = m_list->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("4X(D)100"));
    // 70000 does not fit into 16 bits, whose largest value is 65535, so the prefix is right and
    // the number alone is the reason for the refusal.
    editor->setText(QStringLiteral("4X(D)70000"));
    QTest::keyClick(editor, Qt::Key_Return);
    // Refused: the editor is still there with the text, the reason shown, nothing changed.
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(editor->text(), QStringLiteral("4X(D)70000"));
    QVERIFY(!m_page->cellProblem()->isHidden());
    QVERIFY2(m_page->cellProblem()->text().contains(QStringLiteral("70000")),
             qPrintable(m_page->cellProblem()->text()));
    QCOMPARE(savedBytes(), before);
    // The count is compared as well as the bytes: a step that changes nothing would leave equal
    // bytes but give the user an empty undo.
    QCOMPARE(m_document->undoStack()->count(), 0);

    editor->setText(QStringLiteral("4X(D)200"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor is hidden and deleted through the event loop, so the check waits, and accepts
    // either a null pointer or a hidden editor.
    QTRY_VERIFY(!editor || !editor->isVisible());
    QCOMPARE(m_document->table().slot(0).address(), 200);
    QVERIFY(m_page->cellProblem()->isHidden());
    // Still one step in total: the refused attempt before it added none.
    QCOMPARE(m_document->undoStack()->count(), 1);
    const QByteArray after = savedBytes();
    m_document->undoStack()->undo();
    QCOMPARE(savedBytes(), before);
    m_document->undoStack()->redo();
    QCOMPARE(savedBytes(), after);
}

// Each row names one way to make the refusal line go away. The texts are compared literally in the
// test, and the last one, "modify button", has no comparison of its own but is what the final else
// stands for, so a new row needs its own branch.
void TestVariableListEditing::refusalLineClears_data()
{
    QTest::addColumn<QString>("then");
    for (const char* then : {"Esc", "another cell taken", "refused cell left, then Esc elsewhere", "delete", "paste",
                             "copy", "project opened", "undo", "modify button"})
        QTest::newRow(then) << then;
}

// The red line under the list tells why the last cell edit was refused: it goes with the next edit taken, with
// Esc and with any other command, and when another project is opened.
void TestVariableListEditing::refusalLineClears()
{
    QFETCH(QString, then);
    loadRecords({makeRecord("A"), makeRecord("B", 1, 3, 101)});
    // The refused edit below makes no step, so without this one the "undo" row would have nothing
    // to take back.
    DocumentSteps::setSystemVariables(*m_document, true); // a step for "undo"
    m_list->setCurrentIndex(cell(0, Station));
    m_list->edit(cell(0, Station));
    QPointer<QLineEdit> editor = m_list->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    // 300 is refused as a station address, and the line must quote the number typed.
    editor->setText(QStringLiteral("300"));
    QTest::keyClick(editor, Qt::Key_Return);
    QVERIFY(!m_page->cellProblem()->isHidden());
    QVERIFY2(m_page->cellProblem()->text().contains(QStringLiteral("300")), qPrintable(m_page->cellProblem()->text()));

    // The editor open now (one closed before may still wait for its deletion).
    auto openEditor = [this]() -> QLineEdit* {
        for (QLineEdit* line : m_list->viewport()->findChildren<QLineEdit*>()) {
            if (line->isVisible())
                return line;
        }
        return nullptr;
    };
    // Opens a cell, types and presses the closing key. It stores the new editor in the outer
    // variable, so leaveEditor() and the key clicks that follow act on this editor and not on the
    // first one.
    auto editCell = [&](int row, int column, const QString& text, Qt::Key key) {
        m_list->setCurrentIndex(cell(row, column));
        m_list->edit(cell(row, column));
        editor = openEditor();
        QVERIFY(editor);
        editor->setText(text);
        QTest::keyClick(editor, key);
    };
    // The editor left with its text, as a click elsewhere leaves it.
    auto leaveEditor = [&] {
        // The event is made by hand and delivered at once; no other widget really takes the focus.
        // Unlike Return, leaving does not keep a refused text open for correction.
        QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
        QApplication::sendEvent(editor, &out);
        QTRY_VERIFY(!editor || !editor->isVisible());
    };
    if (then == QLatin1String("Esc")) {
        QTest::keyClick(editor, Qt::Key_Escape);
    } else if (then == QLatin1String("another cell taken")) {
        // Esc closes the first editor, so that the second refusal starts with the line hidden and
        // its return can be seen.
        QTest::keyClick(editor, Qt::Key_Escape);
        QVERIFY(m_page->cellProblem()->isHidden());
        // Refused once more, then a good edit of another cell.
        editCell(1, Station, QStringLiteral("300"), Qt::Key_Return);
        QVERIFY(!m_page->cellProblem()->isHidden());
        QTest::keyClick(editor, Qt::Key_Escape);
        editCell(1, VarName, QStringLiteral("C"), Qt::Key_Return);
        // Waits for the name to arrive in the table, so the checks at the end run after the edit
        // has been taken.
        QTRY_COMPARE(m_document->table().slot(1).text(T::VarName), QStringLiteral("C"));
    } else if (then == QLatin1String("refused cell left, then Esc elsewhere")) {
        // Leaving the cell drops the text and says why; Esc in the next cell's editor takes the line away.
        leaveEditor();
        QVERIFY(!m_page->cellProblem()->isHidden());
        editCell(1, VarName, QStringLiteral("C"), Qt::Key_Escape);
    } else {
        // The refused text left: dropped, the line stays.
        leaveEditor();
        QVERIFY(!m_page->cellProblem()->isHidden());
        if (then == QLatin1String("delete")) {
            selectCells(VarName, {1});
            m_page->deleteVariable();
        } else if (then == QLatin1String("paste")) {
            // One complete row of seven cells. The selection is cleared before the paste, so it is
            // added as a row and not spread over chosen cells.
            QGuiApplication::clipboard()->setText(QStringLiteral("1\t有符号16位\t4X(D)1\t0\tNULL\tX1\tx1\n"));
            m_list->clearSelection();
            action("ActionPaste")->trigger();
        } else if (then == QLatin1String("copy")) {
            selectCells(VarName, {1});
            action("ActionCopy")->trigger();
        } else if (then == QLatin1String("project opened")) {
            // Loading goes through the document alone, so the page has to clear its line in answer
            // to the document's change.
            loadRecords({makeRecord("Z")});
        } else if (then == QLatin1String("undo")) {
            // Takes back the system variables step made at the start, which has nothing to do with
            // the refused cell: any undo clears the line.
            m_document->undoStack()->undo();
        } else {
            // The dialog is rejected and changes no variable, so the line must go because the
            // command was used, not because an edit succeeded.
            selectCells(VarName, {1});
            QVERIFY(driveModal([&] { m_page->modifyVariable(); }, [](QDialog* d) { d->reject(); }));
        }
    }
    QVERIFY(m_page->cellProblem()->isHidden());
    // The text is checked too, since a hidden label could keep the old reason and show it again
    // later.
    QVERIFY(m_page->cellProblem()->text().isEmpty());
    // Drops whatever prompts the commands showed; they are not what this test is about.
    messages();
}

// Covers the spreadsheet habit of typing straight over a selected cell, and the check for a name
// that another row already has.
void TestVariableListEditing::typingOverACellEditsIt()
{
    loadRecords({makeRecord("A"), makeRecord("B", 1, 3, 101)});
    // Keys start an edit only in the list that has the focus and a current cell, so both are set
    // before the first key.
    m_list->setFocus();
    m_list->setCurrentIndex(cell(1, VarName));
    QTest::keyClick(m_list, 'Q');
    auto* editor = m_list->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    // The key typed replaced the cell's text; the next ones go on in the editor.
    QTest::keyClicks(editor, "7");
    QCOMPARE(editor->text(), QStringLiteral("Q7"));
    // Enter of the number pad, where other tests use Return: both must take the edit.
    QTest::keyClick(editor, Qt::Key_Enter);
    QTRY_COMPARE(m_document->table().slot(1).text(T::VarName), QStringLiteral("Q7"));
    // Another row's name is refused where it is typed.
    m_list->setCurrentIndex(cell(0, VarName));
    m_list->edit(cell(0, VarName));
    editor = m_list->viewport()->findChild<QLineEdit*>();
    editor->setText(QStringLiteral("Q7"));
    // Tab takes the text like Return does, so a duplicate name must be stopped here too. Row "第2行"
    // in the message is slot 1, counted from one, the row that holds Q7.
    QTest::keyClick(editor, Qt::Key_Tab);
    QVERIFY2(m_page->cellProblem()->text().contains(QStringLiteral("第2行")),
             qPrintable(m_page->cellProblem()->text()));
    QCOMPARE(m_document->table().slot(0).text(T::VarName), QStringLiteral("A"));
}

// An edit of the data type through the combo box in the cell. The choice also changes the
// decimals, and both changes have to come in one step, or a single undo would leave a type with
// the wrong decimals.
void TestVariableListEditing::pickListCellFollowsTheDialogsRules()
{
    loadRecords({makeRecord("A")});
    m_list->setCurrentIndex(cell(0, DataType));
    m_list->edit(cell(0, DataType));
    auto* box = m_list->viewport()->findChild<QComboBox*>();
    QVERIFY(box);
    // A word register offers the five word types, not the bit.
    QCOMPARE(box->count(), 5);
    // The items carry their text as data, so the entry is found by what the user reads and not by
    // its position.
    box->setCurrentIndex(box->findData(QStringLiteral("10进制浮点数")));
    // Setting the index merely changes the box; it is the Return key that hands the choice to the
    // document.
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_COMPARE(m_document->table().slot(0).dataType(), 5);
    // Floating point preselects four decimals, as the dialog does.
    QCOMPARE(m_document->table().slot(0).decimals(), 4);
    QCOMPARE(m_document->undoStack()->count(), 1);
}

void TestVariableListEditing::cellWithoutTheFieldOpensTheDialog()
{
    // The second number is the station, the third the register type and the last the address: type
    // 0 gives a bit here, while the other tests use 3 for 4X(D) words.
    loadRecords({makeRecord("A", 1, 0, 5)}); // a bit variable: no decimals
    QVERIFY(!(m_list->model()->flags(cell(0, Decimals)) & Qt::ItemIsEditable));
    QVERIFY(m_list->model()->flags(cell(0, VarName)) & Qt::ItemIsEditable);
    const QRect rect = m_list->visualRect(cell(0, Decimals));
    // QAbstractItemView treats a double click on a cell it has not seen pressed as a plain press,
    // so a press and release on the same cell come first.
    QTest::mousePress(m_list->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseRelease(m_list->viewport(), Qt::LeftButton, {}, rect.center());
    // driveModal() runs the first function, hands the dialog that opens to the second, and returns
    // false when none opened, so the QVERIFY is the check that the double click led to the dialog.
    QVERIFY(driveModal([&] { QTest::mouseDClick(m_list->viewport(), Qt::LeftButton, {}, rect.center()); },
                       [](QDialog* d) { d->close(); }));
}

// Sends the same 12 rows down two routes, a CSV file through the import and tab separated text
// through the clipboard, and expects the same encoded table from both. The import is run on a copy
// of the document's table, so the document itself changes by the paste alone.
void TestVariableListEditing::pastedRowsGiveWhatTheImportGives()
{
    const Project source = ProjectSamples::editorProject(0, 12);
    loadRecords({makeRecord("A")});
    // The import route: the point table written to a file and imported behind the variable already there.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("points.csv"));
    QString error;
    QVERIFY2(writePointTableFile(path, source.table, &error), qPrintable(error));
    PointTableImport imported;
    // A copy, taken before the paste: it holds variable A, behind which the imported records go.
    VariableTable expected = m_document->table();
    QVERIFY2(importPointTableFile(path, &expected, &imported, &error), qPrintable(error));
    QVERIFY(imported.accepted());
    applyPointTable(expected, imported.records, true);

    // The paste route: the same rows as LibreOffice puts them on the clipboard (CR LF, quoted cells).
    QString text = writeTabSeparated(pointTableGrid(source.table));
    // writeTabSeparated() ends lines with LF. The CR LF form checks that no CR sticks to the last
    // cell of a row.
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    QGuiApplication::clipboard()->setText(text);
    m_list->clearSelection();
    action("ActionPaste")->trigger();
    QVERIFY2(messages().isEmpty(), "no message");
    // Everything but the table is taken from the document after the paste, so this comparison
    // turns on the table alone.
    Project wanted = m_document->project();
    wanted.table = expected;
    QCOMPARE(savedBytes(), encodeProjectFile(wanted));
    QCOMPARE(m_document->undoStack()->count(), 1);
    // The pasted rows are selected.
    QCOMPARE(m_page->listActions()->selectedRows().size(), 12);
}

// A paste is taken as a whole or not at all. The first row is good and would fit, yet it must not
// be added when the second is refused.
void TestVariableListEditing::pasteWithOneBadCellChangesNothing()
{
    loadRecords({makeRecord("A")});
    const QByteArray before = savedBytes();
    QGuiApplication::clipboard()->setText(QStringLiteral("1\t有符号16位\t4X(D)1\t0\tNULL\tX1\tx1\n"
                                                         "1\t有符号16位\t4X(D)99999\t0\tNULL\tX2\tx2\n"));
    action("ActionPaste")->trigger();
    const QStringList shown = messages();
    QCOMPARE(shown.size(), 1);
    // Row and column in the message count from one within the pasted text. The list already holds
    // one variable, so the bad line would have become its third row, but the message says second,
    // where the user finds it in the sheet.
    QVERIFY2(shown.first().contains(QStringLiteral("第2行 第3列（变量地址）")), qPrintable(shown.first()));
    QCOMPARE(savedBytes(), before);
    QCOMPARE(m_document->undoStack()->count(), 0);
}

// The table holds 128 variables. With 127 loaded there is room for one of the two rows, and 127 +
// 2 = 129 is refused as a whole instead of filling the last slot.
void TestVariableListEditing::pastePastTheCapacityRefused()
{
    QList<VariableRecord> records;
    for (int i = 0; i < 127; ++i)
        records << makeRecord(QStringLiteral("V%1").arg(i), 1, 3, i);
    loadRecords(records);
    const QByteArray before = savedBytes();
    QGuiApplication::clipboard()->setText(QStringLiteral("1\t有符号16位\t4X(D)1\t0\tNULL\tX1\tx1\n"
                                                         "1\t有符号16位\t4X(D)2\t0\tNULL\tX2\tx2\n"));
    action("ActionPaste")->trigger();
    const QStringList shown = messages();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().contains(QStringLiteral("128")), qPrintable(shown.first()));
    QCOMPARE(savedBytes(), before);
}

// Pastes cells instead of rows, in two shapes: a single value repeated over every selected cell,
// and a column of values running down from one selected cell.
void TestVariableListEditing::pasteOneValueOntoAColumn()
{
    QList<VariableRecord> records;
    for (int i = 0; i < 6; ++i)
        records << makeRecord(QStringLiteral("V%1").arg(i), 1, 3, i);
    loadRecords(records);
    selectCells(Station, {1, 2, 3, 4});
    // The line end closes the value, as a sheet copies it, and must not count as a second, empty
    // one.
    QGuiApplication::clipboard()->setText(QStringLiteral("9\n"));
    action("ActionPaste")->trigger();
    QVERIFY(messages().isEmpty());
    QList<int> stations;
    for (int i = 0; i < 6; ++i)
        stations << m_document->table().slot(i).station();
    // Rows 0 and 5 were not selected and keep station 1, which shows that the value stops at both
    // ends of the selection. The four cells together are one step.
    QCOMPARE(stations, QList<int>({1, 9, 9, 9, 9, 1}));
    QCOMPARE(m_document->undoStack()->count(), 1);
    // A column of values from one selected cell down; a bad one changes nothing.
    selectCells(Station, {0});
    QGuiApplication::clipboard()->setText(QStringLiteral("5\r\n300\r\n"));
    action("ActionPaste")->trigger();
    const QStringList shown = messages();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().contains(QStringLiteral("第2行 第1列（站地址）")), qPrintable(shown.first()));
    // The first value, 5, is valid for this row, but 300 in the next one is refused, so station 1
    // stays.
    QCOMPARE(m_document->table().slot(0).station(), 1);
}

// Filling counts on from the first selected address by the registers a variable takes. A 32-bit
// value covers two 16-bit registers, so 40 is followed by 42, 44 and 46; a step of one would make
// neighbours overlap.
void TestVariableListEditing::fillAddressesOf32BitTypes()
{
    QList<VariableRecord> records;
    for (int i = 0; i < 4; ++i) {
        // The four records start with the same address, so the expected row of numbers can come
        // from the fill alone.
        VariableRecord r = makeRecord(QStringLiteral("V%1").arg(i), 1, 3, 40);
        r.setDataType(3);
        records << r;
    }
    loadRecords(records);
    selectCells(Address, {0, 1, 2, 3});
    action("ActionFill")->trigger();
    QVERIFY(messages().isEmpty());
    QList<int> addresses;
    for (int i = 0; i < 4; ++i)
        addresses << m_document->table().slot(i).address();
    QCOMPARE(addresses, QList<int>({40, 42, 44, 46}));
    QCOMPARE(m_document->undoStack()->count(), 1);
}

// The position in the list decides when a variable is sent. The download plan is built before and
// after the move, and the two lists of commands are compared.
void TestVariableListEditing::moveUpChangesTheDownloadOrder()
{
    loadRecords({makeRecord("A", 1, 3, 1), makeRecord("B", 1, 3, 2), makeRecord("C", 1, 3, 3)});
    const CommSettings settings = PageDefaults::settings();
    // Reads the table anew at each call, so the same function gives the plan before and after the
    // move.
    const auto plan = [&] {
        DownloadPlan p;
        QString error;
        // QVERIFY2 returns without a value, which this function cannot do since it returns a list.
        // The inner function takes that return; after a failure the outer one goes on with what
        // the plan holds.
        [&] {
            QVERIFY2(buildDownloadPlan(ConnectionKind::Serial, settings, m_document->table(), &p, &error),
                     qPrintable(error));
        }();
        QList<QByteArray> texts;
        for (const PlannedCommand& command : p.commands)
            texts << command.text;
        return texts;
    };
    const QList<QByteArray> before = plan();
    selectCells(VarName, {2});
    action("ActionMoveUp")->trigger();
    const QList<QByteArray> after = plan();
    // Checked before the positions below, which are counted from the end of the first plan and
    // used in both.
    QCOMPARE(after.size(), before.size());
    // The last two variable commands (bind names B2 and B3) traded places; everything before them stayed.
    const qsizetype n = before.size();
    QCOMPARE(after.mid(0, n - 2), before.mid(0, n - 2));
    QCOMPARE(after.at(n - 2), before.at(n - 1));
    QCOMPARE(after.at(n - 1), before.at(n - 2));
    QVERIFY(after.at(n - 2).contains(",B3,"));
    // The selection follows the variable from row 2 to row 1, so pressing the command again would
    // move the same one further.
    QCOMPARE(m_page->listActions()->selectedRows(), QList<int>({1}));
    // The first row cannot move up: nothing happens, no step.
    selectCells(VarName, {0});
    // The count is read here because the first move has already added its step.
    const int steps = m_document->undoStack()->count();
    action("ActionMoveUp")->trigger();
    QCOMPARE(m_document->undoStack()->count(), steps);
}

// Most entries are the object names of actions, which the test simply triggers. "cell" and
// "column" are not actions, and paste, fill by a step and insert need a clipboard text, an answer
// or a dialog, so those have their own branches.
void TestVariableListEditing::everyActionIsOneStep_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("edit a cell") << "cell";
    QTest::newRow("paste rows") << "ActionPaste";
    QTest::newRow("paste a column") << "column";
    QTest::newRow("cut") << "ActionCut";
    QTest::newRow("delete") << "ActionDelete";
    QTest::newRow("duplicate") << "ActionDuplicate";
    QTest::newRow("move up") << "ActionMoveUp";
    QTest::newRow("move down") << "ActionMoveDown";
    QTest::newRow("fill") << "ActionFill";
    QTest::newRow("fill by a step") << "ActionFillStep";
    QTest::newRow("insert") << "ActionInsert";
}

// Runs each command once and holds it to the same rules: it changes the bytes, marks the document
// modified and adds one step; undo gives back the saved bytes and the unmodified state, and redo
// gives the changed bytes again.
void TestVariableListEditing::everyActionIsOneStep()
{
    QFETCH(QString, name);
    QList<VariableRecord> records;
    // Addresses 10, 15, 20, 25 and 30 leave gaps, so filling by one or by three really changes
    // something.
    for (int i = 0; i < 5; ++i)
        records << makeRecord(QStringLiteral("T%1").arg(i), 1, 3, 10 + 5 * i);
    loadRecords(records);
    // Without a saved mark the check after the undo, that the document is no longer modified,
    // would have no state to return to.
    m_document->markSaved();
    const QByteArray before = savedBytes();
    // Fill and the column paste work on addresses and get those cells; the other commands act on
    // the rows and can use any column.
    selectCells(name == "column" || name == "ActionFill" || name == "ActionFillStep" ? Address : VarName, {1, 2, 3});
    if (name == "cell") {
        // Goes through the model as a cell editor does when it is taken, without opening one.
        m_list->model()->setData(cell(1, Station), QStringLiteral("4"));
    } else if (name == "column") {
        QGuiApplication::clipboard()->setText(QStringLiteral("4X(D)7\n4X(D)8\n4X(D)9\n"));
        action("ActionPaste")->trigger();
    } else if (name == "ActionPaste") {
        // With a heading line the sheet may bring just some of the columns, here four, and the
        // headings say which they are.
        QGuiApplication::clipboard()->setText(
            QStringLiteral("站地址\t变量地址\t变量名称\t对接名称\n2\t4X(D)7\tX\tx\n"));
        action("ActionPaste")->trigger();
    } else if (name == "ActionFillStep") {
        // The answer is queued first because the action asks its question while trigger() is still
        // running.
        Prompt::queueChoice(3);
        action("ActionFillStep")->trigger();
        // Also takes the question away, so the later check for no message does not trip over it.
        QCOMPARE(messages().size(), 1); // the question for the step
        // Rows 1 to 3 start at 15, and a step of 3 gives 15, 18 and 21; before the fill, slot 3
        // had 25.
        QCOMPARE(m_document->table().slot(3).address(), 21);
    } else if (name == "ActionInsert") {
        QVERIFY(driveModal([&] { action("ActionInsert")->trigger(); },
                           [](QDialog* d) {
                               edit(d, "EditVarName")->setText(QStringLiteral("N"));
                               child<QPushButton>(d, "ButtonOk")->click();
                           }));
        // The new variable takes slot 1, the first of the selected rows, and does not go to the
        // end as with the New button.
        QCOMPARE(m_document->table().slot(1).text(T::VarName), QStringLiteral("N"));
    } else {
        action(qPrintable(name))->trigger();
    }
    QVERIFY2(messages().isEmpty(), "no message");
    const QByteArray after = savedBytes();
    // Without a real change the undo comparison below would pass for a command that did nothing.
    QVERIFY(after != before);
    QVERIFY(m_document->isModified());
    QCOMPARE(m_document->undoStack()->count(), 1);
    m_document->undoStack()->undo();
    QCOMPARE(savedBytes(), before);
    QVERIFY(!m_document->isModified());
    m_document->undoStack()->redo();
    QCOMPARE(savedBytes(), after);
}

// The find box compares without regard to case: "TEMP" finds Temp1 and temp2 and hides Press,
// which lies between them.
void TestVariableListEditing::findShowsOnlyMatchingRows()
{
    loadRecords({makeRecord("Temp1", 1, 3, 1), makeRecord("Press", 1, 3, 2), makeRecord("temp2", 1, 3, 3)});
    m_page->findBox()->setText(QStringLiteral("TEMP"));
    QCOMPARE(shownNames(), QStringList({"Temp1", "temp2"}));
    // Commands act on the rows shown: a selection over all rows deletes only those.
    m_list->selectAll();
    // selectedRows() answers with rows of the table. The list shows rows 0 and 1, and the second
    // of them is slot 2.
    QCOMPARE(m_page->listActions()->selectedRows(), QList<int>({0, 2}));
    // Clearing the box shows every row.
    m_page->findBox()->clear();
    QCOMPARE(shownNames(), QStringList({"Temp1", "Press", "temp2"}));
}

// While the find box hides rows, whatever acts on the list's rows acts on the variables shown there: an edit in
// place, the selection, a command, Modify and Delete; a variable edited into the text shows at once.
void TestVariableListEditing::findMapsRowsToTheirVariables()
{
    loadRecords({makeRecord("Temp1", 1, 3, 1), makeRecord("Press", 1, 3, 2), makeRecord("temp2", 1, 3, 3)});
    m_page->findBox()->setText(QStringLiteral("temp"));
    // The list's second row is the table's third.
    m_list->setCurrentIndex(cell(1, Address));
    m_list->edit(cell(1, Address));
    QPointer<QLineEdit> editor = m_list->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("4X(D)3"));
    editor->setText(QStringLiteral("4X(D)30"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(int(m_document->table().slot(2).address()), 30);
    // The old editor has to be gone before the next ones are opened, because findChild() would
    // return it as well.
    QTRY_VERIFY(!editor || !editor->isVisible());
    // Slot 1 is the hidden Press, the variable that a mixed-up row number would have hit.
    QCOMPARE(int(m_document->table().slot(1).address()), 2);
    selectCells(Address, {1});
    QCOMPARE(m_page->listActions()->selectedRows(), QList<int>({2}));
    action("ActionMoveUp")->trigger();
    // The move goes by the table's order: temp2 passes the hidden Press from slot 2 to slot 1,
    // although the rows shown look the same as before.
    QCOMPARE(m_document->table().slot(1).text(T::VarName), QStringLiteral("temp2"));
    QCOMPARE(shownNames(), QStringList({"Temp1", "temp2"}));
    // Modify opens the variable of the row selected.
    m_page->selectRows({1});
    QString opened;
    QVERIFY(driveModal([&] { m_page->modifyVariable(); },
                       [&](QDialog* d) {
                           opened = edit(d, "EditVarName")->text();
                           child<QPushButton>(d, "ButtonCancel")->click();
                       }));
    QCOMPARE(opened, QStringLiteral("temp2"));
    // A name edited into the text shows; one edited out goes.
    m_document->undoStack()->clear();
    m_list->edit(cell(1, VarName));
    editor = m_list->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->setText(QStringLiteral("Level"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(m_document->table().slot(1).text(T::VarName), QStringLiteral("Level"));
    // "Level" no longer contains "temp", so the row leaves the list as soon as the name is taken,
    // without touching the find box; the undo brings it back the same way.
    QCOMPARE(shownNames(), QStringList({"Temp1"}));
    m_document->undoStack()->undo();
    QCOMPARE(shownNames(), QStringList({"Temp1", "temp2"}));
    // Delete takes the variables selected through the filter, and only those.
    m_page->selectRows({0, 1, 2});
    m_page->deleteVariable();
    QCOMPARE(m_document->table().variableCount(), 1);
    QCOMPARE(m_document->table().slot(0).text(T::VarName), QStringLiteral("Press"));
    // The variable left is Press, which the text still in the find box hides, so the list is empty
    // though the table is not.
    QVERIFY(shownNames().isEmpty());
}

// Checks that the standard keys belong to the actions while the list has the focus, and to the
// text while a cell's editor has it.
void TestVariableListEditing::shortcuts()
{
    const std::pair<const char*, QKeySequence::StandardKey> keys[] = {{"ActionCopy", QKeySequence::Copy},
                                                                      {"ActionCut", QKeySequence::Cut},
                                                                      {"ActionPaste", QKeySequence::Paste},
                                                                      {"ActionDelete", QKeySequence::Delete}};
    for (const auto& [name, key] : keys)
        QCOMPARE(action(name)->shortcut(), QKeySequence(key));
    loadRecords({makeRecord("A", 1, 3, 1), makeRecord("B", 1, 3, 2)});
    // Shortcuts and focus work only in the active window, so the test waits for the window system
    // to activate the page.
    m_page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
    m_list->setFocus();
    m_list->selectRow(1);
    QTest::keySequence(m_list, QKeySequence::Copy);
    const QString copied = QGuiApplication::clipboard()->text();
    // A copied row comes with its heading line, the form in which a paste can match cells to
    // columns again.
    QVERIFY2(copied.startsWith(QStringLiteral("站地址\t")), qPrintable(copied));
    QVERIFY(copied.contains(QStringLiteral("\tB\t")));

    // In a cell's editor the keys are the editor's: Delete deletes a character, Ctrl+V pastes text, no row.
    QGuiApplication::clipboard()->setText(QStringLiteral("Z"));
    m_list->setCurrentIndex(cell(0, VarName));
    m_list->edit(cell(0, VarName));
    auto* editor = m_list->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->setFocus();
    // At position 0 Delete removes the "A" and leaves nothing, so after the paste the text is
    // exactly "Z". Had the keys reached the list, a variable would be missing.
    editor->setCursorPosition(0);
    QTest::keySequence(editor, QKeySequence::Delete);
    QTest::keySequence(editor, QKeySequence::Paste);
    QCOMPARE(editor->text(), QStringLiteral("Z"));
    QCOMPARE(m_document->table().variableCount(), 2);
    // The editor is still open and its text not taken, so no step may exist yet.
    QCOMPARE(m_document->undoStack()->count(), 0);
}

// The class with Q_OBJECT is declared in this source file and not in a header, so the code moc
// makes for it has to be included after it.
DTUCONF_TEST_MAIN(TestVariableListEditing)
#include "tst_VariableListEditing.moc"
