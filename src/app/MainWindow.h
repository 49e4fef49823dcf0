#pragma once

#include "link/Road.h"
#include "project/Project.h"

#include <QMainWindow>
#include <QStringList>

#include <functional>

class DownloadGuard;
class LinkStatus;
class ModifiedTracker;
class QComboBox;
class QPlainTextEdit;
class QProgressBar;
class QSplitter;
class RecentFiles;
class QPushButton;
class QTabWidget;
class QTimer;
class SettingsPage;
class TranscriptPane;
class VariablePage;

// The main window (objectName "FormMain"): the two pages, the menu, the port selector beside the page tabs, the 100 ms
// status refresh and the file commands. It owns the project (variable table, settings block, "系统参数" flag) and its
// path.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int PortSlots = 30;

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Opens path as the Open command does after its dialog (also used for a file named at start).
    // A file that cannot be read or is damaged is refused with a message; nothing changes then.
    bool openProject(const QString& path);

    // Copies the settings page into the project's settings. A text too long for its field is refused
    // with a message naming the field, the entry gets the focus, and the settings stay as they were:
    // callers stop on false.
    bool gatherCommSettings();

    // Whether the table, the "系统参数" flag or the settings page differ from what was last opened or saved
    // (the caption then carries "*").
    bool isProjectModified() const;
    // Before the project is left (exit, New, Open): with unsaved changes asks "工程已修改，是否保存？"; true when
    // the command may go on (saved, not to be saved, or nothing to save).
    bool confirmLeavingProject();
    // The name of the serial port the selector stands for: the port behind the chosen row, else the text typed.
    QString chosenPortName() const;
    // Puts the project's settings back into the page.
    void restoreCommSettings();

    Project& project() { return m_project; }
    const QString& projectPath() const { return m_projectPath; }
    // Port names behind the rows of the port selector, PortSlots entries.
    QStringList& portNames() { return m_portNames; }
    SettingsPage* settingsPage() const { return m_settingsPage; }
    VariablePage* variablePage() const { return m_variablePage; }
    // The road the mode box chooses: "本地配参" the serial port, "远程配参" the relay.
    Road chosenRoad() const;
    // The unit's answers and the download progress, on the settings page.
    QPlainTextEdit* deviceAnswers() const;
    QProgressBar* downloadProgress() const;
    QComboBox* portSelector() const { return m_portSelector; }
    QPushButton* openPortButton() const { return m_openPortButton; }
    // "通讯记录" under the page tabs.
    TranscriptPane* transcriptPane() const { return m_transcript; }
    // The status the timer shows on the serial and relay buttons; none reads as closed / not connected.
    void setLinkStatus(const LinkStatus* status) { m_linkStatus = status; }
    // What holds close, 退出, 新建, 打开 and 最近打开的文件 while a download runs; none: nothing does.
    void setDownloadGuard(DownloadGuard* guard) { m_downloadGuard = guard; }

    void onPageChanged(int index);
    void refreshLinkStatus();
    void showAbout();
    void exitProgram();
    void newProject();
    void chooseAndOpenProject();
    // Save and Save As; true when the file was written.
    bool saveProject();
    bool saveProjectAs();
    void exportCloudWorkbook();
    // "导入变量表…" and "导出变量表…" of the menu "文件".
    void importPointTable();
    void exportPointTable();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    void buildEditMenu();
    void buildViewMenu();
    void restoreRememberedChoices();
    void storeRememberedChoices() const;
    // What a save would write now; a page a save would refuse reads as that refusal.
    QByteArray savedForm() const;
    void openRecentFile(const QString& path);
    // False while a download holds the window (the guard calls retry once it may go on).
    bool mayLeave(const std::function<void()>& retry);
    // gatherCommSettings without the focus; refusedEntry is the entry of a refused text.
    bool gatherPage(QWidget** refusedEntry);
    QWidget* buildPortSelector();
    void setProjectPath(const QString& path);
    bool writeProject(const QString& path);

    Project m_project;
    QString m_projectPath;
    QStringList m_portNames;
    QTabWidget* m_pages;
    VariablePage* m_variablePage;
    SettingsPage* m_settingsPage;
    QComboBox* m_portSelector = nullptr;
    QPushButton* m_openPortButton = nullptr;
    QTimer* m_statusTimer;
    const LinkStatus* m_linkStatus = nullptr;
    DownloadGuard* m_downloadGuard = nullptr;
    TranscriptPane* m_transcript = nullptr;
    QSplitter* m_split = nullptr;
    ModifiedTracker* m_modified = nullptr;
    RecentFiles* m_recentFiles = nullptr;
    bool m_leaveGatherRefused = false;
};
