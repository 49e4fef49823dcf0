// SPDX-License-Identifier: MIT
#include "FileCommands.h"

#include "DownloadGuard.h"
#include "FileDialogs.h"
#include "RecentFiles.h"
#include "SettingsPage.h"
#include "document/ProjectDocument.h"
#include "ui/common/Prompt.h"

#include "project/ProjectLoader.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

const QString projectSuffix = QStringLiteral("cloudv22");

// The commands' texts keep the window's context in the catalogue (QCoreApplication::translate("MainWindow", …)),
// as the window made them first.

} // namespace

FileCommands::FileCommands(QWidget* window, ProjectDocument* document, const SettingsPage* page, DownloadGuard* guard,
                           std::function<bool()> settingsReady, QMenu* recentMenu)
    : QObject(window), m_window(window), m_document(document), m_page(page), m_guard(guard),
      m_settingsReady(std::move(settingsReady)), m_recentFiles(new RecentFiles(recentMenu))
{
    connect(m_recentFiles, &RecentFiles::openRequested, this, &FileCommands::openRecent);
}

bool FileCommands::projectModified() const
{
    return m_document->isModified() || m_page->hasRefusal();
}

bool FileCommands::confirmLeaving()
{
    if (!projectModified())
        return true;
    switch (Prompt::askToSave(m_window, QCoreApplication::translate("MainWindow", "工程已修改，是否保存？"))) {
    case Prompt::SaveChoice::Save:
        return save();
    case Prompt::SaveChoice::Discard:
        return true;
    case Prompt::SaveChoice::Cancel:
        break;
    }
    return false;
}

void FileCommands::newProject()
{
    if (!m_guard->mayLeave([this] { newProject(); }) || !confirmLeaving())
        return;
    // New keeps the table and the page: changes not saved stay marked, as they are still nowhere on disk.
    const bool modified = projectModified();
    const QString path =
        FileDialogs::saveFileName(m_window, FileDialogs::Project, QCoreApplication::translate("MainWindow", "新建文件"),
                                  FileDialogs::projectFilter(), projectSuffix, true,
                                  FileDialogs::suggestedName(QString(), QString(), projectSuffix));
    if (path.isEmpty())
        return;
    m_document->setPath(path);
    m_document->resetSystemVariables();
    if (!modified)
        m_document->markSaved();
    emit projectReplaced();
}

bool FileCommands::open(const QString& path)
{
    QString error;
    // The file is checked whole before anything changes, so a refusal leaves the project as it was.
    if (!m_document->open(path, &error)) {
        Prompt::error(m_window, error, QCoreApplication::translate("MainWindow", "打开文件失败！"));
        return false;
    }
    m_recentFiles->add(path);
    // A project opened keeps its serial line: the line's boxes stay locked until unlocked again.
    emit projectReplaced();
    return true;
}

void FileCommands::chooseAndOpen()
{
    if (!m_guard->mayLeave([this] { chooseAndOpen(); }) || !confirmLeaving())
        return;
    const QString path =
        FileDialogs::openFileName(m_window, FileDialogs::Project, QCoreApplication::translate("MainWindow", "打开文件"),
                                  FileDialogs::projectOpenFilter());
    if (!path.isEmpty())
        open(path);
}

void FileCommands::openRecent(const QString& path)
{
    if (m_guard->mayLeave([this, path] { openRecent(path); }) && confirmLeaving())
        open(path);
}

bool FileCommands::save()
{
    if (!m_settingsReady())
        return false;
    QString path = m_document->path();
    if (path.isEmpty()) {
        path = FileDialogs::saveFileName(m_window, FileDialogs::Project,
                                         QCoreApplication::translate("MainWindow", "保存文件为"),
                                         FileDialogs::projectSaveFilter(), projectSuffix, true, suggestedName());
        if (path.isEmpty())
            return false;
    }
    // The caption names a file only once it holds the project.
    return write(path);
}

bool FileCommands::saveAs()
{
    // The dialog offers the form the project has: a JSON project stays JSON unless another form is chosen.
    const bool json = projectFormatOf(m_document->path()) == ProjectFormat::Json;
    const QString path = FileDialogs::saveFileName(
        m_window, FileDialogs::Project, QCoreApplication::translate("MainWindow", "另存文件为"),
        FileDialogs::projectSaveFilter(), json ? QStringLiteral("json") : projectSuffix, true, suggestedName());
    if (path.isEmpty() || !m_settingsReady())
        return false;
    return write(path);
}

bool FileCommands::write(const QString& path)
{
    QString error;
    if (!m_document->save(path, &error)) {
        Prompt::error(m_window, error, QCoreApplication::translate("MainWindow", "保存文件失败！"));
        return false;
    }
    m_recentFiles->add(path);
    return true;
}

QString FileCommands::suggestedName() const
{
    const QString path = m_document->path();
    return path.isEmpty() ? FileDialogs::suggestedName(QString(), QString(), projectSuffix)
                          : QFileInfo(path).fileName();
}
