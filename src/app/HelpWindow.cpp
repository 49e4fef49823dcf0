// SPDX-License-Identifier: MIT
#include "HelpWindow.h"

#include "GuideBrowser.h"
#include "UserSettings.h"

#include "i18n/InterfaceLanguage.h"

#include <QAction>
#include <QCloseEvent>
#include <QToolBar>
#include <QVBoxLayout>

// Sets a GuideBrowser under a tool bar whose back and forward buttons follow the browser's own
// history signals. No page is loaded on construction: present() sets the first one when the
// browser has no source yet, and later calls keep the page the user was on. The geometry is read
// back once here and written on closing, or on destruction if the window is still visible.
HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), m_browser(new GuideBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("使用说明"));
    auto* tools = new QToolBar(this);
    m_back = tools->addAction(tr("后退"), m_browser, &QTextBrowser::backward);
    m_back->setObjectName(QStringLiteral("ActionHelpBack"));
    m_back->setShortcut(QKeySequence::Back);
    m_back->setEnabled(false);
    m_forward = tools->addAction(tr("前进"), m_browser, &QTextBrowser::forward);
    m_forward->setObjectName(QStringLiteral("ActionHelpForward"));
    m_forward->setShortcut(QKeySequence::Forward);
    m_forward->setEnabled(false);
    m_home = tools->addAction(tr("目录"), m_browser, &QTextBrowser::home);
    m_home->setObjectName(QStringLiteral("ActionHelpHome"));
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QAction::setEnabled);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tools);
    layout->addWidget(m_browser);
    resize(900, 700);
    // Comes after resize() so that a remembered geometry wins; when there is none to restore, 900
    // x 700 stands.
    restoreGeometry(UserSettings::helpWindowGeometry());
}

HelpWindow::~HelpWindow()
{
    // Closed with the main window, it gets no close event of its own.
    if (isVisible())
        remember();
}

void HelpWindow::present()
{
    if (m_browser->source().isEmpty())
        m_browser->setSource(GuideBrowser::startPage(InterfaceLanguage::current()), QTextDocument::MarkdownResource);
    show();
    // show() alone does nothing for a window already open behind others, so it is also raised and
    // activated.
    raise();
    activateWindow();
}

void HelpWindow::closeEvent(QCloseEvent* event)
{
    remember();
    QWidget::closeEvent(event);
}

void HelpWindow::remember() const
{
    // Qt's saved form also holds the maximized state, which a plain size and position would lose.
    UserSettings::setHelpWindowGeometry(saveGeometry());
}
