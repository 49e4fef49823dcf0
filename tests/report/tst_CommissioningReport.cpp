// SPDX-License-Identifier: MIT
// The commissioning report as the customer gets it, read back from the PDF in both languages: every caption
// and every word of the variable table and of the PLC's readings whole (never cut by its cell or wrapped
// inside), no text drawn over another, a page number on every page, each page a table goes on to starting with
// its heading, no heading alone at a page's foot, a table that one page holds never broken, the header block,
// the connection used and the units of the values; and as pictures: the foot drawn on every page, the tables
// across the page's width, the cloud settings and the serial line side by side.
#include "PdfPages.h"
#include "ProjectSamples.h"
#include "TestMain.h"

#include "i18n/InterfaceLanguage.h"
#include "plc/PlcLine.h"
#include "plc/PlcValue.h"
#include "report/CommissioningReport.h"

#include <QtTest>

using InterfaceLanguage::Language;

namespace {

QString reportText(const char* text)
{
    return QCoreApplication::translate("CommissioningReport", text);
}

// A pass over the table with each status in turn, the values decoded from registers of known content.
PlcPassResult plcPass(const Project& project)
{
    PlcPassResult pass;
    PlcLine::parse(QStringLiteral("19200,8,E,1"), &pass.line, nullptr);
    pass.requests = project.table.variableCount();
    const PlcStatus statuses[] = {PlcStatus::Ok, PlcStatus::Slow, PlcStatus::NoAnswer, PlcStatus::Exception,
                                  PlcStatus::BadReply};
    for (int slot = 0; slot < project.table.variableCount(); ++slot) {
        const VariableRecord& record = project.table.slot(slot);
        PlcReading r;
        r.slot = slot;
        r.status = statuses[slot % 5];
        r.replyMs = r.status == PlcStatus::NoAnswer ? -1 : 20 + slot;
        if (r.status == PlcStatus::Ok || r.status == PlcStatus::Slow) {
            r.raw = QList<quint16>(PlcValue::registerCount(record), quint16(1234 + slot));
            r.decoded = PlcValue::decode(record, r.raw);
        }
        r.exceptionCode = r.status == PlcStatus::Exception ? 2 : 0;
        r.fault = r.status == PlcStatus::BadReply ? ReplyFault::Crc : ReplyFault::None;
        pass.readings << r;
    }
    return pass;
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
    input.plc = plcPass(input.project);
    return input;
}

// The page (from 0) of the first word that reads text, from the first page on; -1 when none.
int pageOf(const QList<PdfPages::Word>& words, const QString& text)
{
    for (const PdfPages::Word& w : words) {
        if (w.text == text)
            return w.page;
    }
    return -1;
}

const PdfPages::Word* firstWord(const QList<PdfPages::Word>& words, int page, const QString& text)
{
    for (const PdfPages::Word& w : words) {
        if (w.page == page && w.text == text)
            return &w;
    }
    return nullptr;
}

bool installLanguage(bool english)
{
    return InterfaceLanguage::install(english ? Language::English : Language::Chinese,
                                      QStringLiteral(DTUCONF_BINARY_DIR "/share/dtuconf/translations"));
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

    void asADocument_data() { languagesAndSizes(); }

    void asADocument()
    {
        QFETCH(bool, english);
        QFETCH(int, variables);
        QVERIFY(installLanguage(english));
        const ReportInput input = sampleInput(variables);
        const QString pdf = write(input, QStringLiteral("report-%1-%2.pdf").arg(english).arg(variables));
        const QStringList pages = PdfPages::pageTexts(pdf);
        QVERIFY(!pages.isEmpty());
        const QList<ReportTable> tables = ReportTables::of(input).all();
        const ReportTable variableTable = ReportTables::of(input).variables;
        const ReportTable plcTable = ReportTables::of(input).plc;
        QCOMPARE(plcTable.rows.size(), variables);

        for (const ReportTable* table : {&variableTable, &plcTable}) {
            // Every caption, and every word of a caption or a cell, on one line as it is written.
            for (const QString& caption : table->captions)
                QVERIFY2(shownWhole(pages, english ? caption.split(QLatin1Char(' ')).first() : caption),
                         qPrintable(caption));
            for (const QStringList& row : table->rows) {
                for (const QString& cell : row) {
                    for (const QString& word : cell.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                        QVERIFY2(shownWhole(pages, word), qPrintable(word));
                }
            }
            if (english) {
                for (const QString& caption : table->captions) {
                    for (const QString& word : caption.split(QLatin1Char(' ')))
                        QVERIFY2(shownWhole(pages, word), qPrintable(caption));
                }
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
        // Each page after the variable table's first starts with its continued heading, until the PLC's readings
        // follow: then with theirs (or their own heading, when they start a page).
        const QString heading = variableTable.heading;
        int first = -1;
        for (int p = 0; p < pages.size() && first < 0; ++p) {
            if (PdfPages::linesOf(pages.at(p)).contains(heading))
                first = p;
        }
        QVERIFY(first >= 0);
        bool plcStarted = false;
        for (int p = first + 1; p < pages.size(); ++p) {
            const QStringList lines = PdfPages::linesOf(pages.at(p));
            plcStarted = plcStarted || PdfPages::linesOf(pages.at(p - 1)).contains(plcTable.heading);
            const QStringList starts = plcStarted ? QStringList{plcTable.continuedHeading}
                                                  : QStringList{variableTable.continuedHeading, plcTable.heading};
            if (lines.size() > 2) // more than the signatures and the foot
                QVERIFY2(starts.contains(lines.first()) || p == pages.size() - 1, qPrintable(lines.first()));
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
        QVERIFY(installLanguage(english));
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

    // A table that one page holds is never broken across two: when what is left of a page is too short for it,
    // it starts the next page whole.
    void wholeTableOnOnePage_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<int>("variables");
        for (const int variables : {3, 12, 20, 28}) {
            QTest::addRow("Chinese, %d variables", variables) << false << variables;
            QTest::addRow("English, %d variables", variables) << true << variables;
        }
    }

    void wholeTableOnOnePage()
    {
        QFETCH(bool, english);
        QFETCH(int, variables);
        QVERIFY(installLanguage(english));
        ReportInput input = sampleInput(variables);
        input.plc = PlcPassResult();
        const QString pdf = write(input, QStringLiteral("whole-%1-%2.pdf").arg(english).arg(variables));
        const QStringList pages = PdfPages::pageTexts(pdf);
        const QString heading = ReportTables::of(input).variables.heading;
        int headingPage = -1;
        for (int p = 0; p < pages.size() && headingPage < 0; ++p) {
            if (PdfPages::linesOf(pages.at(p)).contains(heading))
                headingPage = p;
        }
        QVERIFY(headingPage >= 0);
        const QList<PdfPages::Word> words = PdfPages::words(pdf);
        for (int i = 0; i < variables; ++i) {
            const QString bind = input.project.table.slot(i).text(VariableRecord::Text::BindName);
            QVERIFY2(pageOf(words, bind) == headingPage, qPrintable(bind));
        }
    }

    // Looked at as pictures: the page's number at the foot of every page, every page's table drawn to the
    // right margin, and on the first page the serial line beside the cloud settings rather than the right half
    // left empty.
    void pagesAsPictures_data() { languagesAndSizes(); }

    void pagesAsPictures()
    {
        QFETCH(bool, english);
        QFETCH(int, variables);
        QVERIFY(installLanguage(english));
        const ReportInput input = sampleInput(variables);
        const QString pdf = write(input, QStringLiteral("pictures-%1-%2.pdf").arg(english).arg(variables));
        const QStringList pages = PdfPages::pageTexts(pdf);
        QVERIFY(!pages.isEmpty());
        constexpr int Dpi = 100;
        constexpr qreal Margin = 12 / 25.4 * 72; // points
        for (int p = 0; p < pages.size(); ++p) {
            const QImage picture = PdfPages::picture(pdf, p, Dpi);
            QVERIFY(!picture.isNull());
            const QSizeF page = PdfPages::pageSize(picture, Dpi);
            // The foot's line, centred under the content.
            const QRectF foot(page.width() / 3, page.height() - Margin - 14, page.width() / 3, 14);
            QVERIFY2(PdfPages::darkPixels(picture, foot, Dpi) > 0, qPrintable(QString::number(p + 1)));
            // A page with more than the signatures and the foot holds a table's rows, ruled to the right margin.
            if (PdfPages::linesOf(pages.at(p)).size() > 3) {
                const QRectF rightEdge(page.width() - Margin - 2, Margin, 3, page.height() - 2 * Margin);
                QVERIFY2(PdfPages::darkPixels(picture, rightEdge, Dpi, 240) > 0, qPrintable(QString::number(p + 1)));
            }
        }
        // The settings: from the cloud table's heading down to the unit's, text in the right half as in the left.
        const ReportTables tables = ReportTables::of(input);
        const QList<PdfPages::Word> words = PdfPages::words(pdf);
        const PdfPages::Word* cloud = firstWord(words, 0, tables.cloud.heading.section(QLatin1Char(' '), 0, 0));
        const PdfPages::Word* unit = firstWord(words, 0, tables.unit.heading.section(QLatin1Char(' '), 0, 0));
        QVERIFY(cloud && unit && unit->box.top() > cloud->box.bottom());
        const QImage first = PdfPages::picture(pdf, 0, Dpi);
        const qreal middle = PdfPages::pageSize(first, Dpi).width() / 2;
        const qreal top = cloud->box.top();
        const qreal height = unit->box.top() - top;
        const int left = PdfPages::textPixels(first, QRectF(Margin, top, middle - Margin, height), Dpi);
        const int right = PdfPages::textPixels(first, QRectF(middle, top, middle - Margin, height), Dpi);
        QVERIFY2(left > 0 && right * 5 > left, qPrintable(QStringLiteral("%1 / %2").arg(left).arg(right)));
    }

private:
    // Both languages, with a short table and a full one.
    static void languagesAndSizes()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<int>("variables");
        QTest::newRow("Chinese, 3 variables") << false << 3;
        QTest::newRow("Chinese, 128 variables") << false << 128;
        QTest::newRow("English, 3 variables") << true << 3;
        QTest::newRow("English, 128 variables") << true << 128;
    }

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
