// SPDX-License-Identifier: MIT
#include "ProjectSamples.h"
#include "TestMain.h"
#include "XlsxCells.h"

#include "project/VariableRow.h"
#include "table/PointTableColumns.h"
#include "table/PointTableFile.h"
#include "table/PointTableRows.h"

#include <QMap>
#include <QTemporaryDir>
#include <QTest>

// The cells of a point table's workbook as another reader sees them.
class TestPointTableCells : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Another reader (openpyxl) sees number cells where the table holds numbers, text cells for every text
    // (names that read as numbers, an address, the words, a number written otherwise than a number cell
    // would give it back), and each cell holds the list's text.
    void workbookHoldsNumbersAsNumbers()
    {
        VariableTable table;
        VariableRecord scaled = ProjectSamples::editorRecord(3);
        scaled.setStation(7);
        scaled.setDataType(5);
        scaled.setDecimals(2);
        scaled.scaled = 1;
        scaled.stored = 1;
        scaled.setText(VariableRecord::Text::VarName, QStringLiteral("007"), nullptr);
        scaled.setText(VariableRecord::Text::BindName, QStringLiteral("12"), nullptr);
        scaled.setText(VariableRecord::Text::PeriodText, QStringLiteral("1.50"), nullptr);
        scaled.setText(VariableRecord::Text::InMinText, QStringLiteral("-0.25"), nullptr);
        scaled.setText(VariableRecord::Text::InMaxText, QStringLiteral("4000"), nullptr);
        scaled.setText(VariableRecord::Text::OutMinText, QStringLiteral("0"), nullptr);
        scaled.setText(VariableRecord::Text::OutMaxText, QStringLiteral("1.50"), nullptr); // a number as typed
        table.slotForNew() = scaled;
        QVERIFY(table.commitNew());
        const QString path = m_dir.filePath(QStringLiteral("numbers.xlsx"));
        QString error;
        QVERIFY2(writePointTableFile(path, table, &error), qPrintable(error));
        XlsxCells cells;
        if (!XlsxCells::read(path, &cells, &error))
            QSKIP(qPrintable(error)); // python3-openpyxl (scripts/deps.sh)
        const QMap<PointColumn, double> numbers{{PointColumn::Station, 7},
                                                {PointColumn::Decimals, 2},
                                                {PointColumn::InMin, -0.25},
                                                {PointColumn::InMax, 4000},
                                                {PointColumn::OutMin, 0}};
        const QStringList row = pointTableRow(table.slot(0));
        QCOMPARE(row.at(int(PointColumn::VarName)), QStringLiteral("007"));
        QCOMPARE(row.at(int(PointColumn::Period)), QStringLiteral("1.50分钟"));
        for (int c = 0; c < row.size(); ++c) {
            const QString& text = row.at(c);
            const auto cell = cells.cells.constFind({2, c + 1});
            if (text.isEmpty()) {
                QVERIFY2(cell == cells.cells.cend(), qPrintable(QString::number(c)));
                continue;
            }
            QVERIFY2(cell != cells.cells.cend(), qPrintable(text));
            const bool number = numbers.contains(PointColumn(c));
            QVERIFY2(cell->type == (number ? QStringLiteral("n") : QStringLiteral("s")),
                     qPrintable(QStringLiteral("column %1 \"%2\": %3").arg(c).arg(text, cell->type)));
            if (number)
                QCOMPARE(cell->value.toDouble(), numbers.value(PointColumn(c)));
            else
                QCOMPARE(cell->value.toString(), text);
        }
        // Read back by the import: the same record.
        PointTableImport result;
        QVERIFY2(importPointTableFile(path, nullptr, &result, &error), qPrintable(error));
        QVERIFY2(result.accepted(), qPrintable(result.problems.join('\n')));
        QCOMPARE(ProjectSamples::editorFieldDifference(result.records.first(), table.slot(0)), QString());
    }

    // LibreOffice Calc's own workbook (made from libreoffice.csv beside it): columns in another order, numbers
    // as number cells, no kept columns.

private:
    QTemporaryDir m_dir;
};

DTUCONF_TEST_GUILESS_MAIN(TestPointTableCells)
#include "tst_PointTableCells.moc"
