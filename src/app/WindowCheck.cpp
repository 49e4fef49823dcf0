// SPDX-License-Identifier: MIT
#include "WindowCheck.h"

#include "FirstPaint.h"
#include "MainWindow.h"
#include "document/ProjectDocument.h"
#include "ui/common/Prompt.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

namespace {

// Drives the real window through opening, saving and picturing a project, and turns the outcome
// into the process's exit code. attach() reads the target folder from the environment and puts off
// run() until the first paint. run() then takes the steps in order on that one window and keeps
// each result apart, so that the line on stderr tells which of them failed.
bool saveAs(MainWindow& window, const QString& path)
{
    Prompt::setTestMode(true);
    // Queued before the action is triggered: trigger() runs directly connected slots before it
    // returns, so the answer has to be waiting.
    Prompt::queueFileName(path);
    auto* action = window.findChild<QAction*>(QStringLiteral("NSaveas"));
    if (!action)
        return false;
    action->trigger();
    Prompt::setTestMode(false);
    return window.document()->path() == path && !window.document()->isModified();
}

bool picture(MainWindow& window, const QString& path)
{
    // Painted now, with the project opened, rather than at the event loop's next turn.
    window.repaint();
    QScreen* screen = window.screen();
    const QPixmap shown = screen ? screen->grabWindow(window.winId()) : QPixmap();
    return !shown.isNull() && shown.save(path);
}

void run(MainWindow& window, const QString& folder, const QString& projectPath)
{
    const QDir dir(folder);
    const bool opened = window.openProject(projectPath);
    const QString saved = dir.filePath(QStringLiteral("saved.") + QFileInfo(projectPath).suffix());
    // A project that did not open is not saved, but the window is still pictured, so a failed run
    // can leave an image to look at.
    const bool wasSaved = opened && saveAs(window, saved);
    const bool pictured = picture(window, dir.filePath(QStringLiteral("window.png")));
    std::fprintf(stderr, "window check: opened=%d saved=%d pictured=%d\n", opened, wasSaved, pictured);
    std::fflush(stderr);
    QCoreApplication::exit(opened && wasSaved && pictured ? 0 : 1);
}

} // namespace

bool WindowCheck::requested()
{
    return !qEnvironmentVariableIsEmpty("DTUCONF_WINDOW_CHECK");
}

void WindowCheck::attach(MainWindow& window, const QString& projectPath)
{
    const QString folder = qEnvironmentVariable("DTUCONF_WINDOW_CHECK");
    // folder and projectPath are captured by value because attach() returns before run() is
    // called; window is held by reference and must still exist then.
    afterFirstPaint(window, [&window, folder, projectPath] { run(window, folder, projectPath); });
}
