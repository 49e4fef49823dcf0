// SPDX-License-Identifier: MIT
#include "MainWindow.h"

#include "DeviceActions.h"
#include "DeviceChoices.h"
#include "DeviceControls.h"
#include "DeviceLink.h"
#include "DownloadGuard.h"
#include "EditMenu.h"
#include "ExportAction.h"
#include "FileCommands.h"
#include "HelpMenu.h"
#include "LanguageMenu.h"
#include "PlcActions.h"
#include "PlcReadActions.h"
#include "PointTableActions.h"
#include "ReportAction.h"
#include "SettingsPage.h"
#include "SignalWatcher.h"
#include "TranscriptPane.h"
#include "TranscriptSplit.h"
#include "UnitReadout.h"
#include "UserSettings.h"
#include "document/DocumentSteps.h"
#include "document/ProjectDocument.h"
#include "editing/VariableListActions.h"
#include "editing/VariablePage.h"
#include "ui/common/AppInfo.h"
#include "ui/common/Prompt.h"

#include "device/DeviceSession.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

namespace {

// The platform's key for a standard command; where it has none (另存为 and 退出 on some platforms), the key the
// Linux desktops use, so that the menu shows one everywhere.
QKeySequence standardKey(QKeySequence::StandardKey key, const QKeySequence& otherwise)
{
    // A platform may bind several keys to one command; the first is its preferred one, and only
    // that is used.
    const QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    return keys.isEmpty() ? otherwise : keys.first();
}

} // namespace

// The build steps depend on each other in this order. buildPages() makes the settings page and
// port selector that buildDevice() wires up; buildDevice() makes the report and download guard
// that buildMenu() uses; buildMenu() leaves m_barNew and m_barHelp, before which the last two
// insert their menus. The remembered choices come after all of these, as they set the transcript's
// menu item and the device choices.
MainWindow::MainWindow(const RelayServerChoice& relay, QWidget* parent)
    : QMainWindow(parent), m_document(new ProjectDocument(this)), m_session(new DeviceSession(this)),
      m_pages(new QTabWidget(this))
{
    setObjectName(QStringLiteral("FormMain"));
    // "[*]": the caption carries "*" while the project has unsaved changes.
    setWindowTitle(AppInfo::initialTitle() + QStringLiteral("[*]"));
    buildPages();
    buildDevice(relay);
    buildMenu();
    buildEditMenu();
    buildViewMenu();

    // The client area (below the menu bar) is 859 x 638, centred on the screen.
    resize(859, 638 + menuBar()->sizeHint().height());
    // Centred in the screen's area free of panels: with 1920 x 1040 available at the origin and a
    // window of 859 x 660, the corner goes to (530, 190).
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());

    restoreRememberedChoices();
    // showModified() asks m_files, which buildMenu() creates, so these connections must not be
    // made before the build steps.
    connect(m_document, &ProjectDocument::changed, this, &MainWindow::showModified);
    connect(m_settingsPage, &SettingsPage::refusalChanged, this, &MainWindow::showModified);
    connect(m_document, &ProjectDocument::pathChanged, this, &MainWindow::showPath);
}

MainWindow::~MainWindow()
{
    // The session goes first, silent from then on (it may still be closing its connections), then what drives the
    // widgets, then the pages, before the document whose signals they follow.
    delete m_session;
    // These are deleted by hand only for the order. A QObject deleted early leaves its parent's
    // list of children, so the parent does not delete it a second time.
    delete m_fieldTools.watcher;
    delete m_fieldTools.report;
    delete m_deviceActions;
    delete m_deviceLink;
    delete m_plcActions;
    // The document outlives the pages, so its signals to this window are cut before the widgets
    // their handlers use are gone.
    m_document->disconnect(this);
    delete m_pages;
}

