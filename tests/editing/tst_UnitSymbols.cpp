// SPDX-License-Identifier: MIT
// Unit texts are drawn: a list row whose unit is ℃ (or another symbol units use) shows the symbol with the
// font a Chinese desktop gives the program, whose Chinese font draws nothing for ℃. Also run on the X11
// platform under Xvfb by scripts/test.sh: its font set-up is not the offscreen platform's.
#include "EditorTestSupport.h"
#include "TestMain.h"

#include "document/ProjectDocument.h"
#include "editing/VariablePage.h"
#include "project/Project.h"
#include "project/VariableTable.h"
#include "report/SymbolFont.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QImage>
#include <QRawFont>
#include <QTableView>
#include <QTextLayout>
#include <QtTest>

using namespace EditorTest;

namespace {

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

// The font file the text engine takes for text drawn with font, known by its header table (a family's name
// may come in the desktop's language or in English).
QByteArray fontDrawing(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.isEmpty() ? QByteArray() : runs.first().rawFont().fontTable("head");
}

} // namespace

class TestUnitSymbols : public QObject
{
    Q_OBJECT
public:
    // A Chinese desktop: the system picks its fonts for the Chinese language.
    static void initMain() { qputenv("LC_ALL", "zh_CN.UTF-8"); }

private slots:
    void initTestCase()
    {
        // Named in the desktop's language where the font has a name in it.
        if (!QFontDatabase::hasFamily(QStringLiteral("WenQuanYi Micro Hei")) &&
            !QFontDatabase::hasFamily(QStringLiteral("文泉驿微米黑")))
            QSKIP("the Chinese font scripts/deps.sh installs is missing");
        m_platformFont = QApplication::font();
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
        QTest::newRow("℉ beside a digit") << QStringLiteral("2℉");
    }

    void symbolDrawnInTheList()
    {
        QFETCH(QString, unit);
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

    // Every symbol drawn alone leaves ink (dialogs and the transcript show what is typed or received), and the
    // Chinese characters still come from the font the platform chose.
    void everySymbolAndChinese_data()
    {
        QTest::addColumn<QString>("symbol");
        for (const QChar symbol : SymbolFont::unitSymbols())
            QTest::newRow(QString(symbol).toUtf8()) << QString(symbol);
    }

    void everySymbolAndChinese()
    {
        QFETCH(QString, symbol);
        QVERIFY2(SymbolFont::ink(QApplication::font(), symbol) > 0, "drawn blank");
        const QString chinese = QStringLiteral("温度");
        const QByteArray chosen = fontDrawing(m_platformFont, chinese);
        QVERIFY(!chosen.isEmpty());
        QCOMPARE(fontDrawing(QApplication::font(), chinese), chosen);
    }

private:
    QFont m_platformFont;
};

DTUCONF_TEST_MAIN(TestUnitSymbols)
#include "tst_UnitSymbols.moc"
