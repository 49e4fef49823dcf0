// SPDX-License-Identifier: MIT
#include "AppTestSupport.h"
#include "TestMain.h"

#include "app/SettingsPage.h"
#include "document/ProjectDocument.h"
#include "editing/VariablePage.h"
#include "project/ProjectFile.h"
#include "ui/common/AppInfo.h"

#include "ReadOnlyFile.h"
#include "XlsxCells.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUndoStack>

// The main window's controls, menu and file commands.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before every test function and again before each data row, so every row
    // starts with a window of its own and nothing typed or loaded in one row reaches the next. The
    // temporary directory is not renewed with it.
    void init();
    // Runs after a row even when one of its checks failed and returned early, so the window is
    // gone before init() builds the next.
    void cleanup() { m_window.reset(); }

    void captions_data();
    void captions();
    void startState();
    void clientArea();
    void menu_data();
    void menu();
    void aboutBox();
    void exportItemsWriteTheWorkbook_data();
    void exportItemsWriteTheWorkbook();
    void exitCloses();
    void undoRedoFollowTheHistory();

    void cancelledDialogsChangeNothing_data();
    void cancelledDialogsChangeNothing();
    void newThenSaveWritesShownTable();
    void firstSaveAsksAndAddsExtension();
    void saveAsWritesNewPathKeepsOld();
    void openRestoresPageAndList();
    void openDamagedKeepsEverything_data();
    void openDamagedKeepsEverything();
    void failedSaveKeepsPathAndFile_data();
    void failedSaveKeepsPathAndFile();
    void refusedTextStopsSave();

private:
    // The window is taken from m_window at the call, so a pointer got here dies with the row's
    // window and must not be kept past cleanup().
    template <class T> T* c(const char* name) { return control<T>(m_window.get(), name); }
    QAction* action(const char* name) { return control<QAction>(m_window.get(), name); }
    void addVariables(int count, const QString& prefix);
    // Only joins the name to the directory: nothing is created or checked, which is how a row can
    // get a path inside a folder that does not exist.
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // Counts through the view's own model, so a test can compare what the list shows with what the
    // project's table holds.
    int listRows() { return c<QAbstractItemView>("ListView1")->model()->rowCount(); }
    // Row and column count from 0: listCell(1, 5) is the second row, sixth column.
    QString listCell(int row, int column)
    {
        QAbstractItemModel* m = c<QAbstractItemView>("ListView1")->model();
        return m->data(m->index(row, column)).toString();
    }
    QCheckBox* systemVariablesBox() { return m_window->variablePage()->systemVariablesBox(); }
    // The messages shown, without the question a changed project asks before New and Open (answered 不保存
    // where these tests leave one).
    static QList<Prompt::Shown> messagesButSaveQuestion()
    {
        // Taking the messages also empties the record, so a test must look at everything it needs
        // from one call. The question is matched by its exact text; a change of its wording makes
        // it count as an unexpected message here.
        QList<Prompt::Shown> shown = Prompt::takeMessages();
        shown.removeIf([](const Prompt::Shown& s) { return s.text == QStringLiteral("工程已修改，是否保存？"); });
        return shown;
    }

    PromptTestMode m_prompt;
    // One directory serves the whole run, so files written by one test are still there in the next
    // unless removed. It is declared before the window and so is destroyed after it.
    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindow::init()
{
    // Switched on before the window is built, so a message from the constructor would be recorded
    // too instead of waiting for a user.
    Prompt::setTestMode(true);
    m_window = std::make_unique<MainWindow>();
}

// The leading :: below is needed: without it the name finds this member first, which hides the
// free function of the same name. The variables are named by the prefix and a number from 0, so
// three with the prefix 变量 end with 变量2.
void TestMainWindow::addVariables(int count, const QString& prefix)
{
    ::addVariables(*m_window, count, prefix);
}

// The last column is the state in a window just built, before any port or connection is opened.
void TestMainWindow::captions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("ButtonOpen") << "ButtonOpen"
                                << "打开串口" << true;
    QTest::newRow("ButtonTcpCon") << "ButtonTcpCon"
                                  << "连接" << false;
    QTest::newRow("ButtonReadVer") << "ButtonReadVer"
                                   << "查询设备信息" << true;
    QTest::newRow("ButtonReadStrong") << "ButtonReadStrong"
                                      << "查询信号强度" << true;
    QTest::newRow("Button1") << "Button1"
                             << "进入配置" << true;
    QTest::newRow("ButtonDownload") << "ButtonDownload"
                                    << "下载配置" << true;
    QTest::newRow("Button2") << "Button2"
                             << "重启设备" << true;
    QTest::newRow("CheckBox1") << "CheckBox1"
                               << "允许" << true;
}

