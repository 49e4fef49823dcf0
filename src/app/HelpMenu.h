// SPDX-License-Identifier: MIT
#pragma once

#include <QMenu>

#include <memory>

class HelpWindow;

// "帮助" (objectName "MenuHelp"): "使用说明" (F1) opens the user guide in its help window, made the first time and
// kept for the next; the window adds "关于" after it.
class HelpMenu : public QMenu
{
    Q_OBJECT
public:
    explicit HelpMenu(QWidget* parent = nullptr);
    ~HelpMenu() override;

    QAction* guideAction() const { return m_guide; }
    // Null until the guide was first opened.
    HelpWindow* helpWindow() const { return m_window.get(); }
    void showGuide();

private:
    QAction* m_guide;
    // A window of its own, not the main window's child: it neither stays above the main window nor keeps the
    // program running once the main window has closed.
    std::unique_ptr<HelpWindow> m_window;
};
