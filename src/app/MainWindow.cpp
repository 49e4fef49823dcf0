#include "MainWindow.h"

#include "CloudGroup.h"
#include "DeviceControls.h"
#include "DownloadGuard.h"
#include "ExportAction.h"
#include "FileDialogs.h"
#include "LanguageMenu.h"
#include "LinkStatus.h"
#include "ModifiedTracker.h"
#include "PointTableActions.h"
#include "RecentFiles.h"
#include "SerialLineGroup.h"
#include "SettingsPage.h"
#include "TranscriptPane.h"
#include "UserSettings.h"
#include "editing/VariablePage.h"
#include "project/ProjectFile.h"
#include "ui/common/AppInfo.h"
#include "ui/common/Prompt.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QUndoStack>

namespace {

const QString projectFilter = QStringLiteral("Project File|*.cloudv22");
const QString projectSuffix = QStringLiteral("cloudv22");

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), m_portNames(PortSlots), m_pages(new QTabWidget(this)), m_statusTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("FormMain"));
    // "[*]": the caption carries "*" while the project has unsaved changes.
    setWindowTitle(AppInfo::initialTitle() + QStringLiteral("[*]"));
    buildMenu();

    m_pages->setObjectName(QStringLiteral("PageControl1"));
    auto* variableSheet = new QWidget(m_pages);
    variableSheet->setObjectName(QStringLiteral("TabSheet1"));
    m_variablePage = new VariablePage(m_project.table, variableSheet);
    auto* sheetLayout = new QVBoxLayout(variableSheet);
    sheetLayout->setContentsMargins(0, 0, 0, 0);
    sheetLayout->addWidget(m_variablePage);
    m_settingsPage = new SettingsPage(m_pages);
    m_pages->addTab(variableSheet, tr("变量管理"));
    m_pages->addTab(m_settingsPage, tr("通讯设置及下载"));
    m_pages->setCornerWidget(buildPortSelector(), Qt::TopRightCorner);
    m_pages->setCurrentIndex(0);
    // The transcript lies under the page tabs, hidden until its menu item shows it.
    auto* split = m_split = new QSplitter(Qt::Vertical, this);
    split->addWidget(m_pages);
    m_transcript = new TranscriptPane(split);
    split->addWidget(m_transcript);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    m_transcript->hide();
    setCentralWidget(split);
    buildEditMenu();
    buildViewMenu();
    connect(m_pages, &QTabWidget::currentChanged, this, &MainWindow::onPageChanged);

    m_statusTimer->setObjectName(QStringLiteral("Timer1"));
    m_statusTimer->setInterval(100);
    connect(m_statusTimer, &QTimer::timeout, this, &MainWindow::refreshLinkStatus);
    m_statusTimer->start();
    refreshLinkStatus();

    // The client area (below the menu bar) is 859 x 638, centred on the screen.
    resize(859, 638 + menuBar()->sizeHint().height());
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());

    restoreRememberedChoices();
    m_modified = new ModifiedTracker(this, [this] { return savedForm(); });
    m_modified->watch(m_settingsPage->serialLine());
    m_modified->watch(m_settingsPage->cloud());
    connect(m_variablePage->systemVariablesBox(), &QCheckBox::toggled, m_modified, &ModifiedTracker::refresh);
    connect(m_variablePage, &VariablePage::variablesChanged, m_modified, &ModifiedTracker::refresh);
    m_modified->markSaved();
}

MainWindow::~MainWindow()
{
    // The pages signal changes while they are taken apart (the undo history empties itself): nothing is
    // left to compare then.
    delete m_modified;
}