void TestMainWindow::captions()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    // Looked up as QAbstractButton, the common base, so that the push buttons and the check box go
    // through the same test.
    auto* button = m_window->findChild<QAbstractButton*>(name);
    // A missing control ends the row here with its name in the log, before the pointer is used.
    QVERIFY2(button, qPrintable(name));
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->isEnabled(), enabled);
}

void TestMainWindow::startState()
{
    QCOMPARE(m_window->objectName(), QStringLiteral("FormMain"));
    QCOMPARE(shownTitle(m_window.get()), AppInfo::initialTitle());
    QVERIFY(shownTitle(m_window.get()).endsWith(QStringLiteral("配置（HTTP）")));
    QVERIFY(m_window->projectPath().isEmpty());
    QCOMPARE(c<QComboBox>("ComboBoxDownCom")->count(), 0); // the list fills when it drops down
    auto* pages = c<QTabWidget>("PageControl1");
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(pages->tabText(0), QStringLiteral("变量管理"));
    QCOMPARE(pages->tabText(1), QStringLiteral("通讯设置及下载"));
    QCOMPARE(pages->widget(0)->objectName(), QStringLiteral("TabSheet1"));
    QCOMPARE(pages->widget(1)->objectName(), QStringLiteral("TabSheet3"));
    auto* ports = c<QComboBox>("ComboBoxDownCom");
    QVERIFY(ports->isEditable());
    // No port is chosen beforehand: the box has neither a current item nor any text, though it can
    // be typed into.
    QCOMPARE(ports->currentIndex(), -1);
    QCOMPARE(ports->currentText(), QString());
    // The port box sits in the corner of the tab widget and not on a page, so switching pages does
    // not hide it.
    QVERIFY(pages->cornerWidget(Qt::TopRightCorner)->isAncestorOf(ports));

    // Both the items and their order count, since the lists are compared whole.
    const std::pair<const char*, QStringList> boxes[] = {
        {"ComboBoxBaud", {"9600", "19200", "38400", "57600", "115200"}},
        {"ComboBoxBits", {"7", "8"}},
        {"ComboBoxCheck", {"NONE", "EVEN", "ODD"}},
        {"ComboBoxStop", {"1", "2"}},
        {"ComboBoxNetChOneNETProt", {"MQTT协议", "TCP协议", "组态云协议", "HTTP协议"}},
        {"ComboBoxMethodHTTP", {"get", "post"}},
        {"ComboBox1", {"本地配参", "远程配参"}},
    };
    for (const auto& [name, items] : boxes) {
        auto* box = c<QComboBox>(name);
        QStringList shown;
        for (int i = 0; i < box->count(); ++i)
            shown << box->itemText(i);
        QCOMPARE(shown, items);
    }
    for (const char* name : {"ComboBoxBaud", "ComboBoxBits", "ComboBoxCheck", "ComboBoxStop", "RzSpinEditIInt"})
        QVERIFY2(!c<QWidget>(name)->isEnabled(), name);
    QVERIFY(!c<QWidget>("EditREGPagTCP")->isEnabled());
    QCOMPARE(c<QComboBox>("ComboBoxBits")->currentText(), QStringLiteral("8"));
    QCOMPARE(c<QLineEdit>("RzSpinEditComInt")->text(), QStringLiteral("100"));
    QCOMPARE(c<QLineEdit>("RzSpinEditIInt")->text(), QStringLiteral("200"));
    QCOMPARE(c<QLineEdit>("EditHartStepTCP")->text(), QStringLiteral("10"));
    // The period starts at its lower limit, 8, so the value and the minimum are checked apart.
    auto* period = c<QSpinBox>("RzSpinEdit1");
    QCOMPARE(period->minimum(), 8);
    QCOMPARE(period->maximum(), 3000);
    QCOMPARE(period->value(), 8);
    // isHidden() and not isVisible(): the window is never shown in this test, so isVisible() would
    // be false for every child. isHidden() tells whether the panel itself is marked hidden.
    QVERIFY(!c<QWidget>("PanelMQTT")->isHidden());
    for (const char* masked : {"EditPswMQTT", "EditPswZTY", "EditConfigPsw"})
        QCOMPARE(c<QLineEdit>(masked)->echoMode(), QLineEdit::Password);
    QVERIFY(c<QLineEdit>("EditConfigID")->text().isEmpty());
    auto* progress = c<QProgressBar>("ProgressBar1");
    QVERIFY(progress->isHidden());
    QCOMPARE(progress->minimum(), 0);
    QCOMPARE(progress->maximum(), 100);
    // Read by property name, so the test need not know the widget's class; a widget without such a
    // property gives an invalid value, which counts as false and fails.
    QVERIFY(c<QWidget>("RichEdit1")->property("readOnly").toBool());
    QVERIFY(c<QLabel>("Label37")->text().startsWith(QStringLiteral("操作说明：")));
    QVERIFY(!systemVariablesBox()->isChecked());
    QCOMPARE(systemVariablesBox()->text(), QStringLiteral("系统参数"));
}

