// SPDX-License-Identifier: MIT
// The report draws the unit symbols: each one's word in the PDF leaves ink on the page's picture, with the
// font a Chinese desktop gives the program, whose Chinese font draws nothing for ℃. Also run on the X11
// platform under Xvfb by scripts/test.sh.
#include "PdfPages.h"
#include "TestMain.h"

#include "project/Cp936.h"
#include "report/CommissioningReport.h"
#include "report/SymbolFont.h"

#include <QtTest>

class TestReportSymbols : public QObject
{
    Q_OBJECT
public:
    // A Chinese desktop: the system picks its fonts for the Chinese language.
    static void initMain() { qputenv("LC_ALL", "zh_CN.UTF-8"); }

private slots:
    void initTestCase()
    {
        if (!PdfPages::toolsPresent())
            QSKIP("pdftotext and pdftoppm (poppler-utils) are not installed: scripts/deps.sh");
        // One variable for each symbol a unit text can hold (code page 936).
        ReportInput input;
        for (const QChar symbol : SymbolFont::unitSymbols()) {
            if (Cp936::byteLength(QString(symbol)) <= 0)
                continue;
            VariableRecord& r = input.project.table.slotForNew();
            r = VariableRecord{};
            r.setStation(1);
            r.setRegType(3);
            r.setDataType(1);
            r.setAddress(quint16(input.project.table.variableCount()));
            QString error;
            QVERIFY(r.setText(VariableRecord::Text::VarName, QStringLiteral("V%1").arg(m_symbols.size()), &error));
            QVERIFY(r.setText(VariableRecord::Text::UnitText, QString(symbol), &error));
            QVERIFY(input.project.table.commitNew());
            m_symbols << QString(symbol);
        }
        m_pdf = m_dir.filePath(QStringLiteral("symbols.pdf"));
        QString error;
        QVERIFY2(CommissioningReport::writePdf(input, m_pdf, &error), qPrintable(error));
        m_words = PdfPages::words(m_pdf);
        QVERIFY(!m_words.isEmpty());
    }

    void symbolLeavesInk_data()
    {
        QTest::addColumn<QString>("symbol");
        for (const QString& symbol : m_symbols)
            QTest::newRow(symbol.toUtf8()) << symbol;
    }

    void symbolLeavesInk()
    {
        QFETCH(QString, symbol);
        constexpr int Dpi = 200;
        auto word =
            std::find_if(m_words.begin(), m_words.end(), [&](const PdfPages::Word& w) { return w.text == symbol; });
        QVERIFY2(word != m_words.end(), "the unit's cell holds no such word");
        const QImage page = PdfPages::picture(m_pdf, word->page, Dpi);
        QVERIFY(!page.isNull());
        QVERIFY2(PdfPages::darkPixels(page, word->box, Dpi) > 0, "the symbol is drawn blank");
    }

private:
    QTemporaryDir m_dir;
    QString m_pdf;
    QStringList m_symbols;
    QList<PdfPages::Word> m_words;
};

DTUCONF_TEST_MAIN(TestReportSymbols)
#include "tst_ReportSymbols.moc"
