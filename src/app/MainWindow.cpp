#include "MainWindow.h"

#include "DeviceControls.h"
#include "ExportAction.h"
#include "FileDialogs.h"
#include "LinkStatus.h"
#include "ModifiedTracker.h"
#include "PointTableActions.h"
#include "RecentFiles.h"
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

TFormMain::TFormMain(QWidget* parent)
    : QMainWindow(parent), portNames_(PortSlots), pageControl_(new QTabWidget(this)), timer1_(new QTimer(this))
{
    setObjectName(QStringLiteral("FormMain"));
    // "[*]": the caption carries "*" while the project has unsaved changes.
    setWindowTitle(AppInfo::initialTitle() + QStringLiteral("[*]"));
    buildMenu();

    pageControl_->setObjectName(QStringLiteral("PageControl1"));
    auto* tabSheet1 = new QWidget(pageControl_);
    tabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    variablePage_ = new VariablePage(project_.table, tabSheet1);
    auto* sheetLayout = new QVBoxLayout(tabSheet1);
    sheetLayout->setContentsMargins(0, 0, 0, 0);
    sheetLayout->addWidget(variablePage_);
    settingsPage_ = new SettingsPage(pageControl_);
    pageControl_->addTab(tabSheet1, QStringLiteral("变量管理"));
    pageControl_->addTab(settingsPage_, QStringLiteral("通讯设置及下载"));
    pageControl_->setCornerWidget(buildPortSelector(), Qt::TopRightCorner);
    pageControl_->setCurrentIndex(0);
    // The transcript lies under the page tabs, hidden until its menu item shows it.
    auto* split = m_split = new QSplitter(Qt::Vertical, this);
    split->addWidget(pageControl_);
    m_transcript = new TranscriptPane(split);
    split->addWidget(m_transcript);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    m_transcript->hide();
    setCentralWidget(split);
    buildEditMenu();
    buildViewMenu();
    connect(pageControl_, &QTabWidget::currentChanged, this, &TFormMain::PageControl1Change);

    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(100);
    connect(timer1_, &QTimer::timeout, this, &TFormMain::Timer1Timer);
    timer1_->start();
    Timer1Timer();

    // The client area (below the menu bar) is 859 x 638, centred on the screen.
    resize(859, 638 + menuBar()->sizeHint().height());
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());

    restoreRememberedChoices();
    m_modified = new ModifiedTracker(this, [this] { return savedForm(); });
    m_modified->watch(settingsPage_->serialLine());
    m_modified->watch(settingsPage_->cloud());
    connect(variablePage_->checkBoxSys(), &QCheckBox::toggled, m_modified, &ModifiedTracker::refresh);
    connect(variablePage_, &VariablePage::variablesChanged, m_modified, &ModifiedTracker::refresh);
    m_modified->markSaved();
}

void TFormMain::buildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    auto add = [this](auto* where, const char* name, const char* caption, void (TFormMain::*handler)()) {
        QAction* action = where->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
    };
    QMenu* file = bar->addMenu(QStringLiteral("文件"));
    file->setObjectName(QStringLiteral("N1"));
    add(file, "NNew", "新建", &TFormMain::NNewClick);
    add(file, "NOpen", "打开", &TFormMain::NOpenClick);
    QMenu* recent = file->addMenu(QStringLiteral("最近打开的文件"));
    recent->setObjectName(QStringLiteral("MenuRecentFiles"));
    m_recentFiles = new RecentFiles(recent);
    connect(m_recentFiles, &RecentFiles::openRequested, this, &TFormMain::openRecentFile);
    add(file, "NSave", "保存", &TFormMain::NSaveClick);
    add(file, "NSaveas", "另存为", &TFormMain::NSaveasClick);
    add(file, "NExport", "导出云文件", &TFormMain::NExportClick);
    add(file, "actionImportPointTable", "导入变量表…", &TFormMain::importPointTable);
    add(file, "actionExportPointTable", "导出变量表…", &TFormMain::exportPointTable);
    add(file, "NExit", "退出", &TFormMain::NExitClick);
    add(bar, "N2", "新建", &TFormMain::NNewClick);
    add(bar, "N3", "保存", &TFormMain::NSaveClick);
    add(bar, "excel2", "导出云平台变量文件(excel)", &TFormMain::NExportClick);
    add(bar, "N4", "关于", &TFormMain::N4Click);
}