void TestMainWindow::clientArea()
{
    m_window->show();
    // The layout gives the central widget its final size only when the window is really shown, so
    // the size is read after this wait.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The central widget leaves out the menu bar and the window frame, so this is the space the
    // controls have.
    QCOMPARE(m_window->centralWidget()->size(), QSize(859, 638));
}

void TestMainWindow::menu_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // The menu holding the item: "N1" (文件), "MenuHelp" (帮助), or empty for the menu bar itself.
    QTest::addColumn<QString>("menu");
    QTest::newRow("NNew") << "NNew"
                          << "新建"
                          << "N1";
    QTest::newRow("NOpen") << "NOpen"
                           << "打开"
                           << "N1";
    QTest::newRow("NSave") << "NSave"
                           << "保存"
                           << "N1";
    QTest::newRow("NSaveas") << "NSaveas"
                             << "另存为"
                             << "N1";
    QTest::newRow("NExport") << "NExport"
                             << "导出云文件"
                             << "N1";
    QTest::newRow("NExit") << "NExit"
                           << "退出"
                           << "N1";
    // Some captions occur twice, in the file menu and on the menu bar, so the items are told apart
    // by object name. An empty menu name stands for the bar.
    QTest::newRow("N2") << "N2"
                        << "新建" << QString();
    QTest::newRow("N3") << "N3"
                        << "保存" << QString();
    QTest::newRow("excel2") << "excel2"
                            << "导出云平台变量文件(excel)" << QString();
    QTest::newRow("N4") << "N4"
                        << "关于"
                        << "MenuHelp";
}

void TestMainWindow::menu()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, menu);
    auto* item = m_window->findChild<QAction*>(name);
    QVERIFY2(item, qPrintable(name));
    QCOMPARE(item->text(), caption);
    auto* file = c<QMenu>("N1");
    QCOMPARE(file->title(), QStringLiteral("文件"));
    // Each of the three places is compared with whether the item belongs there, so an item in its
    // right menu and also in a wrong one fails. For N4 the expected answers are false, true,
    // false.
    QCOMPARE(file->actions().contains(item), menu == QLatin1String("N1"));
    QCOMPARE(c<QMenu>("MenuHelp")->actions().contains(item), menu == QLatin1String("MenuHelp"));
    QCOMPARE(c<QMenuBar>("MainMenu1")->actions().contains(item), menu.isEmpty());
}

void TestMainWindow::aboutBox()
{
    action("N4")->trigger();
    const QList<Prompt::Shown> shown = Prompt::takeMessages();
    // Checked before first(), which must not be called on an empty list.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, QStringLiteral("版本V2.2 202108025"));
    QCOMPARE(shown.first().icon, Prompt::Icon::None);
}

// The two rows cover both menu items and both states of the system variables box in one go.
void TestMainWindow::exportItemsWriteTheWorkbook_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("systemVariables");
    QTest::newRow("file menu, plain") << "NExport" << false;
    QTest::newRow("menu bar, with system rows") << "excel2" << true;
}

