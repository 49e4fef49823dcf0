// SPDX-License-Identifier: MIT
#include "HelpMenu.h"

#include "HelpWindow.h"

// Offers the user guide as a menu command and hands each trigger to a single help window, created
// on demand and then reused.
HelpMenu::HelpMenu(QWidget* parent) : QMenu(tr("帮助"), parent)
{
    setObjectName(QStringLiteral("MenuHelp"));
    m_guide = addAction(tr("使用说明"));
    m_guide->setObjectName(QStringLiteral("ActionGuide"));
    m_guide->setShortcut(QKeySequence::HelpContents);
    connect(m_guide, &QAction::triggered, this, &HelpMenu::showGuide);
}

// Defined here, where HelpWindow is a complete type: the unique_ptr in the header needs that to
// delete it.
HelpMenu::~HelpMenu() = default;

void HelpMenu::showGuide()
{
    if (!m_window) {
        m_window = std::make_unique<HelpWindow>();
        m_window->setAttribute(Qt::WA_QuitOnClose, false);
    }
    m_window->present();
}
