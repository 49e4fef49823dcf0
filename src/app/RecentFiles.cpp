// SPDX-License-Identifier: MIT
#include "RecentFiles.h"

#include "UserSettings.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

// Keeps a menu in step with the stored list of project paths. Reading goes through paths(), which
// filters the stored list; add() puts a path in front of the filtered list and stores it, and
// fillMenu() writes the filtered list back before rebuilding the menu. Choosing an entry only
// emits openRequested(); opening the file is left to the receiver. The menu is the parent, so this
// object goes when the menu does.
RecentFiles::RecentFiles(QMenu* menu) : QObject(menu), m_menu(menu)
{
    connect(menu, &QMenu::aboutToShow, this, &RecentFiles::fillMenu);
    fillMenu();
}

QStringList RecentFiles::paths() const
{
    QStringList existing;
    for (const QString& path : UserSettings::recentFiles()) {
        if (!path.isEmpty() && QFileInfo(path).isFile() && !existing.contains(path) && existing.size() < MaxEntries)
            existing << path;
    }
    return existing;
}

void RecentFiles::add(const QString& path)
{
    QStringList list = paths();
    // Made absolute so that one file given by a relative and by a full path is a single entry, and
    // so that it still resolves after the working directory changes.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    list.removeAll(absolute);
    list.prepend(absolute);
    UserSettings::setRecentFiles(list.mid(0, MaxEntries));
    fillMenu();
}

void RecentFiles::fillMenu()
{
    const QStringList list = paths();
    // Stored again only when the filter dropped something, so merely showing the menu normally
    // writes nothing.
    if (list != UserSettings::recentFiles())
        UserSettings::setRecentFiles(list);
    m_menu->clear();
    for (int i = 0; i < list.size(); ++i) {
        const QString path = list.at(i);
        // The number goes in first, so a path that itself contains "%1" is left intact. "&" makes
        // the digit the entry's shortcut key.
        QAction* action = m_menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)));
        connect(action, &QAction::triggered, this, [this, path] { emit openRequested(path); });
    }
    // An empty menu is disabled and cannot be opened to refill itself; add() calls fillMenu()
    // directly and so enables it again.
    m_menu->setEnabled(!list.isEmpty());
}