void TestMainWindow::exportItemsWriteTheWorkbook()
{
    QFETCH(QString, item);
    QFETCH(bool, systemVariables);
    m_window->variablePage()->systemVariablesBox()->setChecked(systemVariables);
    const QString target = m_dir.filePath(item + QStringLiteral(".xlsx"));
    // The answer has to be queued before the trigger, because the dialog is asked for and answered
    // within it; with nothing queued it counts as cancelled.
    Prompt::queueFileName(target);
    action(qPrintable(item))->trigger();
    const QList<Prompt::Shown> shown = Prompt::takeMessages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, QStringLiteral("云文件导出成功！"));
    // With an empty table the first system row, if any, is row 2: the box's state reached the export.
    XlsxCells cells;
    QString error;
    QVERIFY2(XlsxCells::read(target, &cells, &error), qPrintable(error));
    // Cells are keyed by row and column from 1. A cell that is not in the sheet gives an empty
    // value, so without system variables {2, 3} compares equal to the empty string.
    QCOMPARE(cells.cells.value({1, 1}).value.toString(), QStringLiteral("变量ID"));
    QCOMPARE(cells.cells.value({2, 3}).value.toString(), systemVariables ? QStringLiteral("reboot") : QString());
    // Removed because cancelledDialogsChangeNothing() runs later in the same directory and expects
    // to find it empty.
    QFile::remove(target);
}

// 撤销 and 重做 name the step they act on and are enabled only while there is one, whatever made the step.
void TestMainWindow::undoRedoFollowTheHistory()
{
    QAction* undo = action("ActionUndo");
    QAction* redo = action("ActionRedo");
    // contains() and not equality, since a platform may bind several sequences to one standard
    // key.
    QVERIFY(undo->shortcuts().contains(QKeySequence(QKeySequence::Undo)));
    // Named outright, as the standard redo key is not the same on every platform.
    QVERIFY(redo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("撤销"));
    addVariables(2, QStringLiteral("V")); // as opening a file: no step
    // The single step of this test: the box goes from off to on, and everything below is checked
    // against it.
    systemVariablesBox()->click();
    // Taken from the undo stack and not written out, so the test holds whatever the step is
    // called, as long as it has a name.
    const QString step = m_window->document()->undoStack()->undoText();
    QVERIFY(!step.isEmpty());
    QVERIFY(undo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("撤销 ") + step);
    // With one step in the history, undoing it leaves nothing to undo: 撤销 is disabled and loses
    // the step's name, while 重做 takes it over.
    undo->trigger();
    QVERIFY(!systemVariablesBox()->isChecked());
    QCOMPARE(redo->text(), QStringLiteral("重做 ") + step);
    QVERIFY(redo->isEnabled());
    QVERIFY(!undo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("撤销"));
    redo->trigger();
    QVERIFY(systemVariablesBox()->isChecked());
    QVERIFY(!redo->isEnabled());
    QCOMPARE(redo->text(), QStringLiteral("重做"));
}

void TestMainWindow::exitCloses()
{
    // Shown first, because a window never shown is not visible either and the check after the
    // trigger would prove nothing. The object has to outlive its closing, since the test and
    // cleanup() still use it.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    action("NExit")->trigger();
    QVERIFY(!m_window->isVisible());
    QVERIFY(Prompt::takeMessages().isEmpty()); // no question asked
}

void TestMainWindow::cancelledDialogsChangeNothing_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("new") << "NNew";
    QTest::newRow("open") << "NOpen";
    QTest::newRow("save without path") << "NSave";
    QTest::newRow("save as") << "NSaveas";
}

void TestMainWindow::cancelledDialogsChangeNothing()
{
    QFETCH(QString, item);
    addVariables(2, QStringLiteral("v"));
    // Together with the two variables this makes the project a changed one, so that a cancelled
    // command has something to lose.
    systemVariablesBox()->setChecked(true);
    Prompt::queueChoice(1);                         // New and Open ask first about the changes: 不保存
    m_window->findChild<QAction*>(item)->trigger(); // nothing queued: the dialog is cancelled
    QVERIFY(m_window->projectPath().isEmpty());
    // The star marks unsaved changes. It has to stay: a cancelled save must not count as a save,
    // nor a cancelled New as a fresh project.
    QCOMPARE(shownTitle(m_window.get()), AppInfo::initialTitle() + QLatin1Char('*'));
    QCOMPARE(m_window->project().table.variableCount(), 2);
    QCOMPARE(listRows(), 2);
    QVERIFY(systemVariablesBox()->isChecked());
    QVERIFY(messagesButSaveQuestion().isEmpty());
    // Holds only because Qt Test runs the slots in the order declared and those before this one
    // leave no file behind. A new test that leaves files belongs after this one in the class.
    QVERIFY(QDir(m_dir.path()).isEmpty());
}

