// SPDX-License-Identifier: MIT
#pragma once

#include "FieldTools.h"
#include "RelayServerChoice.h"

#include "link/ConnectionKind.h"

#include <QMainWindow>

class DeviceActions;
class DeviceLink;
class DeviceSession;
class DownloadGuard;
class FileCommands;
class PlcActions;
class ProjectDocument;
struct Project;
class QAction;
class QComboBox;
class QMenu;
class QPushButton;
class QTabWidget;
class SettingsPage;
class TranscriptPane;
class TranscriptSplit;
class VariablePage;

// The main window (objectName "FormMain"): the two pages above the transcript, the menu and the port selector
// beside the page tabs. It holds the project document (variable table, settings block, "系统参数" flag, path and
// history); the pages show the document and change it through its steps, and the file commands (FileCommands)
// open and save it. It also holds the device session with the parts that drive it (the link, the actions, the
// download guard, the watch, the report and the PLC actions), each given the widgets it drives: the constructor
// assembles the whole window.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // relay: the server the window starts with and who chose it (the command line and the environment fix it).
    explicit MainWindow(const RelayServerChoice& relay = RelayServerChoice(), QWidget* parent = nullptr);
    ~MainWindow() override;

    // Opens path as the Open command does after its dialog (also used for a file named at start).
    // A file that cannot be read or is damaged is refused with a message; nothing changes then.
    bool openProject(const QString& path);

    // Whether the project differs from what was last opened or saved, or the settings page holds a refused
    // text (the caption then carries "*").
    bool isProjectModified() const;
    // Before the project is left (exit, New, Open): with unsaved changes asks "工程已修改，是否保存？"; true when
    // the command may go on (saved, not to be saved, or nothing to save).
    bool confirmLeavingProject();
    // Before the settings are read for a save or a download: the entry being typed in committed; a refused text
    // is shown with a message naming its field and the entry gets the focus: callers stop on false.
    bool settingsReady();

    ProjectDocument* document() const { return m_document; }
    const Project& project() const;
    const QString& projectPath() const;
    SettingsPage* settingsPage() const { return m_settingsPage; }
    // The tabs of the two pages ("PageControl1").
    QTabWidget* pages() const { return m_pages; }
    VariablePage* variablePage() const { return m_variablePage; }
    // The connection the mode box chooses: "本地配参" the serial port, "远程配参" the relay.
    ConnectionKind chosenConnection() const;
    QComboBox* portSelector() const { return m_portSelector; }
    // The serial port the selector shows, as if typed (remembered, or given on the command line).
    void showPortName(const QString& name);
    QPushButton* openPortButton() const { return m_openPortButton; }
    // "通讯记录" under the page tabs, and its item in the menu "查看".
    TranscriptPane* transcriptPane() const { return m_transcript; }
    void setTranscriptShown(bool shown);
    DeviceSession* session() const { return m_session; }
    DeviceLink* deviceLink() const { return m_deviceLink; }
    DeviceActions* deviceActions() const { return m_deviceActions; }
    // 读取, 连续读取, 检测串口参数… and 写入PLC… of the variable page.
    PlcActions* plcActions() const { return m_plcActions; }
    const FieldTools& fieldTools() const { return m_fieldTools; }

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
    // "修改串口参数…": after a question saying what follows, the four serial-line boxes become editable until
    // a project is opened or New names another file (the choice is not remembered).
    void unlockSerialLine();
    // The question before the project's serial line changes (unlocking its boxes, or applying a detected line),
    // after lead; true on "是".
    bool askSerialLineChange(const QString& lead);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildPages();
    // The session's link, actions, download guard and field tools, on the pages' widgets.
    void buildDevice(const RelayServerChoice& relay);
    void buildMenu();
    void buildEditMenu();
    void buildViewMenu();
    void restoreRememberedChoices();
    void storeRememberedChoices() const;
    QWidget* buildPortSelector();
    void showPath(const QString& path);
    void showModified();
    void lockSerialLine();

    ProjectDocument* m_document;
    DeviceSession* m_session;
    QTabWidget* m_pages;
    VariablePage* m_variablePage = nullptr;
    SettingsPage* m_settingsPage = nullptr;
    QComboBox* m_portSelector = nullptr;
    QPushButton* m_openPortButton = nullptr;
    DownloadGuard* m_downloadGuard = nullptr; // makes close, 退出, 新建, 打开 and 最近打开的文件 wait for a download
    TranscriptPane* m_transcript = nullptr;
    TranscriptSplit* m_split = nullptr;
    bool m_commandsWatched = false;
    FileCommands* m_files = nullptr;
    QAction* m_unlockSerialLine = nullptr;
    // The menu bar's own items that the 编辑 and 查看 menus go before.
    QAction* m_barNew = nullptr;
    QAction* m_barHelp = nullptr;
    QAction* m_showTranscript = nullptr;
    DeviceLink* m_deviceLink = nullptr;
    DeviceActions* m_deviceActions = nullptr;
    PlcActions* m_plcActions = nullptr;
    FieldTools m_fieldTools;
};
