// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class GuideBrowser;
class QAction;

// "使用说明" (objectName "HelpWindow"): the user guide in the interface language, in a window of its own beside
// the main window, with 后退, 前进 and 目录 (the guide's first page). Its size and place are remembered in the
// user's settings.
class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    ~HelpWindow() override;

    GuideBrowser* browser() const { return m_browser; }
    QAction* backAction() const { return m_back; }
    QAction* forwardAction() const { return m_forward; }
    QAction* homeAction() const { return m_home; }

    // Shown in front, at the page it was left on (the first page the first time).
    void present();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void remember() const;

    GuideBrowser* m_browser;
    QAction* m_back;
    QAction* m_forward;
    QAction* m_home;
};