void TestMainWindow::newThenSaveWritesShownTable()
{
    addVariables(3, QStringLiteral("变量"));
    systemVariablesBox()->setChecked(true);
    const QString target = path(QStringLiteral("new.cloudv22"));
    // Two answers for one trigger: the choice goes to the question about the changes, the file
    // name to the dialog that follows.
    Prompt::queueChoice(1);
    Prompt::queueFileName(target);
    action("NNew")->trigger();
    // New takes over the chosen path at once, before any file exists there, so the next save needs
    // no dialog.
    QCOMPARE(m_window->projectPath(), target);
    // The table shown is in no file yet: still marked.
    QCOMPARE(shownTitle(m_window.get()), QDir::toNativeSeparators(target) + QLatin1Char('*'));
    // New puts this box back to off but keeps the table shown, as the count of 3 read back from
    // the file below confirms.
    QVERIFY(!systemVariablesBox()->isChecked());
    QVERIFY(!QFile::exists(target)); // New writes nothing

    action("N3")->trigger(); // no dialog: nothing is queued, a dialog would cancel
    QVERIFY(QFile::exists(target));
    // A fixed 682 bytes and 128 for each variable: 682 + 3 * 128 = 1066. The cast gives both sides
    // the same type, which QCOMPARE needs.
    QCOMPARE(QFileInfo(target).size(), qint64(682 + 3 * 128));
    Project loaded;
    QString error;
    QVERIFY2(readProjectFile(target, loaded, &error), qPrintable(error));
    QCOMPARE(loaded.table.variableCount(), 3);
    // Slots count from 0, so slot 2 is the third and last variable.
    QCOMPARE(loaded.table.slot(2).text(VariableRecord::Text::VarName), QStringLiteral("变量2"));
    QVERIFY(!loaded.systemVariables);
    // 0x0810 is (2 << 10) | 0x10, the serial code New leaves in the settings;
    // openRestoresPageAndList() stores 4 in place of the 2 to see a different baud rate.
    QCOMPARE(loaded.settings.serialCode, quint16(0x0810));
    QVERIFY(messagesButSaveQuestion().isEmpty());
}

void TestMainWindow::firstSaveAsksAndAddsExtension()
{
    Prompt::queueFileName(path(QStringLiteral("plain")));
    // Differs from the start state, so the file read back below shows that the page's state was
    // saved and not a default.
    systemVariablesBox()->setChecked(true);
    action("NSave")->trigger();
    const QString written = path(QStringLiteral("plain.cloudv22"));
    // The window must remember the name with the extension added, plain.cloudv22, or the next save
    // would go to another file.
    QCOMPARE(m_window->projectPath(), written);
    QVERIFY(QFile::exists(written));
    Project loaded;
    QVERIFY(readProjectFile(written, loaded, nullptr));
    QVERIFY(loaded.systemVariables);
}

void TestMainWindow::saveAsWritesNewPathKeepsOld()
{
    const QString first = path(QStringLiteral("first.cloudv22"));
    Prompt::queueFileName(first);
    action("NSave")->trigger();
    // Read in a lambda so that the file is closed again before the next save. A failed open gives
    // an empty array, which does not match a written project later on.
    const QByteArray firstBytes = [&] {
        QFile f(first);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // Makes the second project one record larger, so that writing it to the first path by mistake
    // would change the bytes compared below.
    addVariables(1, QStringLiteral("x"));
    const QString second = path(QStringLiteral("second.cloudv22"));
    Prompt::queueFileName(second);
    action("NSaveas")->trigger();
    QCOMPARE(m_window->projectPath(), second);
    // No star: saving under a new name also settles the changes made since the first save.
    QCOMPARE(shownTitle(m_window.get()), QDir::toNativeSeparators(second));
    QCOMPARE(QFileInfo(second).size(), qint64(682 + 128));
    QFile f(first);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), firstBytes);
}

