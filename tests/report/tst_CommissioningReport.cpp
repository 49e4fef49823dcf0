// SPDX-License-Identifier: MIT
// The commissioning report as the customer gets it, read back from the PDF in both languages: every caption
// and every word of the variable table whole (never cut by its cell or wrapped inside), no text drawn over
// another, a page number on every page, each page a table goes on to starting with its heading, no heading
// alone at a page's foot, the header block, the connection used and the units of the values.
#include "PdfPages.h"
#include "ProjectSamples.h"
#include "TestMain.h"

#include "i18n/InterfaceLanguage.h"
#include "report/CommissioningReport.h"

#include <QtTest>

using InterfaceLanguage::Language;

namespace {

QString reportText(const char* text)
{
    return QCoreApplication::translate("CommissioningReport", text);
}

ReportInput sampleInput(int variables)
{
    ReportInput input;
    input.project = ProjectSamples::editorProject(0, variables);
    input.projectPath = QStringLiteral("/tmp/plant7.cloudv22");
    input.site = QStringLiteral("Pumpwerk Nord");
    input.customer = QStringLiteral("ACME Water");
    input.installer = QStringLiteral("Li Lei");
    input.unit.infoAnswer = QStringLiteral("+MINFO: IMEI：861234567890123\r\n\r\nOK\r\n");
    input.unit.signalAnswer = QStringLiteral("+CSQ: 24,99\r\n\r\nOK\r\n");
    input.unit.downloadKnown = true;
    input.unit.downloadSucceeded = true;
    input.unit.downloadTime = QDateTime(QDate(2025, 3, 1), QTime(9, 30));
    input.unit.confirmed = input.unit.total = 5 + variables;
    input.unit.connectionKnown = true;
    input.unit.connection = ConnectionKind::Relay;
    input.unit.remoteId = QStringLiteral("12345678");
    return input;
}

// True when some line of the pages holds text whole.
bool shownWhole(const QStringList& pages, const QString& text)
{
    for (const QString& page : pages) {
        for (const QString& line : PdfPages::linesOf(page)) {
            if (line.contains(text))
                return true;
        }
    }
    return false;
}

} // namespace

class TestCommissioningReport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString write(const ReportInput& input, const QString& name)
    {
        const QString pdf = m_dir.filePath(name);
        QString error;
        if (!CommissioningReport::writePdf(input, pdf, &error))
            qWarning("%s", qPrintable(error));
        return pdf;
    }