void MainWindow::buildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    auto add = [this](auto* where, const char* name, const char* caption, auto handler) {
        QAction* action = where->addAction(tr(caption));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
    };
    QMenu* file = bar->addMenu(tr("文件"));
    file->setObjectName(QStringLiteral("N1"));
    add(file, "NNew", QT_TR_NOOP("新建"), &MainWindow::newProject);
    add(file, "NOpen", QT_TR_NOOP("打开"), &MainWindow::chooseAndOpenProject);
    QMenu* recent = file->addMenu(tr("最近打开的文件"));
    recent->setObjectName(QStringLiteral("MenuRecentFiles"));
    m_recentFiles = new RecentFiles(recent);
    connect(m_recentFiles, &RecentFiles::openRequested, this, &MainWindow::openRecentFile);
    add(file, "NSave", QT_TR_NOOP("保存"), &MainWindow::saveProject);
    add(file, "NSaveas", QT_TR_NOOP("另存为"), &MainWindow::saveProjectAs);
    add(file, "NExport", QT_TR_NOOP("导出云文件"), &MainWindow::exportCloudWorkbook);
    add(file, "actionImportPointTable", QT_TR_NOOP("导入变量表…"), &MainWindow::importPointTable);
    add(file, "actionExportPointTable", QT_TR_NOOP("导出变量表…"), &MainWindow::exportPointTable);
    add(file, "NExit", QT_TR_NOOP("退出"), &MainWindow::exitProgram);
    add(bar, "N2", QT_TR_NOOP("新建"), &MainWindow::newProject);
    add(bar, "N3", QT_TR_NOOP("保存"), &MainWindow::saveProject);
    add(bar, "excel2", QT_TR_NOOP("导出云平台变量文件(excel)"), &MainWindow::exportCloudWorkbook);
    add(bar, "N4", QT_TR_NOOP("关于"), &MainWindow::showAbout);
}