void TestMainWindow::openRestoresPageAndList()
{
    // The project is built and written without the window, so the test checks opening alone and
    // not the window's own save.
    Project stored;
    stored.settings.protocol = CommSettings::ProtocolTcp;
    // 4 in the bits from 10 up gives 0x1010; after opening, the baud box must show 19200.
    stored.settings.serialCode = quint16((4 << 10) | 0x10);
    // 150, 500 and 30 differ from the 100, 200 and 8 a new window shows, so a field that opening
    // left alone would be noticed.
    stored.settings.replyWait = 150;
    stored.settings.commandInterval = 500;
    stored.settings.uploadPeriod = 30;
    stored.settings.tcp.setText(Tcp::Host, QStringLiteral("tcp.example"), nullptr);
    stored.systemVariables = true;
    for (int i = 0; i < 3; ++i) {
        // The record is filled in place first and counted only by commitNew(), so the two calls go
        // in this order for each variable. The names run from 温度0 to 温度2.
        stored.table.slotForNew() = makeVariable(7 + i, QStringLiteral("温度%1").arg(i));
        QVERIFY(stored.table.commitNew());
    }
    const QString file = path(QStringLiteral("stored.cloudv22"));
    QVERIFY(writeProjectFile(file, stored, nullptr));

    // The stored project uses TCP, so opening it has no MQTT address to show; the text typed here
    // must survive.
    c<QLineEdit>("EditAddrMQTT")->setText(QStringLiteral("mqtt.kept"));
    // More rows than the file has: the list must be replaced, leaving 3, and neither grow to 8 nor
    // keep old rows at its end.
    addVariables(5, QStringLiteral("old"));
    Prompt::queueChoice(1);
    Prompt::queueFileName(file);
    action("NOpen")->trigger();

    QVERIFY(messagesButSaveQuestion().isEmpty());
    QCOMPARE(m_window->projectPath(), file);
    QCOMPARE(shownTitle(m_window.get()), QDir::toNativeSeparators(file));
    QVERIFY(systemVariablesBox()->isChecked());
    // The stored protocol decides which panel is shown; a new window starts with PanelMQTT
    // instead.
    QVERIFY(!c<QWidget>("PanelTCP")->isHidden());
    QCOMPARE(c<QLineEdit>("EditAddrTCP")->text(), QStringLiteral("tcp.example"));
    QCOMPARE(c<QLineEdit>("EditAddrMQTT")->text(), QStringLiteral("mqtt.kept"));
    QCOMPARE(c<QComboBox>("ComboBoxBaud")->currentText(), QStringLiteral("19200"));
    QCOMPARE(c<QLineEdit>("RzSpinEditComInt")->text(), QStringLiteral("150"));
    QCOMPARE(c<QLineEdit>("RzSpinEditIInt")->text(), QStringLiteral("500"));
    QCOMPARE(c<QSpinBox>("RzSpinEdit1")->value(), 30);
    QCOMPARE(m_window->project().table.variableCount(), 3);
    QCOMPARE(listRows(), 3);
    QCOMPARE(listCell(1, 5), QStringLiteral("温度1"));
}

void TestMainWindow::openDamagedKeepsEverything_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");
    QTest::newRow("too short") << QByteArray(5, '\0') << true;
    QTest::newRow("record cut") << QByteArray(300, '\0') << true; // MQTT needs 682 bytes
    // Of full length, so that the size is right and only the count in byte 680 is wrong: 129, one
    // above the limit. Where char is signed the value is held as negative, but the byte written is
    // the same 0x81.
    QByteArray tooMany(682, '\0');
    tooMany[680] = char(129);
    QTest::newRow("count above 128") << tooMany << true;
    QTest::newRow("missing") << QByteArray() << false;
}