private slots:
    void initTestCase()
    {
        if (!PdfPages::toolsPresent())
            QSKIP("pdftotext and pdftoppm (poppler-utils) are not installed: scripts/deps.sh");
    }

    void cleanup() { InterfaceLanguage::install(Language::Chinese); }

    void asADocument_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<int>("variables");
        QTest::newRow("Chinese, 3 variables") << false << 3;
        QTest::newRow("Chinese, 128 variables") << false << 128;
        QTest::newRow("English, 3 variables") << true << 3;
        QTest::newRow("English, 128 variables") << true << 128;
    }

    void asADocument()
    {
        QFETCH(bool, english);
        QFETCH(int, variables);
        QVERIFY(InterfaceLanguage::install(english ? Language::English : Language::Chinese,
                                           QStringLiteral(DTUCONF_BINARY_DIR "/share/dtuconf/translations")));
        const ReportInput input = sampleInput(variables);
        const QString pdf = write(input, QStringLiteral("report-%1-%2.pdf").arg(english).arg(variables));
        const QStringList pages = PdfPages::pageTexts(pdf);
        QVERIFY(!pages.isEmpty());
        const QList<ReportTable> tables = CommissioningReport::tables(input);
        const ReportTable& variableTable = tables.last();

        // Every caption, and every word of a caption or a cell, on one line as it is written.
        for (const QString& caption : variableTable.captions)
            QVERIFY2(shownWhole(pages, english ? caption.split(QLatin1Char(' ')).first() : caption),
                     qPrintable(caption));
        for (const QStringList& row : variableTable.rows) {
            for (const QString& cell : row) {
                for (const QString& word : cell.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    QVERIFY2(shownWhole(pages, word), qPrintable(word));
            }
        }
        if (english) {
            for (const QString& caption : variableTable.captions) {
                for (const QString& word : caption.split(QLatin1Char(' ')))
                    QVERIFY2(shownWhole(pages, word), qPrintable(caption));
            }
        }

        QSet<QString> headings;
        for (const ReportTable& table : tables)
            headings << table.heading << table.continuedHeading;
        headings.remove(QString());
        for (int p = 0; p < pages.size(); ++p) {
            const QStringList lines = PdfPages::linesOf(pages.at(p));
            QVERIFY(lines.size() >= 2);
            // The foot: this page's number and the count.
            QCOMPARE(lines.last(), reportText("第 %1 页，共 %2 页").arg(p + 1).arg(pages.size()));
            QVERIFY2(!headings.contains(lines.at(lines.size() - 2)), qPrintable(lines.at(lines.size() - 2)));
        }
        // Each page after the variable table's first starts with its continued heading.
        const QString heading = variableTable.heading;
        int first = -1;
        for (int p = 0; p < pages.size() && first < 0; ++p) {
            if (PdfPages::linesOf(pages.at(p)).contains(heading))
                first = p;
        }
        QVERIFY(first >= 0);
        for (int p = first + 1; p < pages.size(); ++p) {
            const QStringList lines = PdfPages::linesOf(pages.at(p));
            if (lines.size() > 2) // more than the signatures and the foot
                QVERIFY2(lines.first() == variableTable.continuedHeading || p == pages.size() - 1,
                         qPrintable(lines.first()));
        }
        noWordOverAnother(pdf);
    }

    // Who the report is for, the connection used and the units of the values.
    void headerConnectionAndUnits_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("Chinese") << false;
        QTest::newRow("English") << true;
    }

    void headerConnectionAndUnits()
    {
        QFETCH(bool, english);
        QVERIFY(InterfaceLanguage::install(english ? Language::English : Language::Chinese,
                                           QStringLiteral(DTUCONF_BINARY_DIR "/share/dtuconf/translations")));
        ReportInput input = sampleInput(3);
        QString error;
        QVERIFY(input.project.settings.mqtt.setText(Mqtt::Heartbeat, QStringLiteral("300"), &error));
        const QString text = PdfPages::pageTexts(write(input, QStringLiteral("header.pdf"))).join(QLatin1Char('\n'));
        for (const QString& field : {input.site, input.customer, input.installer})
            QVERIFY2(text.contains(field), qPrintable(field));
        for (const char* caption : {"现场", "客户", "安装人员", "安装人员签字：", "客户签字：", "日期："})
            QVERIFY2(text.contains(reportText(caption)), caption);
        QVERIFY2(text.contains(reportText("中继服务器，远程ID %1").arg(QStringLiteral("12345678"))), qPrintable(text));
        QVERIFY(text.contains(reportText("%1 秒").arg(300)));
        // The serial connection by the port's name.
        input.unit.connection = ConnectionKind::Serial;
        input.unit.portName = QStringLiteral("/dev/ttyUSB3");
        const QString serial = PdfPages::pageTexts(write(input, QStringLiteral("serial.pdf"))).join(QLatin1Char('\n'));
        QVERIFY2(serial.contains(reportText("串口 %1").arg(QStringLiteral("/dev/ttyUSB3"))), qPrintable(serial));
    }

private:
    // A text cut by its cell or drawn past it runs into its neighbour's: no two words' boxes overlap.
    void noWordOverAnother(const QString& pdf)
    {
        QList<PdfPages::Word> words = PdfPages::words(pdf);
        QVERIFY(!words.isEmpty());
        std::sort(words.begin(), words.end(), [](const PdfPages::Word& a, const PdfPages::Word& b) {
            return a.page != b.page ? a.page < b.page : a.box.left() < b.box.left();
        });
        for (qsizetype i = 0; i < words.size(); ++i) {
            for (qsizetype j = i + 1; j < words.size() && words.at(j).page == words.at(i).page &&
                                      words.at(j).box.left() < words.at(i).box.right();
                 ++j) {
                const QRectF overlap = words.at(i).box.intersected(words.at(j).box);
                QVERIFY2(overlap.width() < 0.5 || overlap.height() < 0.5,
                         qPrintable(words.at(i).text + QLatin1String(" / ") + words.at(j).text));
            }
        }
    }
};

DTUCONF_TEST_MAIN(TestCommissioningReport)
#include "tst_CommissioningReport.moc"
