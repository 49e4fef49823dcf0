#pragma once

#include <QByteArray>
#include <QObject>

#include <functional>

class QWidget;

// Whether the project differs from what was last opened or saved: the window compares what a save would write
// now with what it was then, so a change made and taken back (by hand or by undo) leaves nothing to save.
// Keeps the window's modified mark ("*" in the caption) current.
class ModifiedTracker : public QObject
{
    Q_OBJECT
public:
    // content gives what a save would write now (or anything that tells a refusal apart).
    ModifiedTracker(QWidget* window, std::function<QByteArray()> content);

    // Follows every entry, box and check box under root.
    void watch(QWidget* root);
    // What the project holds now counts as saved.
    void markSaved();
    bool isModified() const;

public slots:
    void refresh();

private:
    QWidget* m_window;
    std::function<QByteArray()> m_content;
    QByteArray m_saved;
};
