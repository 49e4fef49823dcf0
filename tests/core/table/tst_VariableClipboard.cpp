// SPDX-License-Identifier: MIT
// Rows between the variable list and spreadsheet programs: copied out as a table, pasted in as the point-table
// import reads a file.
#include "ProjectSamples.h"
#include "TestMain.h"

#include "i18n/InterfaceLanguage.h"
#include "table/CsvReader.h"
#include "table/CsvWriter.h"
#include "table/PointTableColumns.h"
#include "table/PointTableImport.h"
#include "table/PointTableRows.h"
#include "table/VariableClipboard.h"

#include <QTest>

namespace {

// Checks the text that travels between the variable list and a spreadsheet through the clipboard.
// Source tables come from the shared samples, are turned into text by copyRows, copyCells,
// writeTabSeparated or the LibreOffice imitation here, and are read back with readRows or
// readColumn. readRows also takes the table being pasted into, because the pasted rows must fit
// its free space and must not repeat its names. A paste is all or nothing: one bad cell leaves no
// records.
VariableTable editorTable(int count)
{
    return ProjectSamples::editorProject(0, count).table;
}

// The grid as LibreOffice puts cells on the clipboard: tab-separated, CR LF, a cell quoted only when it holds a
// tab, a line break or a quote.
QString asLibreOffice(const TextGrid& grid)
{
    QString text;
    for (const QStringList& row : grid) {
        QStringList cells;
        // The cell is taken by value because replace() changes it in place. Quotation marks inside
        // are doubled before the outer pair is added, so A"B becomes "A""B".
        for (QString cell : row) {
            if (cell.contains('\t') || cell.contains('\n') || cell.contains('"'))
                cell = '"' + cell.replace('"', QStringLiteral("\"\"")) + '"';
            cells << cell;
        }
        text += cells.join('\t') + QStringLiteral("\r\n");
    }
    return text;
}

// Returns an empty text when both lists match, otherwise the first difference, with the record
// counted from 0. The sizes are compared first so that the loop can index both lists.
QString differences(const QList<VariableRecord>& a, const QList<VariableRecord>& b)
{
    if (a.size() != b.size())
        return QStringLiteral("%1 records against %2").arg(a.size()).arg(b.size());
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QString field = ProjectSamples::editorFieldDifference(a.at(i), b.at(i));
        if (!field.isEmpty())
            return QStringLiteral("record %1: %2").arg(i).arg(field);
    }
    return {};
}

} // namespace

class TestVariableClipboard : public QObject
{
    Q_OBJECT

private slots:
    void pasteGivesWhatTheImportGives_data();
    void pasteGivesWhatTheImportGives();
    void copiedRowsPasteBack();
    void oneBadCellNamedNothingTaken();
    void pastePastTheCapacityRefused_data();
    void pastePastTheCapacityRefused();
    void namesRepeatingTheTableRefused();
    void copiedCellsAreTheListsTexts();
    void readColumn_data();
    void readColumn();
};

void TestVariableClipboard::pasteGivesWhatTheImportGives_data()
{
    QTest::addColumn<bool>("header");
    QTest::addColumn<bool>("libreOffice");
    QTest::newRow("export with header") << true << false;
    QTest::newRow("LibreOffice with header") << true << true;
    QTest::newRow("LibreOffice rows only") << false << true;
}

