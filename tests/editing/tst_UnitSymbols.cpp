// SPDX-License-Identifier: MIT
// Unit texts are drawn: a list row whose unit is ℃ (or another symbol units use) shows the symbol, also with
// the Chinese font that draws nothing for ℃ as the desktop's default.
#include "EditorTestSupport.h"
#include "TestMain.h"

#include "document/ProjectDocument.h"
#include "editing/VariablePage.h"
#include "project/Project.h"
#include "project/VariableTable.h"
#include "ui/common/SymbolFont.h"

#include <QFontDatabase>
#include <QImage>
#include <QTableView>
#include <QtTest>

using namespace EditorTest;

namespace {

const QString ChineseFont = QStringLiteral("WenQuanYi Micro Hei");

// Pixels of the cell that differ from its background: none for an empty-looking cell.
int inkIn(QTableView* list, int row, int column)
{
    const QRect cell = list->visualRect(list->model()->index(row, column)).adjusted(2, 2, -2, -2);
    const QImage image = list->viewport()->grab().toImage();
    const QRgb background = image.pixel(cell.topLeft());
    int ink = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            if (qAbs(qGray(image.pixel(x, y)) - qGray(background)) > 60)
                ++ink;
        }
    }
    return ink;
}

} // namespace

class TestUnitSymbols : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!QFontDatabase::hasFamily(ChineseFont))
            QSKIP("the Chinese font scripts/deps.sh installs is missing");
        // The application's font as a Chinese desktop gives it, then as the program makes it at start.
        QFont chinese = QApplication::font();
        chinese.setFamilies({ChineseFont});
        QApplication::setFont(chinese);
        SymbolFont::apply();
    }

    void symbolDrawnInTheList_data()
    {
        QTest::addColumn<QString>("unit");
        // A unit text is code page 936: the symbols without a form there never reach the list.
        for (const QChar symbol : SymbolFont::unitSymbols()) {
            if (Cp936::byteLength(QString(symbol)) > 0)
                QTest::newRow(QString(symbol).toUtf8()) << QString(symbol);
        }
        QTest::newRow("℃ beside text") << QStringLiteral("温度℃");
    }

    void symbolDrawnInTheList()
    {
        QFETCH(QString, unit);
        QVERIFY(SymbolFont::draws(QApplication::font(), unit));
        VariableTable table;
        VariableRecord& r = table.slotForNew();
        r = makeRecord(QStringLiteral("T"));
        QString error;
        QVERIFY(r.setText(VariableRecord::Text::UnitText, unit, &error));
        table.commitNew();
        Project project;
        project.table = table;
        ProjectDocument document;
        document.load(project);
        VariablePage page(&document);
        page.resize(1200, 300);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTableView* list = page.variableList();
        list->clearSelection();
        list->setCurrentIndex(QModelIndex());
        int column = -1;
        for (int c = 0; c < list->model()->columnCount(); ++c) {
            if (list->model()->index(0, c).data().toString() == unit)
                column = c;
        }
        QVERIFY(column >= 0);
        QVERIFY2(inkIn(list, 0, column) > 0, "the unit's cell is drawn empty");
    }

    // The font chosen at start draws every symbol (dialogs and the transcript show what is typed or received)
    // and keeps the Chinese characters in the Chinese font.
    void everySymbolAndChinese()
    {
        QVERIFY(SymbolFont::draws(QApplication::font(), SymbolFont::unitSymbols()));
        QVERIFY(SymbolFont::draws(QApplication::font(), QStringLiteral("温度变量")));
        QVERIFY(QApplication::font().families().contains(ChineseFont));
    }
};

DTUCONF_TEST_MAIN(TestUnitSymbols)
#include "tst_UnitSymbols.moc"
