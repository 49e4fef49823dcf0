/*
 * Compares the bytes the content callback gives now with the copy taken by markSaved, and shows
 * the result as the window's modified mark. watch ties the controls' change signals to refresh,
 * which repeats that comparison on each signal.
 */
#include "ModifiedTracker.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QWidget>

ModifiedTracker::ModifiedTracker(QWidget* window, std::function<QByteArray()> content)
    : QObject(window), m_window(window), m_content(std::move(content))
{
}

void ModifiedTracker::watch(QWidget* root)
{
    // findChildren sees only the controls that exist now, so watch must run after the pages are
    // built; a control added later is not followed.
    for (QLineEdit* edit : root->findChildren<QLineEdit*>()) {
        // A spin box's own entry is followed through the spin box.
        if (!qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
            connect(edit, &QLineEdit::textChanged, this, &ModifiedTracker::refresh);
    }
    for (QComboBox* box : root->findChildren<QComboBox*>())
        connect(box, &QComboBox::currentIndexChanged, this, &ModifiedTracker::refresh);
    for (QSpinBox* spin : root->findChildren<QSpinBox*>())
        connect(spin, &QSpinBox::valueChanged, this, &ModifiedTracker::refresh);
    for (QAbstractButton* check : root->findChildren<QAbstractButton*>()) {
        // A plain push button holds no state to compare, so only checkable buttons are followed.
        if (check->isCheckable())
            connect(check, &QAbstractButton::toggled, this, &ModifiedTracker::refresh);
    }
}

void ModifiedTracker::markSaved()
{
    m_saved = m_content();
    m_window->setWindowModified(false);
}

bool ModifiedTracker::isModified() const
{
    return m_content() != m_saved;
}

void ModifiedTracker::refresh()
{
    m_window->setWindowModified(isModified());
}
