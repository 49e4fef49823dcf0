#pragma once

#include "project/Project.h"
#include "protocol/SettingsPageValues.h"

#include <QMainWindow>
#include <QStringList>

class LinkStatus;
class ModifiedTracker;
class QComboBox;
class RecentFiles;
class QPlainTextEdit;
class QProgressBar;
class QSplitter;
class QPushButton;
class QTabWidget;
class QTimer;
class SettingsPage;
class TranscriptPane;
class VariablePage;

// FormMain: the two pages, the menu, the port selector beside the page tabs, the 100 ms status refresh and
// the file commands. It owns the project (variable table, settings block, "系统参数" flag) and its path.
class TFormMain : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int PortSlots = 30;

    explicit TFormMain(QWidget* parent = nullptr);

    // Opens path as the Open command does after its dialog (also used for a file named at start).
    // A file that cannot be read or is damaged is refused with a message; nothing changes then.
    bool openProject(const QString& path);

    // Copies the settings page into the project's settings. A text too long for its field is refused
    // with a message naming the field, the entry gets the focus, and the settings stay as they were:
    // callers stop on false.
    bool GatherCommSettings();

    // Whether the table, the "系统参数" flag or the settings page differ from what was last opened or saved
    // (the caption then carries "*").
    bool isProjectModified() const;
    // Before the project is left (exit, New, Open): with unsaved changes asks "工程已修改，是否保存？"; true when
    // the command may go on (saved, not to be saved, or nothing to save).
    bool confirmLeavingProject();
    // The name of the serial port the selector stands for: the port behind the chosen row, else the text typed.
    QString chosenPortName() const;
    // Puts the project's settings back into the page.
    void RestoreCommSettings();

    Project& project() { return project_; }
    const QString& projectPath() const { return projectPath_; }
    // Port names behind the rows of the port selector, PortSlots entries.
    QStringList& portNames() { return portNames_; }
    SettingsPage* settingsPage() const { return settingsPage_; }
    VariablePage* variablePage() const { return variablePage_; }
    SettingsPageValues pageValues() const;
    // ComboBox1's index: 0 local, anything else remote.
    int configMode() const;
    // The unit's answers and the download progress, on the settings page.
    QPlainTextEdit* richEdit1() const;
    QProgressBar* progressBar1() const;
    QComboBox* comboBoxDownCom() const { return downCom_; }
    QPushButton* buttonOpen() const { return buttonOpen_; }
    // "通讯记录" under the page tabs.
    TranscriptPane* transcriptPane() const { return m_transcript; }
    // The status the timer shows on the serial and relay buttons; none reads as closed / not connected.
    void setLinkStatus(const LinkStatus* status) { linkStatus_ = status; }

    void PageControl1Change(int index);
    void Timer1Timer();
    void N4Click();
    void NExitClick();
    void NNewClick();
    void NOpenClick();
    void NSaveClick();
    void NSaveasClick();
    // Save and Save As; true when the file was written.
    bool saveProject();
    bool saveProjectAs();
    void NExportClick();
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
    QWidget* buildPortSelector();
    void setProjectPath(const QString& path);
    // GatherCommSettings without the focus; refusedEntry is the entry of a refused text.
    bool gatherPage(QWidget** refusedEntry);
    bool writeProject(const QString& path);

    Project project_;
    QString projectPath_;
    QStringList portNames_;
    QTabWidget* pageControl_;
    VariablePage* variablePage_;
    SettingsPage* settingsPage_;
    QComboBox* downCom_ = nullptr;
    QPushButton* buttonOpen_ = nullptr;
    QTimer* timer1_;
    const LinkStatus* linkStatus_ = nullptr;
    TranscriptPane* m_transcript = nullptr;
    QSplitter* m_split = nullptr;
    ModifiedTracker* m_modified = nullptr;
    RecentFiles* m_recentFiles = nullptr;
    bool leaveGatherRefused_ = false;
};
