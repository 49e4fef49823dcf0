// SPDX-License-Identifier: MIT
// Qt's own dialogs and buttons in the interface's language.
#include "TestMain.h"
#include "i18n/QtTranslations.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

// Each data row installs the Qt catalogue for one language, then builds a file dialog and a
// message box and compares their button texts. The installed catalogues outlive a row, so the rows
// form a sequence: the later ones also check that the language of the row before is gone. After
// the last row the cleanup goes back to English.
class TestQtTranslations : public QObject
{
    Q_OBJECT
private slots:
    void dialogs_data();
    void dialogs();
    void cleanupTestCase() { QtTranslations::install(QLocale(QLocale::English)); }
};

namespace {

QString plain(QString text)
{
    // Button texts carry a mnemonic mark, so "&Open" has to become "Open" before it is compared.
    return text.remove(QLatin1Char('&'));
}

} // namespace

void TestQtTranslations::dialogs_data()
{
    QTest::addColumn<QLocale>("language");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("ok");
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QTest::newRow("chinese") << chinese << true << "打开"
                             << "取消"
                             << "确定";
    // Switching back removes the catalogues of the earlier call.
    QTest::newRow("english after chinese") << QLocale(QLocale::English) << true << "Open"
                                           << "Cancel"
                                           << "OK";
    QTest::newRow("chinese again") << chinese << true << "打开"
                                   << "取消"
                                   << "确定";
    // This row follows a Chinese one, so English texts here show that a language without a
    // catalogue still drops the previous one, even though install reports false.
    QTest::newRow("no catalogue") << QLocale(QLocale::Esperanto) << false << "Open"
                                  << "Cancel"
                                  << "OK";
}

void TestQtTranslations::dialogs()
{
    QFETCH(QLocale, language);
    QFETCH(bool, found);
    QFETCH(QString, open);
    QFETCH(QString, cancel);
    QFETCH(QString, ok);
    // The language has to be in place before the dialogs exist, because they fetch their button
    // texts while they are built.
    QCOMPARE(QtTranslations::install(language), found);

    QFileDialog dialog;
    // A native dialog has no Qt button box among its children, and findChild below would return
    // nullptr.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(buttons);
    // Only the start is compared, since a translation may put the mnemonic in brackets after the
    // word: "打开(&O)" becomes "打开(O)".
    QVERIFY2(plain(buttons->button(QDialogButtonBox::Open)->text()).startsWith(open),
             qPrintable(buttons->button(QDialogButtonBox::Open)->text()));
    QCOMPARE(plain(buttons->button(QDialogButtonBox::Cancel)->text()), cancel);

    QMessageBox box(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Ok);
    QCOMPARE(plain(box.button(QMessageBox::Ok)->text()), ok);
}

DTUCONF_TEST_MAIN(TestQtTranslations)
#include "tst_QtTranslations.moc"
