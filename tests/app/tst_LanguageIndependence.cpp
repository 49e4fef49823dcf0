// SPDX-License-Identifier: MIT
#include "AppTestSupport.h"
#include "DeviceWindow.h"
#include "DtusimProcess.h"
#include "ModalDialog.h"
#include "TestMain.h"

#include "app/CloudGroup.h"
#include "app/SerialLineGroup.h"
#include "editing/VariablePage.h"
#include "i18n/InterfaceLanguage.h"

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using InterfaceLanguage::Language;

namespace {

// What the window wrote and sent for one language.
struct Outcome
{
    QByteArray projectFile;
    QByteArray sent;
};

// Picks index in the box named name, as the user does.
void pick(QWidget* root, const char* name, int index)
{
    choose(control<QComboBox>(root, name), index);
}

// A variable made in the New dialog by choosing items (not the first ones) in every box.
void newVariableThroughDialog(VariablePage* page)
{
    const bool seen = driveModal([page] { page->newVariable(); },
                                 [](QDialog* dialog) {
                                     pick(dialog, "ComboBoxRegType", 2);
                                     pick(dialog, "ComboBoxDataType", 5);
                                     pick(dialog, "ComboBoxAli32Bit", 1);
                                     pick(dialog, "ComboBoxDecimal", 2);
                                     pick(dialog, "ComboBoxWrite", 1);
                                     pick(dialog, "ComboBoxStore", 1);
                                     pick(dialog, "ComboBoxSafe", 1);
                                     pick(dialog, "ComboBoxMagnify", 1);
                                     pick(dialog, "ComboBoxVtype2", 1);
                                     control<QLineEdit>(dialog, "EditVarName")->setText(QStringLiteral("level"));
                                     control<QLineEdit>(dialog, "EditPartName")->setText(QStringLiteral("L1"));
                                     for (const char* name : {"EditInMax", "EditOutMax"})
                                         control<QLineEdit>(dialog, name)->setText(QStringLiteral("100"));
                                     control<QPushButton>(dialog, "ButtonOk")->click();
                                 });
    QVERIFY(seen);
}

Outcome runIn(Language language, const QString& folder)
{
    Outcome outcome;
    const bool installed =
        InterfaceLanguage::install(language, QStringLiteral(DTUCONF_BINARY_DIR "/share/dtuconf/translations"));
    [&] { QVERIFY(installed); }();
    DtusimProcess sim;
    [&] { QVERIFY(sim.start({})); }();
    DeviceWindow w;
    newVariableThroughDialog(w.window.variablePage());
    [&] { QCOMPARE(w.window.project().table.variableCount(), 1); }();
    // The page's boxes: protocol, serial line and the HTTP method, none of them the first item.
    pick(&w.window, "ComboBoxNetChOneNETProt", 3);
    for (const char* name : {"ComboBoxBaud", "ComboBoxBits", "ComboBoxCheck", "ComboBoxStop"})
        pick(&w.window, name, 1);
    pick(&w.window, "ComboBoxMethodHTTP", 1);
    const QString path = folder + QStringLiteral("/") + InterfaceLanguage::code(language) + QStringLiteral(".cloudv22");
    Prompt::queueFileName(path);
    [&] { QVERIFY(w.window.saveProjectAs()); }();
    QFile saved(path);
    [&] { QVERIFY(saved.open(QIODevice::ReadOnly)); }();
    outcome.projectFile = saved.readAll();
    w.openPort(sim.ptyPath());
    [&] { QVERIFY(w.link->serialOpen()); }();
    [&] { QVERIFY(w.click(w.device()->download())); }();
    outcome.sent = sim.logged();
    return outcome;
}

} // namespace

// What reaches the files and the unit does not depend on the interface language: the boxes are read by their
// index, never by the text they show.
class TestLanguageIndependence : public QObject
{
    Q_OBJECT
private slots:
    void init() { freshPrompt(); }
    void cleanup() { InterfaceLanguage::install(Language::Chinese); }

    void sameBytesInBothLanguages()
    {
        QTemporaryDir folder;
        const Outcome chinese = runIn(Language::Chinese, folder.path());
        const Outcome english = runIn(Language::English, folder.path());
        QVERIFY(!chinese.projectFile.isEmpty());
        QVERIFY(chinese.sent.contains("AT+DSCADDRV2@http"));
        QCOMPARE(english.projectFile, chinese.projectFile);
        QCOMPARE(english.sent, chinese.sent);
    }
};

DTUCONF_TEST_MAIN(TestLanguageIndependence)
#include "tst_LanguageIndependence.moc"
