// SPDX-License-Identifier: MIT
#include "AppTestSupport.h"
#include "DeviceWindow.h"
#include "DtusimProcess.h"
#include "ModalDialog.h"
#include "ShownTexts.h"
#include "TestMain.h"

#include "app/DeviceActions.h"
#include "app/DeviceControls.h"
#include "app/MainWindow.h"
#include "app/SettingsPage.h"
#include "app/TranscriptPane.h"
#include "app/UnitReadout.h"
#include "editing/ModifyVariableDialog.h"
#include "editing/NewVariableDialog.h"
#include "editing/VariablePage.h"
#include "i18n/InterfaceLanguage.h"
#include "project/VariableRecord.h"
#include "ui/common/Prompt.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using InterfaceLanguage::Language;

namespace {

const QString catalogues = QStringLiteral(DTUCONF_BINARY_DIR "/share/dtuconf/translations");

// The texts that still hold Chinese. The transcript's bytes sent and received are the unit's and the
// project's (the unit answers in Chinese), not the interface's: only its own words are checked.
QStringList untranslated(const QStringList& texts)
{
    static const QRegularExpression payload(QStringLiteral("(sent|received) .*$"), QRegularExpression::MultilineOption);
    QStringList own;
    for (QString t : texts)
        own << t.replace(payload, QStringLiteral("\\1"));
    return ShownTexts::chinese(own);
}

VariableRecord variable(int regType, int dataType, int address, bool stored, bool scaled)
{
    VariableRecord r{};
    r.setRegType(regType);
    r.setDataType(dataType);
    r.setStation(1);
    r.setAddress(quint16(address));
    r.stored = stored ? 1 : 0;
    r.scaled = scaled ? 1 : 0;
    r.outFloat = 1;
    r.writable = 1;
    r.secure = 1;
    r.setText(VariableRecord::Text::VarName, QStringLiteral("V%1").arg(address), nullptr);
    r.setText(VariableRecord::Text::BindName, QStringLiteral("B%1").arg(address), nullptr);
    r.setText(VariableRecord::Text::PeriodText, QStringLiteral("5"), nullptr);
    return r;
}

// One variable of each data type and register type, stored and scaled ones among them, so that every word of
// the list shows.
void fillEveryKind(MainWindow& window)
{
    Project project = window.project();
    VariableTable& table = project.table;
    for (int dataType = 0; dataType < 6; ++dataType) {
        table.slotForNew() = variable(dataType == 0 ? dataType % 2 : 2 + dataType % 2, dataType, 10 + dataType,
                                      dataType % 2 == 0, dataType > 2);
        table.commitNew();
    }
    window.document()->load(project);
}

// The answers pane without the unit's own words (its replies start with "+", as "+MINFO: 型号：…").
QString ourLines(const QPlainTextEdit* answers)
{
    QStringList lines = answers->toPlainText().split(QLatin1Char('\n'));
    lines.removeIf([](const QString& line) { return line.startsWith(QLatin1Char('+')); });
    return lines.join(QLatin1Char('\n'));
}

QString failures(const QStringList& texts)
{
    return QStringLiteral("\n  ") + texts.join(QStringLiteral("\n  "));
}

} // namespace