void TFormMain::buildEditMenu()
{
    auto* edit = new QMenu(QStringLiteral("编辑"), menuBar());
    edit->setObjectName(QStringLiteral("MenuEdit"));
    menuBar()->insertMenu(menuBar()->findChild<QAction*>(QStringLiteral("N2")), edit);
    QUndoStack* steps = variablePage_->undoStack();
    QAction* undo = edit->addAction(QStringLiteral("撤销"));
    undo->setObjectName(QStringLiteral("ActionUndo"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    undo->setEnabled(false);
    connect(steps, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(steps, &QUndoStack::undoTextChanged, undo,
            [undo](const QString& step) { undo->setStatusTip(QStringLiteral("撤销：") + step); });
    connect(undo, &QAction::triggered, steps, &QUndoStack::undo);
    QAction* redo = edit->addAction(QStringLiteral("重做"));
    redo->setObjectName(QStringLiteral("ActionRedo"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    redo->setEnabled(false);
    connect(steps, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    connect(steps, &QUndoStack::redoTextChanged, redo,
            [redo](const QString& step) { redo->setStatusTip(QStringLiteral("重做：") + step); });
    connect(redo, &QAction::triggered, steps, &QUndoStack::redo);
}

void TFormMain::buildViewMenu()
{
    auto* view = new QMenu(QStringLiteral("查看"), menuBar());
    view->setObjectName(QStringLiteral("MenuView"));
    menuBar()->insertMenu(menuBar()->findChild<QAction*>(QStringLiteral("N4")), view);
    QAction* transcript = view->addAction(QStringLiteral("通讯记录"));
    transcript->setObjectName(QStringLiteral("ActionTranscript"));
    transcript->setCheckable(true);
    connect(transcript, &QAction::toggled, m_transcript, &QWidget::setVisible);
}

QWidget* TFormMain::buildPortSelector()
{
    auto* corner = new QWidget(pageControl_);
    auto* layout = new QHBoxLayout(corner);
    layout->setContentsMargins(0, 0, 2, 2);
    downCom_ = new QComboBox(corner);
    downCom_->setObjectName(QStringLiteral("ComboBoxDownCom"));
    downCom_->setEditable(true);
    downCom_->setCurrentIndex(-1);
    downCom_->setMinimumWidth(160);
    buttonOpen_ = new QPushButton(QStringLiteral("打开串口"), corner);
    buttonOpen_->setObjectName(QStringLiteral("ButtonOpen"));
    buttonOpen_->setAutoDefault(false);
    layout->addWidget(downCom_);
    layout->addWidget(buttonOpen_);
    return corner;
}

SettingsPageValues TFormMain::pageValues() const
{
    return settingsPage_->pageValues();
}

QPlainTextEdit* TFormMain::richEdit1() const
{
    return settingsPage_->richEdit1();
}

QProgressBar* TFormMain::progressBar1() const
{
    return settingsPage_->progressBar1();
}

int TFormMain::configMode() const
{
    return settingsPage_->configMode();
}

void TFormMain::PageControl1Change(int index)
{
    if (index == 1) {
        // Back after a refused gather: the record is older than the page, reloading would undo the user's edit.
        if (!leaveGatherRefused_)
            settingsPage_->setUploadPeriod(project_.settings.uploadPeriod);
        leaveGatherRefused_ = false;
        return;
    }
    QWidget* refused = nullptr;
    if (gatherPage(&refused))
        return;
    // A refused text keeps the page, with its entry ready to be corrected.
    leaveGatherRefused_ = true;
    pageControl_->setCurrentIndex(1);
    if (refused)
        refused->setFocus(Qt::OtherFocusReason);
}

void TFormMain::Timer1Timer()
{
    DeviceControls* device = settingsPage_->device();
    device->relayButton()->setEnabled(configMode() != 0);
    const bool open = linkStatus_ && linkStatus_->serialOpen();
    const bool connected = linkStatus_ && linkStatus_->relayConnected();
    const QString openCaption = open ? QStringLiteral("关闭串口") : QStringLiteral("打开串口");
    const QString relayCaption = connected ? QStringLiteral("断开") : QStringLiteral("连接");
    if (buttonOpen_->text() != openCaption)
        buttonOpen_->setText(openCaption);
    if (device->relayButton()->text() != relayCaption)
        device->relayButton()->setText(relayCaption);
}

void TFormMain::N4Click()
{
    Prompt::message(this, AppInfo::versionText());
}

void TFormMain::NExitClick()
{
    close();
}

void TFormMain::closeEvent(QCloseEvent* event)
{
    if (!confirmLeavingProject()) {
        event->ignore();
        return;
    }
    storeRememberedChoices();
    QMainWindow::closeEvent(event);
}

bool TFormMain::isProjectModified() const
{
    return m_modified->isModified();
}

bool TFormMain::confirmLeavingProject()
{
    if (!isProjectModified())
        return true;
    switch (Prompt::askToSave(this, QStringLiteral("工程已修改，是否保存？"))) {
    case Prompt::SaveChoice::Save:
        return saveProject();
    case Prompt::SaveChoice::Discard:
        return true;
    case Prompt::SaveChoice::Cancel:
        break;
    }
    return false;
}

QByteArray TFormMain::savedForm() const
{
    Project shown = project_;
    shown.systemVariables = variablePage_->checkBoxSys()->isChecked();
    QString error;
    if (!settingsPage_->read(shown.settings, &error))
        return QByteArrayLiteral("refused:") + error.toUtf8() + EncodeProjectFile(shown);
    return EncodeProjectFile(shown);
}

QString TFormMain::chosenPortName() const
{
    const int row = downCom_->currentIndex();
    // A row picked from the list names its port; otherwise what was typed is the port's name
    // (/dev/ttyUSB0, a pseudo-terminal path).
    if (row >= 0 && row < PortSlots && downCom_->currentText() == downCom_->itemText(row))
        return portNames_.value(row);
    return downCom_->currentText().trimmed();
}

void TFormMain::restoreRememberedChoices()
{
    // Whatever cannot be read back is left as the window starts.
    restoreGeometry(UserSettings::windowGeometry());
    if (UserSettings::transcriptShown()) {
        findChild<QAction*>(QStringLiteral("ActionTranscript"))->setChecked(true);
        m_split->restoreState(UserSettings::splitterState());
    }
    if (UserSettings::configMode() != 0) {
        settingsPage_->device()->modeBox()->setCurrentIndex(1);
        settingsPage_->ComboBox1Change();
    }
    settingsPage_->device()->configId()->setText(UserSettings::relayId());
    const QString port = UserSettings::portName();
    if (!port.isEmpty())
        downCom_->setEditText(port);
}

void TFormMain::storeRememberedChoices() const
{
    UserSettings::setWindowGeometry(saveGeometry());
    UserSettings::setTranscript(!m_transcript->isHidden(), m_split->saveState());
    UserSettings::setConfigMode(configMode());
    UserSettings::setRelayId(settingsPage_->device()->configId()->text());
    UserSettings::setPortName(chosenPortName());
}

void TFormMain::NExportClick()
{
    ExportAction::NExportClick(this, project_, variablePage_->checkBoxSys()->isChecked());
}

void TFormMain::importPointTable()
{
    VariableTable imported;
    if (PointTableActions::importTable(this, project_.table, &imported))
        variablePage_->replaceVariables(imported, QStringLiteral("导入变量表"));
}

void TFormMain::exportPointTable()
{
    PointTableActions::exportTable(this, project_.table);
}

bool TFormMain::GatherCommSettings()
{
    QWidget* refused = nullptr;
    if (gatherPage(&refused))
        return true;
    if (refused)
        refused->setFocus(Qt::OtherFocusReason);
    return false;
}

bool TFormMain::gatherPage(QWidget** refusedEntry)
{
    QString error;
    if (settingsPage_->gather(project_.settings, &error, refusedEntry))
        return true;
    Prompt::error(this, error, QStringLiteral("参数错误！"));
    return false;
}

void TFormMain::RestoreCommSettings()
{
    settingsPage_->restore(project_.settings);
}

void TFormMain::setProjectPath(const QString& path)
{
    projectPath_ = path;
    setWindowTitle(QDir::toNativeSeparators(path) + QStringLiteral("[*]"));
}

bool TFormMain::writeProject(const QString& path)
{
    project_.systemVariables = variablePage_->checkBoxSys()->isChecked();
    QString error;
    if (!WriteProjectFile(path, project_, &error)) {
        Prompt::error(this, error, QStringLiteral("保存文件失败！"));
        return false;
    }
    m_modified->markSaved();
    m_recentFiles->add(path);
    return true;
}

void TFormMain::NNewClick()
{
    if (!confirmLeavingProject())
        return;
    // New keeps the table and the page: changes not saved stay marked, as they are still nowhere on disk.
    const bool modified = isProjectModified();
    const QString path = FileDialogs::saveFileName(this, FileDialogs::ProjectSave, QStringLiteral("新建文件"),
                                                   projectFilter, projectSuffix);
    if (path.isEmpty())
        return;
    setProjectPath(path);
    variablePage_->checkBoxSys()->setChecked(false);
    if (!modified)
        m_modified->markSaved();
}

bool TFormMain::openProject(const QString& path)
{
    QString error;
    // The reader checks the whole file before it changes anything, so a refusal leaves the project as it was.
    if (!ReadProjectFile(path, project_, &error)) {
        Prompt::error(this, error, QStringLiteral("打开文件失败！"));
        return false;
    }
    setProjectPath(path);
    variablePage_->checkBoxSys()->setChecked(project_.systemVariables);
    RestoreCommSettings();
    variablePage_->reloadList();
    // Another project: the steps of the previous one cannot be undone into it.
    variablePage_->undoStack()->clear();
    m_modified->markSaved();
    m_recentFiles->add(path);
    return true;
}

void TFormMain::NOpenClick()
{
    if (!confirmLeavingProject())
        return;
    const QString path =
        FileDialogs::openFileName(this, FileDialogs::ProjectOpen, QStringLiteral("打开文件"), projectFilter);
    if (!path.isEmpty())
        openProject(path);
}

void TFormMain::openRecentFile(const QString& path)
{
    if (confirmLeavingProject())
        openProject(path);
}

void TFormMain::NSaveClick()
{
    saveProject();
}

bool TFormMain::saveProject()
{
    if (!GatherCommSettings())
        return false;
    QString path = projectPath_;
    if (path.isEmpty()) {
        path = FileDialogs::saveFileName(this, FileDialogs::ProjectSave, QStringLiteral("保存文件为"), projectFilter,
                                         projectSuffix);
        if (path.isEmpty())
            return false;
    }
    // The caption names a file only once it holds the project.
    if (!writeProject(path))
        return false;
    setProjectPath(path);
    return true;
}

void TFormMain::NSaveasClick()
{
    saveProjectAs();
}

bool TFormMain::saveProjectAs()
{
    const QString path = FileDialogs::saveFileName(this, FileDialogs::ProjectSave, QStringLiteral("另存文件为"),
                                                   projectFilter, projectSuffix);
    if (path.isEmpty() || !GatherCommSettings())
        return false;
    if (!writeProject(path))
        return false;
    setProjectPath(path);
    return true;
}
