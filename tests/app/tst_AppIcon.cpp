// SPDX-License-Identifier: MIT
#include "TestMain.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QTest>

// The window icon is an SVG drawing in the program's resources; Qt draws it only when its SVG icon engine
// is installed, and without it the window would quietly show the platform's blank icon.
class TestAppIcon : public QObject
{
    Q_OBJECT
private slots:
    void drawnAtEverySize_data();
    void drawnAtEverySize();
};

void TestAppIcon::drawnAtEverySize_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 22, 32, 48, 256})
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

void TestAppIcon::drawnAtEverySize()
{
    QFETCH(int, size);
    const QIcon icon(QStringLiteral(":/icons/dtuconf.svg"));
    QVERIFY(!icon.isNull());
    const QImage image = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(image.size() == QSize(size, size), "nothing drawn: is Qt's SVG icon engine (libqt6svg6) installed?");
    int opaque = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            opaque += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
    // The drawing covers about half of its square and leaves the corners free.
    QVERIFY2(opaque > size * size / 4, qPrintable(QStringLiteral("%1 opaque pixels").arg(opaque)));
    QCOMPARE(qAlpha(image.pixel(size - 1, 0)), 0);
}

DTUCONF_TEST_MAIN(TestAppIcon)
#include "tst_AppIcon.moc"