// The window in English: every widget's text and every message of the main refusals and of a download.
class TestEnglishWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(InterfaceLanguage::install(Language::English, catalogues)); }
    void cleanupTestCase() { InterfaceLanguage::install(Language::Chinese); }
    void init() { freshPrompt(); }

    void everyWidget()
    {
        DeviceWindow w;
        fillEveryKind(w.window);
        // A step in the history, so that the undo action tells what it undoes.
        w.window.variablePage()->selectRows({0});
        control<QPushButton>(&w.window, "ButtonDel")->click();
        QStringList texts = ShownTexts::of(&w.window);
        // Both variable dialogs, as they are when opened.
        w.window.variablePage()->selectRows({2});
        driveModal([&] { w.window.variablePage()->newVariable(); },
                   [&](QDialog* dialog) { texts << ShownTexts::of(dialog); });
        driveModal([&] { w.window.variablePage()->modifyVariable(); },
                   [&](QDialog* dialog) { texts << ShownTexts::of(dialog); });
        // The other page, in remote mode with every protocol's panel.
        control<QTabWidget>(&w.window, "PageControl1")->setCurrentIndex(1);
        w.setRemote(true);
        texts << ShownTexts::of(&w.window);
        QVERIFY2(texts.size() > 150, qPrintable(failures(texts)));
        // The core's words, shown in English where the list and the dialogs show them.
        for (const char* shown :
             {"ListView1 header: Data type", "ListView1 cell: Signed 16-bit", "ListView1 cell: 5 min",
              "ComboBoxDataType item: Unsigned 32-bit integer", "ComboBoxNetChOneNETProt item: ZTY cloud"})
            QVERIFY2(texts.contains(QString::fromUtf8(shown)), shown);
        const QStringList chinese = untranslated(texts);
        QVERIFY2(chinese.isEmpty(), qPrintable(failures(chinese)));
    }

    // The file dialogs' filters and suggested names, the relay server's hint and the serial line's question.
    void dialogsAndQuestions()
    {
        DeviceWindow w;
        for (const char* name :
             {"NNew", "NOpen", "NSave", "NSaveas", "NExport", "actionImportPointTable", "actionExportPointTable"})
            control<QAction>(&w.window, name)->trigger();
        w.window.transcriptPane()->saveButton()->click();
        Prompt::queueChoice(1);
        control<QAction>(&w.window, "ActionUnlockSerialLine")->trigger();
        QStringList texts;
        const QList<Prompt::FileDialogShown> dialogs = Prompt::takeFileDialogs();
        QCOMPARE(dialogs.size(), 8);
        for (const Prompt::FileDialogShown& dialog : dialogs)
            texts << dialog.title << dialog.filter << dialog.suggestedName;
        QVERIFY(texts.contains(QStringLiteral("Project file|*.cloudv22")));
        QVERIFY(texts.contains(QStringLiteral("New project.cloudv22")));
        for (const Prompt::Shown& shown : Prompt::takeMessages())
            texts << shown.text << shown.caption;
        texts << control<QLineEdit>(&w.window, "EditRelayServer")->placeholderText();
        const QStringList chinese = untranslated(texts);
        QVERIFY2(chinese.isEmpty(), qPrintable(failures(chinese)));
    }

    // What the user typed is shown as typed, even where it reads like one of the words the list translates.
    void userTextsAsTyped()
    {
        DeviceWindow w;
        VariableRecord r = variable(3, 1, 40, true, true);
        QVERIFY(r.setText(VariableRecord::Text::VarName, QStringLiteral("读写"), nullptr));
        QVERIFY(r.setText(VariableRecord::Text::UnitText, QStringLiteral("位变量"), nullptr));
        QVERIFY(r.setText(VariableRecord::Text::InMinText, QStringLiteral("启用"), nullptr));
        w.changeProject([&r](Project& p) {
            p.table.slotForNew() = r;
            QVERIFY(p.table.commitNew());
        });
        const QAbstractItemModel* list = w.window.variablePage()->variableList()->model();
        auto cell = [list](int column) { return list->data(list->index(0, column)).toString(); };
        QCOMPARE(cell(1), QStringLiteral("Signed 16-bit"));
        QCOMPARE(cell(5), QStringLiteral("读写"));
        QCOMPARE(cell(7), QStringLiteral("位变量"));
        QCOMPARE(cell(8), QStringLiteral("Read/write"));
        QCOMPARE(cell(13), QStringLiteral("启用"));
    }

    // Refusals and failures the window shows, each with its caption.
    void refusals()
    {
        QTemporaryDir folder;
        DeviceWindow w;
        fillEveryKind(w.window);
        // No relay ID or password.
        w.setRemote(true);
        w.device()->relayButton()->click();
        w.setRemote(false);
        // A port that does not exist.
        w.openPort(folder.filePath(QStringLiteral("no-such-tty")));
        // Device actions without an open port.
        w.device()->download()->click();
        w.device()->readVersion()->click();
        // A file that cannot be written, one that cannot be read, a point table that cannot be read.
        Prompt::queueFileName(folder.filePath(QStringLiteral("no-folder/p.cloudv22")));
        w.window.saveProjectAs();
        QFile damaged(folder.filePath(QStringLiteral("damaged.cloudv22")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("not a project");
        damaged.close();
        w.window.openProject(damaged.fileName());
        Prompt::queueFileName(damaged.fileName());
        w.window.importPointTable();
        // A text too long for its field, refused when the page is left.
        control<QTabWidget>(&w.window, "PageControl1")->setCurrentIndex(1);
        control<QLineEdit>(&w.window, "EditAddrMQTT")->setText(QString(70, QLatin1Char('h')));
        control<QTabWidget>(&w.window, "PageControl1")->setCurrentIndex(0);
        control<QLineEdit>(&w.window, "EditAddrMQTT")->setText(QStringLiteral("mq.example.net"));
        // The variable dialog without a name.
        driveModal([&] { w.window.variablePage()->newVariable(); },
                   [](QDialog* dialog) {
                       control<QLineEdit>(dialog, "EditVarName")->clear();
                       control<QPushButton>(dialog, "ButtonOk")->click();
                   });
        // The language for the next start, and leaving unsaved work.
        control<QAction>(&w.window, "ActionLanguageEnglish")->trigger();
        Prompt::queueChoice(2);
        w.window.confirmLeavingProject();

        const QList<Prompt::Shown> shown = Prompt::takeMessages();
        QVERIFY2(shown.size() >= 10, qPrintable(failures(ShownTexts::of(shown))));
        const QStringList chinese = untranslated(ShownTexts::of(shown));
        QVERIFY2(chinese.isEmpty(), qPrintable(failures(chinese)));
    }

    // A download, the device queries and a restart against the simulated unit: the messages, the answers pane
    // and the progress.
    void download()
    {
        DtusimProcess sim;
        QVERIFY(sim.start({}));
        ProjectWindow w(RelayAddress::defaultPort, 0);
        fillEveryKind(w.window);
        w.openPort(sim.ptyPath());
        QVERIFY(w.link->serialOpen());
        QStringList texts;
        QObject::connect(w.page()->downloadProgress(), &QProgressBar::valueChanged,
                         [&] { texts << QStringLiteral("progress: ") + w.page()->downloadProgress()->text(); });
        QObject::connect(w.page()->deviceAnswers(), &QPlainTextEdit::textChanged,
                         [&] { texts << QStringLiteral("answers: ") + ourLines(w.page()->deviceAnswers()); });
        for (QPushButton* b : {w.device()->download(), w.device()->readVersion(), w.device()->readStrength(),
                               w.device()->enterConfig(), w.device()->restart()})
            QVERIFY(w.click(b));
        texts << ShownTexts::of(Prompt::takeMessages());
        // The answers are in already, the unit's words taken out (the identity table's field names are the unit's).
        w.page()->deviceAnswers()->clear();
        w.window.fieldTools().readout->showInfo(QByteArray());
        texts << ShownTexts::of(&w.window);
        QVERIFY2(texts.size() > 20, qPrintable(failures(texts)));
        const QStringList chinese = untranslated(texts);
        QVERIFY2(chinese.isEmpty(), qPrintable(failures(chinese)));
    }
};

DTUCONF_TEST_MAIN(TestEnglishWindow)
#include "tst_EnglishWindow.moc"