// Brings the same grid in by two routes, as CSV through the import and as tab-separated text
// through the clipboard, and expects equal records.
void TestVariableClipboard::pasteGivesWhatTheImportGives()
{
    QFETCH(bool, header);
    QFETCH(bool, libreOffice);
    const VariableTable source = editorTable(20);
    const TextGrid grid = pointTableGrid(source);
    // The file route: the export written as CSV and imported.
    TextGrid read;
    QVERIFY(readCsv(writeCsv(grid), &read, nullptr));
    const PointTableImport imported = importPointTable(read, nullptr);
    QVERIFY(imported.accepted());

    // Dropping the first row leaves data alone, so readRows has to take the columns in the list's
    // own order.
    const TextGrid pasted = header ? grid : grid.mid(1);
    const QString text = libreOffice ? asLibreOffice(pasted) : writeTabSeparated(pasted);
    // The target table is empty; pasting into the source itself would be refused for repeated
    // names.
    const VariableClipboard::Rows rows = VariableClipboard::readRows(text, VariableTable());
    QVERIFY2(rows.accepted(), qPrintable(rows.problems.join('\n')));
    const QString difference = differences(rows.records, imported.records);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestVariableClipboard::copiedRowsPasteBack()
{
    const VariableTable source = editorTable(8);
    // The indices are slots counted from 0, and the rows must come back in this order.
    const QString text = VariableClipboard::copyRows(source, {2, 5, 6});
    // A header the sheet shows, and a row per variable.
    QCOMPARE(text.count('\n'), 4);
    VariableTable empty;
    const VariableClipboard::Rows rows = VariableClipboard::readRows(text, empty);
    QVERIFY2(rows.accepted(), qPrintable(rows.problems.join('\n')));
    const QString difference = differences(rows.records, {source.slot(2), source.slot(5), source.slot(6)});
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestVariableClipboard::oneBadCellNamedNothingTaken()
{
    // mid(1) removes the header, so index 2 is the third pasted row and is reported as row 3.
    TextGrid grid = pointTableGrid(editorTable(5)).mid(1);
    // The third row's name holds a line break, quoted as a sheet program writes it.
    grid[2][int(PointColumn::VarName)] = QStringLiteral("A\nB");
    // The quotation marks keep the line break inside the cell; without them the third row would
    // fall apart into two.
    const VariableClipboard::Rows rows = VariableClipboard::readRows(asLibreOffice(grid), VariableTable());
    QVERIFY(!rows.accepted());
    // The other four rows are valid, yet none of them may be handed over.
    QVERIFY(rows.records.isEmpty());
    QCOMPARE(rows.problems.size(), 1);
    // Rows count in the pasted text: without a header the first line is row 1.
    QVERIFY2(rows.problems.first().startsWith(QStringLiteral("第3行 第6列（变量名称）")),
             qPrintable(rows.problems.first()));
}

// `kept` is the number of variables already in the list. With 127 kept, two more make 129; with
// none kept, the test pastes 128 + 2 = 130. The wording differs because only the first case has
// existing variables to mention.
void TestVariableClipboard::pastePastTheCapacityRefused_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("kept");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("Chinese, behind 127") << false << 127 << "现有127个变量，加上粘贴的2行超过了最多128个。";
    QTest::newRow("English, behind 127")
        << true << 127 << "There are 127 variables; with the 2 pasted rows that is more than the 128 allowed.";
    QTest::newRow("Chinese, into an empty list") << false << 0 << "粘贴的行有130个变量，最多128个。";
    QTest::newRow("English, into an empty list")
        << true << 0 << "The pasted rows hold 130 variables; at most 128 are allowed.";
}

// Too many rows: the refusal names the rows pasted, not a table, which would read as the list.
void TestVariableClipboard::pastePastTheCapacityRefused()
{
    QFETCH(bool, english);
    QFETCH(int, kept);
    QFETCH(QString, refusal);
    QVERIFY(InterfaceLanguage::install(english ? InterfaceLanguage::Language::English
                                               : InterfaceLanguage::Language::Chinese,
                                       QStringLiteral(DTUCONF_BINARY_DIR "/share/dtuconf/translations")));
    const VariableTable list = editorTable(kept);
    const int pasted = kept == 0 ? VariableTable::Capacity + 2 : 2;
    QStringList header;
    // The header is built after the language is installed, so its texts and readRows work under
    // the same language.
    for (int c = 0; c < PointTableColumns::Count; ++c)
        header << PointTableColumns::header(PointColumn(c));
    TextGrid grid{header};
    // The sample numbers start at 500, away from those in the list, so that too many rows is the
    // one problem to report.
    for (int i = 0; i < pasted; ++i)
        grid << pointTableRow(ProjectSamples::editorRecord(500 + i));
    const VariableClipboard::Rows rows = VariableClipboard::readRows(writeTabSeparated(grid), list);
    // The language is shared by the whole program, so it is set back before the checks: a failing
    // check returns at once and would leave English on for the tests that follow. The problems are
    // finished texts by now and do not change with it.
    InterfaceLanguage::install(InterfaceLanguage::Language::Chinese);
    QVERIFY(!rows.accepted());
    QCOMPARE(rows.problems, QStringList{refusal});
}

void TestVariableClipboard::namesRepeatingTheTableRefused()
{
    const VariableTable table = editorTable(4);
    // Index 1 is copied and pasted into the table it came from. The message counts from 1, so it
    // names the second existing variable.
    const VariableClipboard::Rows rows = VariableClipboard::readRows(VariableClipboard::copyRows(table, {1}), table);
    QVERIFY(!rows.accepted());
    QVERIFY2(rows.problems.first().contains(QStringLiteral("现有的第2个变量")), qPrintable(rows.problems.first()));
}

void TestVariableClipboard::copiedCellsAreTheListsTexts()
{
    // The first list holds the slots and the second the columns, both counted from 0; column 0 is
    // the station address.
    const VariableTable table = editorTable(4);
    const QString text = VariableClipboard::copyCells(table, {1, 3}, {0, 5});
    const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    // Two lines for two slots: unlike copyRows, copyCells puts no header in front. Two columns
    // give one tab in each line.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0).count('\t'), 1);
    QVERIFY(lines.at(1).startsWith(QString::number(table.slot(3).station()) + '\t'));
}

void TestVariableClipboard::readColumn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("column");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("one cell") << "7\n" << true << QStringList{"7"};
    QTest::newRow("cells, CR LF") << "7\r\n8\r\n9\r\n" << true << QStringList{"7", "8", "9"};
    QTest::newRow("quoted line break") << "\"a\nb\"\n" << true << QStringList{"a\nb"};
    QTest::newRow("two columns") << "7\t8\n" << false << QStringList();
    // A single column that starts with one of the list's headers is not taken as plain values.
    QTest::newRow("a header") << QStringLiteral("站地址\n7\n") << false << QStringList();
    // An empty line yields no column, rather than a column with one empty value.
    QTest::newRow("nothing") << "\n" << false << QStringList();
}

void TestVariableClipboard::readColumn()
{
    QFETCH(QString, text);
    QFETCH(bool, column);
    QFETCH(QStringList, values);
    QStringList got;
    QCOMPARE(VariableClipboard::readColumn(text, &got), column);
    // The values are compared only after a successful read; what `got` holds after a refusal is
    // left open.
    if (column)
        QCOMPARE(got, values);
}

DTUCONF_TEST_GUILESS_MAIN(TestVariableClipboard)
#include "tst_VariableClipboard.moc"