void MainWindow::buildPages()
{
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    auto* variableSheet = new QWidget(m_pages);
    variableSheet->setObjectName(QStringLiteral("TabSheet1"));
    m_variablePage = new VariablePage(m_document, variableSheet);
    auto* sheetLayout = new QVBoxLayout(variableSheet);
    sheetLayout->setContentsMargins(0, 0, 0, 0);
    sheetLayout->addWidget(m_variablePage);
    m_settingsPage = new SettingsPage(m_document, m_pages);
    m_pages->addTab(variableSheet, tr("变量管理"));
    m_pages->addTab(m_settingsPage, tr("通讯设置及下载"));
    // This call also sets m_portSelector and m_openPortButton, which buildDevice() passes to the
    // device link.
    m_pages->setCornerWidget(buildPortSelector(), Qt::TopRightCorner);
    m_pages->setCurrentIndex(0);
    // The transcript lies under the page tabs, hidden until its menu item shows it.
    m_split = new TranscriptSplit(m_pages, m_settingsPage, this);
    m_transcript = m_split->pane();
    setCentralWidget(m_split);
}

void MainWindow::buildDevice(const RelayServerChoice& relay)
{
    DeviceControls* device = m_settingsPage->device();
    DeviceChoices* choices = m_settingsPage->choices();
    // The next action uses the connection chosen.
    m_session->setConnection(choices->connection());
    // The signal reports later changes only, which is why the present value was passed on above.
    // The connection remembered from the last run is restored after this and reaches the session
    // through here.
    connect(choices, &DeviceChoices::connectionChanged, m_session, &DeviceSession::setConnection);
    QPlainTextEdit* answers = m_settingsPage->deviceAnswers();
    m_deviceLink = new DeviceLink(
        this, m_session, m_document, choices,
        {m_portSelector, m_openPortButton, device->relayButton(), answers, device->relayServer()}, relay);
    // Back to local mode: the relay connection closes before the cloud settings unlock.
    connect(m_settingsPage, &SettingsPage::switchedToLocal, m_deviceLink, &DeviceLink::closeRelay);
    // Takes settingsReady() as a callback, so the device actions can have the page's entries
    // checked and a refusal shown without knowing the window.
    m_deviceActions = new DeviceActions(this, m_session, m_document, choices,
                                        {device, m_settingsPage->downloadProgress(), answers, m_transcript},
                                        [this] { return settingsReady(); });
    // While a download (or 一键配置) runs, close, 退出, 新建 and 打开 ask first and wait until it has stopped.
    m_downloadGuard = new DownloadGuard(this, m_deviceActions);

    UnitReadout* readout = m_fieldTools.readout = m_settingsPage->unitReadout();
    // Made after the device actions, which it is given, and before the lambda below, which
    // captures it by pointer.
    m_fieldTools.watcher = new SignalWatcher(m_settingsPage, m_session, m_deviceActions, choices, readout);
    m_fieldTools.report = new ReportAction(this, m_session, m_document, [this] { return settingsReady(); });
    // The answers of the service buttons, read; the watch shows its own readings.
    connect(m_deviceActions, &DeviceActions::queryAnswered, readout, &UnitReadout::showAnswer);
    // What is shown of a unit belongs to the one on the line: a connection opened or closed, or the other one
    // chosen, may mean another unit or none.
    SignalWatcher* watcher = m_fieldTools.watcher;
    // The watch is stopped before the read-out is cleared, as it writes its own readings there and
    // could otherwise fill it again.
    const auto forgetUnit = [watcher, readout] {
        watcher->stop();
        readout->clear();
    };
    // The read-out is the context of both connections, so they end when it is destroyed with its
    // page.
    connect(m_session, &DeviceSession::connectionStateChanged, readout, forgetUnit);
    connect(choices, &DeviceChoices::connectionChanged, readout, forgetUnit);
    m_plcActions = new PlcActions(this, m_session, m_document, m_variablePage,
                                  [this](const QString& lead) { return askSerialLineChange(lead); });
    // Set afterwards because the PLC actions are made after the report. The lambda looks up
    // m_plcActions when called, so the report gets the pass shown at that moment.
    m_fieldTools.report->setPlcReadings([this] { return m_plcActions->reading().shownPass(); });
}