void MainWindow::buildEditMenu()
{
    auto* edit = new QMenu(tr("编辑"), menuBar());
    edit->setObjectName(QStringLiteral("MenuEdit"));
    menuBar()->insertMenu(menuBar()->findChild<QAction*>(QStringLiteral("N2")), edit);
    QUndoStack* steps = m_variablePage->undoStack();
    QAction* undo = edit->addAction(tr("撤销"));
    undo->setObjectName(QStringLiteral("ActionUndo"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    undo->setEnabled(false);
    connect(steps, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(steps, &QUndoStack::undoTextChanged, undo,
            [undo](const QString& step) { undo->setStatusTip(tr("撤销：%1").arg(step)); });
    connect(undo, &QAction::triggered, steps, &QUndoStack::undo);
    QAction* redo = edit->addAction(tr("重做"));
    redo->setObjectName(QStringLiteral("ActionRedo"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    redo->setEnabled(false);
    connect(steps, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    connect(steps, &QUndoStack::redoTextChanged, redo,
            [redo](const QString& step) { redo->setStatusTip(tr("重做：%1").arg(step)); });
    connect(redo, &QAction::triggered, steps, &QUndoStack::redo);
}

void MainWindow::buildViewMenu()
{
    auto* view = new QMenu(tr("查看"), menuBar());
    view->setObjectName(QStringLiteral("MenuView"));
    menuBar()->insertMenu(menuBar()->findChild<QAction*>(QStringLiteral("N4")), view);
    QAction* transcript = view->addAction(tr("通讯记录"));
    transcript->setObjectName(QStringLiteral("ActionTranscript"));
    transcript->setCheckable(true);
    connect(transcript, &QAction::toggled, m_transcript, &QWidget::setVisible);
    menuBar()->insertMenu(menuBar()->findChild<QAction*>(QStringLiteral("N4")), new LanguageMenu(menuBar()));
}

QWidget* MainWindow::buildPortSelector()
{
    auto* corner = new QWidget(m_pages);
    auto* layout = new QHBoxLayout(corner);
    layout->setContentsMargins(0, 0, 2, 2);
    m_portSelector = new QComboBox(corner);
    m_portSelector->setObjectName(QStringLiteral("ComboBoxDownCom"));
    m_portSelector->setEditable(true);
    m_portSelector->setCurrentIndex(-1);
    m_portSelector->setMinimumWidth(160);
    m_openPortButton = new QPushButton(tr("打开串口"), corner);
    m_openPortButton->setObjectName(QStringLiteral("ButtonOpen"));
    m_openPortButton->setAutoDefault(false);
    layout->addWidget(m_portSelector);
    layout->addWidget(m_openPortButton);
    return corner;
}

QPlainTextEdit* MainWindow::deviceAnswers() const
{
    return m_settingsPage->deviceAnswers();
}

QProgressBar* MainWindow::downloadProgress() const
{
    return m_settingsPage->downloadProgress();
}

Road MainWindow::chosenRoad() const
{
    return m_settingsPage->chosenRoad();
}

void MainWindow::onPageChanged(int index)
{
    if (index == 1) {
        // Back after a refused gather: the record is older than the page, reloading would undo the user's edit.
        if (!m_leaveGatherRefused)
            m_settingsPage->setUploadPeriod(m_project.settings.uploadPeriod);
        m_leaveGatherRefused = false;
        return;
    }
    QWidget* refused = nullptr;
    if (gatherPage(&refused))
        return;
    // A refused text keeps the page, with its entry ready to be corrected.
    m_leaveGatherRefused = true;
    m_pages->setCurrentIndex(1);
    if (refused)
        refused->setFocus(Qt::OtherFocusReason);
}

void MainWindow::refreshLinkStatus()
{
    DeviceControls* device = m_settingsPage->device();
    device->relayButton()->setEnabled(chosenRoad() == Road::Relay);
    const bool open = m_linkStatus && m_linkStatus->serialOpen();
    const bool connected = m_linkStatus && m_linkStatus->relayConnected();
    const QString openCaption = open ? tr("关闭串口") : tr("打开串口");
    const QString relayCaption = connected ? tr("断开") : tr("连接");
    if (m_openPortButton->text() != openCaption)
        m_openPortButton->setText(openCaption);
    if (device->relayButton()->text() != relayCaption)
        device->relayButton()->setText(relayCaption);
}

void MainWindow::showAbout()
{
    Prompt::message(this, AppInfo::versionText());
}

void MainWindow::exitProgram()
{
    close();
}

bool MainWindow::mayLeave(const std::function<void()>& retry)
{
    return !m_downloadGuard || m_downloadGuard->mayLeave(retry);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!mayLeave([this] { close(); }) || !confirmLeavingProject()) {
        event->ignore();
        return;
    }
    storeRememberedChoices();
    QMainWindow::closeEvent(event);
}

bool MainWindow::isProjectModified() const
{
    return m_modified->isModified();
}

bool MainWindow::confirmLeavingProject()
{
    if (!isProjectModified())
        return true;
    switch (Prompt::askToSave(this, tr("工程已修改，是否保存？"))) {
    case Prompt::SaveChoice::Save:
        return saveProject();
    case Prompt::SaveChoice::Discard:
        return true;
    case Prompt::SaveChoice::Cancel:
        break;
    }
    return false;
}

QByteArray MainWindow::savedForm() const
{
    Project shown = m_project;
    shown.systemVariables = m_variablePage->systemVariablesBox()->isChecked();
    QString error;
    if (!m_settingsPage->read(shown.settings, &error))
        return QByteArrayLiteral("refused:") + error.toUtf8() + encodeProjectFile(shown);
    return encodeProjectFile(shown);
}

QString MainWindow::chosenPortName() const
{
    const int row = m_portSelector->currentIndex();
    // A row picked from the list names its port; otherwise what was typed is the port's name
    // (/dev/ttyUSB0, a pseudo-terminal path).
    if (row >= 0 && row < PortSlots && m_portSelector->currentText() == m_portSelector->itemText(row))
        return m_portNames.value(row);
    return m_portSelector->currentText().trimmed();
}

void MainWindow::restoreRememberedChoices()
{
    // Whatever cannot be read back is left as the window starts.
    restoreGeometry(UserSettings::windowGeometry());
    if (UserSettings::transcriptShown()) {
        findChild<QAction*>(QStringLiteral("ActionTranscript"))->setChecked(true);
        m_split->restoreState(UserSettings::splitterState());
    }
    if (UserSettings::configMode() != 0) {
        m_settingsPage->device()->modeBox()->setCurrentIndex(1);
        m_settingsPage->onModeChosen();
    }
    m_settingsPage->device()->configId()->setText(UserSettings::relayId());
    const QString port = UserSettings::portName();
    if (!port.isEmpty())
        m_portSelector->setEditText(port);
}

void MainWindow::storeRememberedChoices() const
{
    UserSettings::setWindowGeometry(saveGeometry());
    UserSettings::setTranscript(!m_transcript->isHidden(), m_split->saveState());
    UserSettings::setConfigMode(chosenRoad() == Road::Serial ? 0 : 1);
    UserSettings::setRelayId(m_settingsPage->device()->configId()->text());
    UserSettings::setPortName(chosenPortName());
}

void MainWindow::exportCloudWorkbook()
{
    ExportAction::exportCloudWorkbook(this, m_project, m_variablePage->systemVariablesBox()->isChecked());
}

void MainWindow::importPointTable()
{
    VariableTable imported;
    if (PointTableActions::importTable(this, m_project.table, &imported))
        m_variablePage->replaceVariables(imported, tr("导入变量表"));
}

void MainWindow::exportPointTable()
{
    PointTableActions::exportTable(this, m_project.table);
}

bool MainWindow::gatherCommSettings()
{
    QWidget* refused = nullptr;
    if (gatherPage(&refused))
        return true;
    if (refused)
        refused->setFocus(Qt::OtherFocusReason);
    return false;
}

bool MainWindow::gatherPage(QWidget** refusedEntry)
{
    QString error;
    if (m_settingsPage->gather(m_project.settings, &error, refusedEntry))
        return true;
    Prompt::error(this, error, tr("参数错误！"));
    return false;
}

void MainWindow::restoreCommSettings()
{
    m_settingsPage->restore(m_project.settings);
}

void MainWindow::setProjectPath(const QString& path)
{
    m_projectPath = path;
    setWindowTitle(QDir::toNativeSeparators(path) + QStringLiteral("[*]"));
}

bool MainWindow::writeProject(const QString& path)
{
    m_project.systemVariables = m_variablePage->systemVariablesBox()->isChecked();
    QString error;
    if (!writeProjectFile(path, m_project, &error)) {
        Prompt::error(this, error, tr("保存文件失败！"));
        return false;
    }
    m_modified->markSaved();
    m_recentFiles->add(path);
    return true;
}

void MainWindow::newProject()
{
    if (!mayLeave([this] { newProject(); }) || !confirmLeavingProject())
        return;
    // New keeps the table and the page: changes not saved stay marked, as they are still nowhere on disk.
    const bool modified = isProjectModified();
    const QString path =
        FileDialogs::saveFileName(this, FileDialogs::Project, tr("新建文件"), projectFilter, projectSuffix);
    if (path.isEmpty())
        return;
    setProjectPath(path);
    m_variablePage->systemVariablesBox()->setChecked(false);
    if (!modified)
        m_modified->markSaved();
}

bool MainWindow::openProject(const QString& path)
{
    QString error;
    // The reader checks the whole file before it changes anything, so a refusal leaves the project as it was.
    if (!readProjectFile(path, m_project, &error)) {
        Prompt::error(this, error, tr("打开文件失败！"));
        return false;
    }
    setProjectPath(path);
    m_variablePage->systemVariablesBox()->setChecked(m_project.systemVariables);
    restoreCommSettings();
    m_variablePage->reloadList();
    // Another project: the steps of the previous one cannot be undone into it.
    m_variablePage->undoStack()->clear();
    m_modified->markSaved();
    m_recentFiles->add(path);
    return true;
}

void MainWindow::chooseAndOpenProject()
{
    if (!mayLeave([this] { chooseAndOpenProject(); }) || !confirmLeavingProject())
        return;
    const QString path = FileDialogs::openFileName(this, FileDialogs::Project, tr("打开文件"), projectFilter);
    if (!path.isEmpty())
        openProject(path);
}

void MainWindow::openRecentFile(const QString& path)
{
    if (mayLeave([this, path] { openRecentFile(path); }) && confirmLeavingProject())
        openProject(path);
}

bool MainWindow::saveProject()
{
    if (!gatherCommSettings())
        return false;
    QString path = m_projectPath;
    if (path.isEmpty()) {
        path = FileDialogs::saveFileName(this, FileDialogs::Project, tr("保存文件为"), projectFilter, projectSuffix);
        if (path.isEmpty())
            return false;
    }
    // The caption names a file only once it holds the project.
    if (!writeProject(path))
        return false;
    setProjectPath(path);
    return true;
}

bool MainWindow::saveProjectAs()
{
    const QString path =
        FileDialogs::saveFileName(this, FileDialogs::Project, tr("另存文件为"), projectFilter, projectSuffix);
    if (path.isEmpty() || !gatherCommSettings())
        return false;
    if (!writeProject(path))
        return false;
    setProjectPath(path);
    return true;
}
