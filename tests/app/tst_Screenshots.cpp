// SPDX-License-Identifier: MIT
// Writes pictures of the main window's pages, the list full of its longest texts and Qt's own dialogs for a
// person to look at, when DTUCONF_SCREENSHOT_DIR names a folder (run it under Xvfb so that real fonts are
// used); otherwise it skips. DTUCONF_SCREENSHOT_LANG=en pictures the English window.
#include "AppTestSupport.h"
#include "LongestRecord.h"
#include "TestMain.h"

#include "app/FileDialogs.h"
#include "editing/VariablePage.h"
#include "i18n/InterfaceLanguage.h"
#include "i18n/QtTranslations.h"
#include "ui/common/Prompt.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

class TestScreenshots : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pages_data();
    void pages();
    void longList();
    void dialogs_data();
    void dialogs();
    void variableDialogs_data();
    void variableDialogs();

private:
    QString m_dir;
};

void TestScreenshots::initTestCase()
{
    m_dir = qEnvironmentVariable("DTUCONF_SCREENSHOT_DIR");
    if (m_dir.isEmpty())
        QSKIP("DTUCONF_SCREENSHOT_DIR not set");
    // As the program starts: Qt's own texts in the interface language, and the real boxes rather than the test
    // answers.
    if (qEnvironmentVariable("DTUCONF_SCREENSHOT_LANG") == QLatin1String("en"))
        QVERIFY(InterfaceLanguage::install(InterfaceLanguage::Language::English,
                                           QStringLiteral(DTUCONF_BINARY_DIR "/share/dtuconf/translations")));
    else
        QtTranslations::install(QLocale(QLocale::Chinese, QLocale::China));
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    Prompt::setTestMode(false);
}

void TestScreenshots::pages_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QString>("file");
    QTest::newRow("variables") << 0 << 0 << "page-variables.png";
    for (int p = 0; p < 4; ++p)
        QTest::addRow("settings-%d", p) << 1 << p << QStringLiteral("page-settings-%1.png").arg(p);
}

void TestScreenshots::pages()
{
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
    QVERIFY(window.grab().save(QDir(m_dir).filePath(file)));
}

// 128 rows of the longest texts, scrolled to the left and to the right end, with row 1 selected.
void TestScreenshots::longList()
{
    MainWindow window;
    changeProject(window, [](Project& p) {
        for (int i = 0; i < VariableTable::Capacity; ++i) {
            p.table.slotForNew() = longestRecord(i);
            QVERIFY(p.table.commitNew());
        }
    });
    window.resize(1200, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTableView* list = window.variablePage()->variableList();
    list->setFocus();
    list->selectRow(1);
    QTest::qWait(50);
    QVERIFY(window.grab().save(QDir(m_dir).filePath(QStringLiteral("list-128-left.png"))));
    list->scrollTo(list->model()->index(127, 17));
    QTest::qWait(50);
    QVERIFY(window.grab().save(QDir(m_dir).filePath(QStringLiteral("list-128-right.png"))));
}

void TestScreenshots::dialogs_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("open dialog") << "open";
    QTest::newRow("save dialog") << "save";
    QTest::newRow("save question") << "question";
}

// Qt's dialogs as the window shows them, in Chinese; each is pictured once up, then closed.
void TestScreenshots::dialogs()
{
    QFETCH(QString, which);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bool pictured = false;
    QTimer::singleShot(300, &window, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        pictured = dialog->grab().save(QDir(m_dir).filePath(QStringLiteral("dialog-%1.png").arg(which)));
        dialog->close();
    });
    if (which == QLatin1String("open"))
        Prompt::openFileName(&window, QStringLiteral("打开文件"), FileDialogs::projectOpenFilter(), QDir::tempPath());
    else if (which == QLatin1String("save"))
        Prompt::saveFileName(&window, QStringLiteral("保存文件为"), FileDialogs::projectFilter(),
                             QStringLiteral("cloudv22"), true, QDir::tempPath(), QStringLiteral("新工程.cloudv22"));
    else
        Prompt::askToSave(&window, QStringLiteral("工程已修改，是否保存？"));
    QVERIFY(pictured);
}

void TestScreenshots::variableDialogs_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("dataType");
    QTest::newRow("new variable") << "new" << 0;
    QTest::newRow("modify a scaled float") << "modify" << 5;
}

// The variable dialogs, the second with a 32-bit type and scaling so that every control shows.
void TestScreenshots::variableDialogs()
{
    QFETCH(QString, which);
    QFETCH(int, dataType);
    MainWindow window;
    VariableRecord record = makeVariable(7, QStringLiteral("level"));
    record.setDataType(dataType);
    record.scaled = 1;
    changeProject(window, [&record](Project& p) {
        p.table.slotForNew() = record;
        QVERIFY(p.table.commitNew());
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.variablePage()->selectRows({0});
    bool pictured = false;
    QTimer::singleShot(300, &window, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        pictured = dialog->grab().save(QDir(m_dir).filePath(QStringLiteral("dialog-variable-%1.png").arg(which)));
        dialog->close();
    });
    if (which == QLatin1String("new"))
        window.variablePage()->newVariable();
    else
        window.variablePage()->modifyVariable();
    QVERIFY(pictured);
}

DTUCONF_TEST_MAIN(TestScreenshots)
#include "tst_Screenshots.moc"