void TestMainWindow::openDamagedKeepsEverything()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    addVariables(2, QStringLiteral("keep"));
    const QString good = path(QStringLiteral("good.cloudv22"));
    Prompt::queueFileName(good);
    // Saved first, so the window has a path to keep and the text typed next is its only unsaved
    // change.
    action("NSaveas")->trigger();
    c<QLineEdit>("EditAddrMQTT")->setText(QStringLiteral("typed"));

    const QString bad = path(QStringLiteral("bad.cloudv22"));
    if (exists) {
        // The file object is local to this block, so the content is flushed and closed before the
        // window reads it.
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    Prompt::queueChoice(1);
    Prompt::queueFileName(bad);
    action("NOpen")->trigger();

    const QList<Prompt::Shown> shown = messagesButSaveQuestion();
    QCOMPARE(shown.size(), 1);
    // The message has to name the file that failed, not the one still open.
    QVERIFY2(shown.first().text.contains(QStringLiteral("bad.cloudv22")), qPrintable(shown.first().text));
    QCOMPARE(shown.first().icon, Prompt::Icon::Error);
    QCOMPARE(m_window->projectPath(), good);
    // The typed text is still there, and still not saved.
    QCOMPARE(shownTitle(m_window.get()), QDir::toNativeSeparators(good) + QLatin1Char('*'));
    QCOMPARE(m_window->project().table.variableCount(), 2);
    QCOMPARE(listRows(), 2);
    QCOMPARE(c<QLineEdit>("EditAddrMQTT")->text(), QStringLiteral("typed"));
}

void TestMainWindow::failedSaveKeepsPathAndFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("folder gone") << "no/such/folder/x.cloudv22" << false;
    QTest::newRow("target marked read-only") << "x.cloudv22" << true;
}

void TestMainWindow::failedSaveKeepsPathAndFile()
{
    QFETCH(QString, name);
    QFETCH(bool, readOnly);
    // A good save first gives the window a path to fall back on when the next one fails.
    const QString good = path(QStringLiteral("good.cloudv22"));
    Prompt::queueFileName(good);
    action("NSave")->trigger();
    QVERIFY(QFile::exists(good));
    const QString unwritable = path(name);
    const QByteArray old("an older file");
    if (readOnly)
        QVERIFY(WriteReadOnlyFile(unwritable, old));
    addVariables(1, QStringLiteral("kept"));
    // Taken with the unsaved variable already in the table, so the comparison after the failure
    // covers the path and the mark for changes together.
    const QString caption = shownTitle(m_window.get());
    QVERIFY(caption.startsWith(QDir::toNativeSeparators(good)));
    Prompt::queueFileName(unwritable);
    action("NSaveas")->trigger();
    const QList<Prompt::Shown> shown = Prompt::takeMessages();
    QCOMPARE(shown.size(), 1);
    // Both rows end in x.cloudv22, so one check serves the missing folder and the read-only file.
    QVERIFY2(shown.first().text.contains(QStringLiteral("x.cloudv22")), qPrintable(shown.first().text));
    QCOMPARE(shown.first().icon, Prompt::Icon::Error);
    QCOMPARE(m_window->projectPath(), good);
    QCOMPARE(shownTitle(m_window.get()), caption);
    QCOMPARE(m_window->project().table.variableCount(), 1);
    // The refused target must still hold its old bytes: a save that emptied the file before
    // failing would show here.
    if (readOnly) {
        QFile f(unwritable);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), old);
    }
    // The window goes on: saving to the old path still works.
    action("NSave")->trigger();
    // The path is still the good one, so this save neither asks for a name nor reports anything.
    QVERIFY(Prompt::takeMessages().isEmpty());
    // The size is that of the project as it is now, with the variable added after the first save,
    // so the second save really wrote it.
    QCOMPARE(QFileInfo(good).size(), qint64(encodeProjectFile(m_window->project()).size()));
}

void TestMainWindow::refusedTextStopsSave()
{
    const QString target = path(QStringLiteral("p.cloudv22"));
    Prompt::queueFileName(target);
    // A first save gives the file whose size is compared at the end.
    action("NSave")->trigger();
    const qint64 before = QFileInfo(target).size();
    // One more variable would make the file 128 bytes larger, so a save that went through in spite
    // of the refused text shows in the size.
    addVariables(1, QStringLiteral("n"));
    // Sixty letters a, a text the save refuses for this field; it stops the whole save, the valid
    // new variable included.
    c<QLineEdit>("EditAddrMQTT")->setText(QString(60, 'a'));
    action("NSave")->trigger();
    QCOMPARE(Prompt::takeMessages().size(), 1);
    QCOMPARE(QFileInfo(target).size(), before); // nothing written
}

// The class with Q_OBJECT stands in a .cpp file, so the moc output has to be included after it for
// its slots to be found and run.
DTUCONF_TEST_MAIN(TestMainWindow)
#include "tst_MainWindow.moc"