void MainWindow::buildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // Works for a menu and for the menu bar alike. Captions arrive as literals marked with
    // QT_TR_NOOP, so that the translation tools find them, and are translated here. The action is
    // returned for callers that add a shortcut or keep it.
    auto add = [this](auto* where, const char* name, const char* caption, auto handler) {
        QAction* action = where->addAction(tr(caption));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    QMenu* file = bar->addMenu(tr("文件"));
    file->setObjectName(QStringLiteral("N1"));
    // The platform's usual keys, on the file menu's items only: the menu bar's 新建 and 保存 are the same
    // commands, and a key bound to two actions would do neither.
    add(file, "NNew", QT_TR_NOOP("新建"), &MainWindow::newProject)->setShortcut(QKeySequence::New);
    add(file, "NOpen", QT_TR_NOOP("打开"), &MainWindow::chooseAndOpenProject)->setShortcut(QKeySequence::Open);
    QMenu* recent = file->addMenu(tr("最近打开的文件"));
    recent->setObjectName(QStringLiteral("MenuRecentFiles"));
    // Needs the recent-files menu, hence its place in the middle of the file menu. The items added
    // before it are only connected here, not triggered, so m_files is set before any handler uses
    // it.
    m_files = new FileCommands(
        this, m_document, m_settingsPage, m_downloadGuard, [this] { return settingsReady(); }, recent);
    // Another project takes back the permission to change the serial line, which was given for the
    // one before.
    connect(m_files, &FileCommands::projectReplaced, this, &MainWindow::lockSerialLine);
    add(file, "NSave", QT_TR_NOOP("保存"), &MainWindow::saveProject)->setShortcut(QKeySequence::Save);
    add(file, "NSaveas", QT_TR_NOOP("另存为"), &MainWindow::saveProjectAs)
        ->setShortcut(standardKey(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
    add(file, "NExport", QT_TR_NOOP("导出云文件"), &MainWindow::exportCloudWorkbook);
    add(file, "actionImportPointTable", QT_TR_NOOP("导入变量表…"), &MainWindow::importPointTable);
    add(file, "actionExportPointTable", QT_TR_NOOP("导出变量表…"), &MainWindow::exportPointTable);
    file->addAction(m_fieldTools.report->action());
    file->addSeparator();
    // Kept as a member because it is disabled while the serial line is unlocked and enabled again
    // by lockSerialLine().
    m_unlockSerialLine =
        add(file, "ActionUnlockSerialLine", QT_TR_NOOP("修改串口参数…"), &MainWindow::unlockSerialLine);
    file->addSeparator();
    add(file, "NExit", QT_TR_NOOP("退出"), &MainWindow::exitProgram)
        ->setShortcut(standardKey(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    // Kept as the place before which the edit menu is inserted.
    m_barNew = add(bar, "N2", QT_TR_NOOP("新建"), &MainWindow::newProject);
    add(bar, "N3", QT_TR_NOOP("保存"), &MainWindow::saveProject);
    add(bar, "excel2", QT_TR_NOOP("导出云平台变量文件(excel)"), &MainWindow::exportCloudWorkbook);
    auto* help = new HelpMenu(bar);
    add(help, "N4", QT_TR_NOOP("关于"), &MainWindow::showAbout);
    // Kept as the place before which the view and language menus are inserted. The bar ends up as
    // file, edit, the three direct commands, view, language, help.
    m_barHelp = bar->addMenu(help);
}

void MainWindow::buildEditMenu()
{
    // The undo stack and the list's actions are handed over as they are: the menu shows the very
    // same actions the variable list uses, not copies with a state of their own.
    auto* edit = new EditMenu(m_document->undoStack(), m_variablePage->listActions()->actions(), menuBar());
    menuBar()->insertMenu(m_barNew, edit);
    connect(edit, &EditMenu::findRequested, this, [this] {
        // The variable page is brought to the front first, since a find box on a hidden page could
        // not take the keyboard.
        m_pages->setCurrentIndex(0);
        m_variablePage->focusFind();
    });
}

void MainWindow::buildViewMenu()
{
    auto* view = new QMenu(tr("查看"), menuBar());
    view->setObjectName(QStringLiteral("MenuView"));
    menuBar()->insertMenu(m_barHelp, view);
    m_showTranscript = view->addAction(tr("通讯记录"));
    m_showTranscript->setObjectName(QStringLiteral("ActionTranscript"));
    m_showTranscript->setCheckable(true);
    // Connected to toggled, not triggered, so that ticking the item from code, as the restored
    // settings do, shows the pane as well.
    connect(m_showTranscript, &QAction::toggled, m_split, &TranscriptSplit::showTranscript);
    menuBar()->insertMenu(m_barHelp, new LanguageMenu(menuBar()));
}

void MainWindow::setTranscriptShown(bool shown)
{
    // Goes through the menu item so that its tick and the pane cannot disagree.
    m_showTranscript->setChecked(shown);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // A window can be shown more than once, and connecting again would call the slot several times
    // for one command. The first showing is late enough for the search to find the actions of the
    // child widgets too.
    if (!m_commandsWatched) {
        m_commandsWatched = true;
        // A refused cell's reason is about the edit before: any command of the window clears it (the
        // window's commands are all made by now, those the device tools added included).
        for (QAction* action : findChildren<QAction*>())
            connect(action, &QAction::triggered, m_variablePage, &VariablePage::clearCellProblem);
    }
    m_split->windowShown();
}

QWidget* MainWindow::buildPortSelector()
{
    auto* corner = new QWidget(m_pages);
    auto* layout = new QHBoxLayout(corner);
    layout->setContentsMargins(0, 0, 2, 2);
    m_portSelector = new QComboBox(corner);
    m_portSelector->setObjectName(QStringLiteral("ComboBoxDownCom"));
    // Editable, so that a port missing from the list can be typed in; showPortName() relies on
    // this as well.
    m_portSelector->setEditable(true);
    m_portSelector->setCurrentIndex(-1);
    m_portSelector->setMinimumWidth(160);
    m_openPortButton = new QPushButton(tr("打开串口"), corner);
    m_openPortButton->setObjectName(QStringLiteral("ButtonOpen"));
    // Return pressed elsewhere in a dialog must not open the port by way of an automatic default
    // button.
    m_openPortButton->setAutoDefault(false);
    layout->addWidget(m_portSelector);
    layout->addWidget(m_openPortButton);
    return corner;
}

ConnectionKind MainWindow::chosenConnection() const
{
    return m_settingsPage->choices()->connection();
}

void MainWindow::showAbout()
{
    Prompt::message(this, AppInfo::versionText());
}

void MainWindow::exitProgram()
{
    // Leaves through closeEvent(), so the menu item asks the same questions as the window's close
    // button.
    close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The guard comes first: while it holds the window back, the question about saving is not
    // asked. It is given close() to call again once the download has stopped, which then runs this
    // handler from the start.
    if (!m_downloadGuard->mayLeave([this] { close(); }) || !confirmLeavingProject()) {
        event->ignore();
        return;
    }
    // Reached only when the window really closes, so a cancelled close leaves the remembered
    // settings untouched. The widgets still exist here and can be read.
    storeRememberedChoices();
    m_plcActions->stop();
    QMainWindow::closeEvent(event);
}

const Project& MainWindow::project() const
{
    return m_document->project();
}

const QString& MainWindow::projectPath() const
{
    return m_document->path();
}

bool MainWindow::isProjectModified() const
{
    return m_files->projectModified();
}

void MainWindow::showModified()
{
    // Qt shows or hides the "*" at the "[*]" in the title, so the caption itself need not be
    // rebuilt.
    setWindowModified(isProjectModified());
}

bool MainWindow::settingsReady()
{
    // Text still being typed is taken over first; otherwise the check below would judge, and the
    // caller use, the value from before.
    m_settingsPage->commitEntries();
    QString reason;
    QWidget* entry = nullptr;
    // refusal() has to set the entry whenever it returns true, as the focus is given to it below
    // without a test for null.
    if (!m_settingsPage->refusal(&reason, &entry))
        return true;
    Prompt::error(this, reason, tr("参数错误！"));
    // The entry to correct, on its page.
    m_pages->setCurrentWidget(m_settingsPage);
    // Comes after the page switch, so the entry is visible when it gets the keyboard.
    entry->setFocus(Qt::OtherFocusReason);
    return false;
}

bool MainWindow::confirmLeavingProject()
{
    return m_files->confirmLeaving();
}

void MainWindow::restoreRememberedChoices()
{
    // Whatever cannot be read back is left as the window starts.
    restoreGeometry(UserSettings::windowGeometry());
    // The splitter's state is handed over before the transcript is shown, so the pane can open at
    // the size it had.
    m_split->setRememberedState(UserSettings::splitterState());
    if (UserSettings::transcriptShown())
        m_showTranscript->setChecked(true);
    DeviceChoices* choices = m_settingsPage->choices();
    // Any stored value but 0 means the relay; storeRememberedChoices() writes 0 for serial and 1
    // for the relay.
    choices->setConnection(UserSettings::configMode() != 0 ? ConnectionKind::Relay : ConnectionKind::Serial);
    choices->setRelayId(UserSettings::relayId());
    choices->setFastDownload(UserSettings::fastDownload());
    // 快速下载 is remembered as soon as it changes.
    connect(choices, &DeviceChoices::fastDownloadChanged, this, [](bool on) { UserSettings::setFastDownload(on); });
    // With no port remembered, the box keeps whatever it shows.
    const QString port = UserSettings::portName();
    if (!port.isEmpty())
        showPortName(port);
}

void MainWindow::showPortName(const QString& name)
{
    // Sets only the text and selects nothing in the list, so a port that is not plugged in at the
    // moment can still be named.
    m_portSelector->setEditText(name);
}

void MainWindow::storeRememberedChoices() const
{
    UserSettings::setWindowGeometry(saveGeometry());
    UserSettings::setTranscript(m_split->transcriptShown(), m_split->rememberedState());
    // Must stay the inverse of the test in restoreRememberedChoices(): serial is 0 there as well.
    UserSettings::setConfigMode(chosenConnection() == ConnectionKind::Serial ? 0 : 1);
    UserSettings::setRelayId(m_settingsPage->choices()->relayId());
    m_deviceLink->rememberRelayServer();
    UserSettings::setPortName(DeviceLink::chosenPortName(m_portSelector));
}

void MainWindow::exportCloudWorkbook()
{
    ExportAction::exportCloudWorkbook(this, m_document->project(), m_document->systemVariables(), m_document->path());
}

void MainWindow::importPointTable()
{
    // Filled by the import and used only if that returns true; a cancelled or refused import
    // leaves the document alone. The caption passed on names the step in the undo history.
    VariableTable imported;
    if (PointTableActions::importTable(this, m_document->table(), &imported))
        DocumentSteps::replaceVariables(*m_document, imported, tr("导入变量表"));
}

void MainWindow::exportPointTable()
{
    PointTableActions::exportTable(this, m_document->table(), m_document->path());
}

void MainWindow::showPath(const QString& path)
{
    // Both forms end in "[*]"; without it the window would have no place to show unsaved changes.
    // An empty path brings back the title the program starts with.
    setWindowTitle(path.isEmpty() ? AppInfo::initialTitle() + QStringLiteral("[*]")
                                  : QDir::toNativeSeparators(path) + QStringLiteral("[*]"));
}

void MainWindow::newProject()
{
    m_files->newProject();
}

bool MainWindow::openProject(const QString& path)
{
    // Opens at once, without asking the download guard or about unsaved changes as
    // chooseAndOpenProject() does; a caller that may lose changes asks confirmLeavingProject()
    // first.
    return m_files->open(path);
}

void MainWindow::chooseAndOpenProject()
{
    m_files->chooseAndOpen();
}

bool MainWindow::saveProject()
{
    return m_files->save();
}

bool MainWindow::saveProjectAs()
{
    return m_files->saveAs();
}

void MainWindow::unlockSerialLine()
{
    // A line already unlocked needs no second question, and a "no" leaves both the boxes and the
    // menu item as they were.
    if (m_settingsPage->serialLineUnlocked() || !askSerialLineChange(QString()))
        return;
    m_unlockSerialLine->setEnabled(false);
    m_pages->setCurrentWidget(m_settingsPage);
    m_settingsPage->unlockSerialLine();
}

bool MainWindow::askSerialLineChange(const QString& lead)
{
    // lead stands before the fixed warning, so the PLC actions can say why they ask; the menu
    // command passes none.
    const QString question =
        tr("修改后的串口参数随“下载配置”写入设备：下载后，设备连接PLC的串口和设备的配置串口都改用新的"
           "波特率、数据位、校验位和停止位。\n"
           "此后本程序须以新参数打开串口才能再与设备通讯；参数与PLC不一致时，设备读不到PLC的数据。\n"
           "确定要修改串口参数吗？");
    return Prompt::question(this, lead + question, tr("修改串口参数"));
}

// Undoes unlockSerialLine(): the boxes lock and the menu item can be chosen again. Runs each time
// a project is opened or New names a file.
void MainWindow::lockSerialLine()
{
    m_settingsPage->lockSerialLine();
    m_unlockSerialLine->setEnabled(true);
}
