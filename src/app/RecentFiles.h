// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QStringList>

class QMenu;

// "最近打开的文件": the project files last opened or saved, newest first, at most MaxEntries, remembered between
// runs. A file that no longer exists is dropped whenever the list is read.
class RecentFiles : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxEntries = 8;

    // Fills menu each time it is about to show.
    explicit RecentFiles(QMenu* menu);

    // Puts path first (once).
    void add(const QString& path);
    // The entries whose files exist, newest first.
    QStringList paths() const;

signals:
    void openRequested(const QString& path);

private:
    void fillMenu();

    QMenu* m_menu;
};
