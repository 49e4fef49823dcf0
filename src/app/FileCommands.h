// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class DownloadGuard;
class ProjectDocument;
class QMenu;
class QWidget;
class RecentFiles;
class SettingsPage;

// The project's file commands: 新建, 打开 and 最近打开的文件, 保存 and 另存为, and the question before a project
// with unsaved changes is left. While a download runs, the commands that leave the project first ask the download
// guard. A file that cannot be read or written is refused with a message, and nothing changes.
class FileCommands : public QObject
{
    Q_OBJECT
public:
    // window: the parent of every box and dialog. settingsReady: before a save, whether the page's settings may be
    // read (it shows its own refusal). recentMenu: the menu "最近打开的文件", filled from here.
    FileCommands(QWidget* window, ProjectDocument* document, const SettingsPage* page, DownloadGuard* guard,
                 std::function<bool()> settingsReady, QMenu* recentMenu);

    // The project differs from what was last opened or saved, or the settings page holds a refused text.
    bool projectModified() const;
    // With unsaved changes asks "工程已修改，是否保存？"; true when the command may go on.
    bool confirmLeaving();

    void newProject();
    // Opens path as 打开 does after its dialog.
    bool open(const QString& path);
    void chooseAndOpen();
    // 保存 and 另存为; true when the file was written.
    bool save();
    bool saveAs();

signals:
    // A project was opened, or New named another file: the project's serial line is locked again.
    void projectReplaced();

private:
    void openRecent(const QString& path);
    bool write(const QString& path);
    // What 保存 and 另存为 suggest: the project's file name, or a new project's name.
    QString suggestedName() const;

    QWidget* m_window;
    ProjectDocument* m_document;
    const SettingsPage* m_page;
    DownloadGuard* m_guard;
    std::function<bool()> m_settingsReady;
    RecentFiles* m_recentFiles;
};
