#include "MainWindow.h"

#include "DeviceControls.h"
#include "ExportAction.h"
#include "LinkStatus.h"
#include "PointTableActions.h"
#include "SettingsPage.h"
#include "TranscriptPane.h"
#include "editing/VariablePage.h"
#include "project/ProjectFile.h"
#include "ui/common/AppInfo.h"
#include "ui/common/Prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>

namespace {

const QString projectFilter = QStringLiteral("Project File|*.cloudv22");
const QString projectSuffix = QStringLiteral("cloudv22");

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), m_portNames(PortSlots), m_pages(new QTabWidget(this)), m_statusTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(AppInfo::initialTitle());
    buildMenu();

    m_pages->setObjectName(QStringLiteral("PageControl1"));
    auto* variableSheet = new QWidget(m_pages);
    variableSheet->setObjectName(QStringLiteral("TabSheet1"));
    m_variablePage = new VariablePage(m_project.table, variableSheet);
    auto* sheetLayout = new QVBoxLayout(variableSheet);
    sheetLayout->setContentsMargins(0, 0, 0, 0);
    sheetLayout->addWidget(m_variablePage);
    m_settingsPage = new SettingsPage(m_pages);
    m_pages->addTab(variableSheet, QStringLiteral("变量管理"));
    m_pages->addTab(m_settingsPage, QStringLiteral("通讯设置及下载"));
    m_pages->setCornerWidget(buildPortSelector(), Qt::TopRightCorner);
    m_pages->setCurrentIndex(0);
    // The transcript lies under the page tabs, hidden until its menu item shows it.
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(m_pages);
    m_transcript = new TranscriptPane(split);
    split->addWidget(m_transcript);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    m_transcript->hide();
    setCentralWidget(split);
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
}

void MainWindow::buildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    auto add = [this](auto* where, const char* name, const char* caption, void (MainWindow::*handler)()) {
        QAction* action = where->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
    };
    QMenu* file = bar->addMenu(QStringLiteral("文件"));
    file->setObjectName(QStringLiteral("N1"));
    add(file, "NNew", "新建", &MainWindow::newProject);
    add(file, "NOpen", "打开", &MainWindow::chooseAndOpenProject);
    add(file, "NSave", "保存", &MainWindow::saveProject);
    add(file, "NSaveas", "另存为", &MainWindow::saveProjectAs);
    add(file, "NExport", "导出云文件", &MainWindow::exportCloudWorkbook);
    add(file, "actionImportPointTable", "导入变量表…", &MainWindow::importPointTable);
    add(file, "actionExportPointTable", "导出变量表…", &MainWindow::exportPointTable);
    add(file, "NExit", "退出", &MainWindow::exitProgram);
    add(bar, "N2", "新建", &MainWindow::newProject);
    add(bar, "N3", "保存", &MainWindow::saveProject);
    add(bar, "excel2", "导出云平台变量文件(excel)", &MainWindow::exportCloudWorkbook);
    add(bar, "N4", "关于", &MainWindow::showAbout);
}

void MainWindow::buildViewMenu()
{
    auto* view = new QMenu(QStringLiteral("查看"), menuBar());
    view->setObjectName(QStringLiteral("MenuView"));
    menuBar()->insertMenu(menuBar()->findChild<QAction*>(QStringLiteral("N4")), view);
    QAction* transcript = view->addAction(QStringLiteral("通讯记录"));
    transcript->setObjectName(QStringLiteral("ActionTranscript"));
    transcript->setCheckable(true);
    connect(transcript, &QAction::toggled, m_transcript, &QWidget::setVisible);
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
    m_openPortButton = new QPushButton(QStringLiteral("打开串口"), corner);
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
        // After a refused gather the record is older than the page: reloading would undo the user's edit.
        if (!m_leaveGatherRefused)
            m_settingsPage->setUploadPeriod(m_project.settings.uploadPeriod);
        m_leaveGatherRefused = false;
        return;
    }
    m_leaveGatherRefused = !gatherCommSettings();
}

void MainWindow::refreshLinkStatus()
{
    DeviceControls* device = m_settingsPage->device();
    device->relayButton()->setEnabled(chosenRoad() == Road::Relay);
    const bool open = m_linkStatus && m_linkStatus->serialOpen();
    const bool connected = m_linkStatus && m_linkStatus->relayConnected();
    const QString openCaption = open ? QStringLiteral("关闭串口") : QStringLiteral("打开串口");
    const QString relayCaption = connected ? QStringLiteral("断开") : QStringLiteral("连接");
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

void MainWindow::exportCloudWorkbook()
{
    ExportAction::exportCloudWorkbook(this, m_project, m_variablePage->systemVariablesBox()->isChecked());
}

void MainWindow::importPointTable()
{
    if (PointTableActions::importTable(this, m_project.table))
        m_variablePage->reloadList();
}

void MainWindow::exportPointTable()
{
    PointTableActions::exportTable(this, m_project.table);
}

bool MainWindow::gatherCommSettings()
{
    QString error;
    if (m_settingsPage->gather(m_project.settings, &error))
        return true;
    Prompt::error(this, error, QStringLiteral("参数错误！"));
    return false;
}

void MainWindow::restoreCommSettings()
{
    m_settingsPage->restore(m_project.settings);
}

void MainWindow::setProjectPath(const QString& path)
{
    m_projectPath = path;
    setWindowTitle(QDir::toNativeSeparators(path));
}

bool MainWindow::writeProject(const QString& path)
{
    m_project.systemVariables = m_variablePage->systemVariablesBox()->isChecked();
    QString error;
    if (!writeProjectFile(path, m_project, &error)) {
        Prompt::error(this, error, QStringLiteral("保存文件失败！"));
        return false;
    }
    return true;
}

void MainWindow::newProject()
{
    const QString path = Prompt::saveFileName(this, QStringLiteral("新建文件"), projectFilter, projectSuffix);
    if (path.isEmpty())
        return;
    setProjectPath(path);
    m_variablePage->systemVariablesBox()->setChecked(false);
}

bool MainWindow::openProject(const QString& path)
{
    QString error;
    // The reader checks the whole file before it changes anything, so a refusal leaves the project as it was.
    if (!readProjectFile(path, m_project, &error)) {
        Prompt::error(this, error, QStringLiteral("打开文件失败！"));
        return false;
    }
    setProjectPath(path);
    m_variablePage->systemVariablesBox()->setChecked(m_project.systemVariables);
    restoreCommSettings();
    m_variablePage->reloadList();
    return true;
}

void MainWindow::chooseAndOpenProject()
{
    const QString path = Prompt::openFileName(this, QStringLiteral("打开文件"), projectFilter);
    if (!path.isEmpty())
        openProject(path);
}

void MainWindow::saveProject()
{
    if (!gatherCommSettings())
        return;
    QString path = m_projectPath;
    if (path.isEmpty()) {
        path = Prompt::saveFileName(this, QStringLiteral("保存文件为"), projectFilter, projectSuffix);
        if (path.isEmpty())
            return;
    }
    // The caption names a file only once it holds the project.
    if (writeProject(path))
        setProjectPath(path);
}

void MainWindow::saveProjectAs()
{
    const QString path = Prompt::saveFileName(this, QStringLiteral("另存文件为"), projectFilter, projectSuffix);
    if (path.isEmpty() || !gatherCommSettings())
        return;
    if (writeProject(path))
        setProjectPath(path);
}
