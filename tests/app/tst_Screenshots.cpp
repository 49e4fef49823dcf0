// Writes pictures of the main window's pages for a person to look at, when DTUCONF_SCREENSHOT_DIR names a
// folder (run it under Xvfb so that real fonts are used); otherwise it skips.
#include "app/MainWindow.h"

#include <QComboBox>
#include <QDir>
#include <QTabWidget>
#include <QTest>

class tst_Screenshots : public QObject
{
    Q_OBJECT
private slots:
    void pages_data();
    void pages();
};

void tst_Screenshots::pages_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QString>("file");
    QTest::newRow("variables") << 0 << 0 << "page-variables.png";
    for (int p = 0; p < 4; ++p)
        QTest::addRow("settings-%d", p) << 1 << p << QStringLiteral("page-settings-%1.png").arg(p);
}

void tst_Screenshots::pages()
{
    const QString dir = qEnvironmentVariable("DTUCONF_SCREENSHOT_DIR");
    if (dir.isEmpty())
        QSKIP("DTUCONF_SCREENSHOT_DIR not set");
    QFETCH(int, page);
    QFETCH(int, protocol);
    QFETCH(QString, file);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(page);
    auto* box = window.findChild<QComboBox*>(QStringLiteral("ComboBoxNetChOneNETProt"));
    box->setCurrentIndex(protocol);
    emit box->activated(protocol);
    QTest::qWait(50);
    QVERIFY(window.grab().save(QDir(dir).filePath(file)));
}

QTEST_MAIN(tst_Screenshots)
#include "tst_Screenshots.moc"
