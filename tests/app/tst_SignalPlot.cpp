// SPDX-License-Identifier: MIT
// The signal plot: the time it shows follows the readings, its axis is marked in minutes before the last
// reading, and the identity table of the read-out keeps its rows beside it.
#include "TestMain.h"

#include "app/SignalPlot.h"
#include "app/UnitReadout.h"
#include "project/Cp936.h"

#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

namespace {

// The columns of image holding the line's blue, leftmost and rightmost.
std::pair<int, int> lineColumns(const QImage& image)
{
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() > 150 && c.red() < 80 && c.green() < 120) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

} // namespace

class TestSignalPlot : public QObject
{
    Q_OBJECT
private slots:
    void shownSpan_data()
    {
        QTest::addColumn<qint64>("coveredMs");
        QTest::addColumn<qint64>("spanMs");
        QTest::newRow("one reading") << qint64(0) << qint64(30000);
        QTest::newRow("20 s") << qint64(20000) << qint64(30000);
        QTest::newRow("30 s") << qint64(30000) << qint64(30000);
        QTest::newRow("31 s") << qint64(31000) << qint64(60000);
        QTest::newRow("90 s") << qint64(90000) << qint64(120000);
        QTest::newRow("3 min") << qint64(180000) << qint64(300000);
        QTest::newRow("5 min") << qint64(300000) << qint64(300000);
    }

    void shownSpan()
    {
        QFETCH(qint64, coveredMs);
        QFETCH(qint64, spanMs);
        QCOMPARE(SignalPlot::shownSpanMs(coveredMs), spanMs);
    }

    void timeMarks_data()
    {
        QTest::addColumn<qint64>("spanMs");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("half a minute") << qint64(30000) << QStringList{"0.5", "0.25", "0"};
        QTest::newRow("one minute") << qint64(60000) << QStringList{"1", "0.75", "0.5", "0.25", "0"};
        QTest::newRow("two minutes") << qint64(120000) << QStringList{"2", "1.5", "1", "0.5", "0"};
        QTest::newRow("five minutes") << qint64(300000) << QStringList{"5", "4", "3", "2", "1", "0"};
    }

    void timeMarks()
    {
        QFETCH(qint64, spanMs);
        QFETCH(QStringList, labels);
        QStringList shown;
        for (const SignalPlot::TimeMark& mark : SignalPlot::timeMarks(spanMs))
            shown << mark.label;
        QCOMPARE(shown, labels);
    }

    // Thirty seconds of readings every two seconds reach across the plot, not only its right end.
    void pointsSpreadOverThePlot_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::newRow("30 s") << 30;
        QTest::newRow("100 s") << 100;
        QTest::newRow("5 min") << 300;
    }

    void pointsSpreadOverThePlot()
    {
        QFETCH(int, seconds);
        SignalPlot plot;
        plot.resize(320, 130);
        const QDateTime start = QDateTime::currentDateTime();
        for (int s = 0; s <= seconds; s += 2)
            plot.add(start.addSecs(s), true, -70);
        const QRectF area = plot.plotArea();
        QImage image(plot.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        plot.render(&image);
        const auto [first, last] = lineColumns(image);
        const double covered = double(seconds) * 1000 / double(plot.shownSpanMs());
        QVERIFY2(covered > 0.3, qPrintable(QString::number(covered)));
        // The first reading stands where its time falls on the axis, the last one at its right end.
        const double expected = area.right() - covered * area.width();
        QVERIFY2(std::abs(first - expected) <= 4, qPrintable(QStringLiteral("%1 %2").arg(first).arg(expected)));
        QVERIFY2(std::abs(last - area.right()) <= 4, qPrintable(QString::number(last)));
    }

    // With the plot shown, the identity table stands beside it with every row in view.
    void identityBesideThePlot()
    {
        UnitReadout readout;
        readout.resize(480, 220);
        QByteArray info;
        QVERIFY(Cp936::encode(QStringLiteral("\r\n+MINFO: 型号：4G DTU，固件：V2.2.0，IMEI：861234567890123，"
                                             "ICCID：89860000000000000000\r\n\r\nOK\r\n"),
                              &info));
        readout.showInfo(info);
        readout.startPlot();
        readout.show();
        QVERIFY(QTest::qWaitForWindowExposed(&readout));
        const QTableView* table = readout.identityTable();
        const QRect plot = readout.plot()->geometry();
        QTRY_VERIFY_WITH_TIMEOUT(table->geometry().left() >= plot.right(), 5000);
        QVERIFY(table->geometry().top() < plot.bottom());
        QCOMPARE(table->model()->rowCount(), 4);
        QCOMPARE(table->verticalScrollBar()->maximum(), 0);
        const int lastRow = table->model()->rowCount() - 1;
        QVERIFY(table->rowViewportPosition(lastRow) + table->rowHeight(lastRow) <= table->viewport()->height());
    }
};

DTUCONF_TEST_MAIN(TestSignalPlot)
#include "tst_SignalPlot.moc"
