// SPDX-License-Identifier: MIT
#pragma once

#include "device/SessionResult.h"
#include "device/UnitFacts.h"

#include <QObject>

class DeviceSession;
class MainWindow;
class QAction;

// 文件 → "导出调试报告(PDF)…": the commissioning report of the project as it stands on the page, with what this
// session learnt of the unit (the last device information and signal answers, of the buttons or the watch, and
// the last download's result). The window puts the action into its file menu.
class ReportAction : public QObject
{
    Q_OBJECT
public:
    ReportAction(MainWindow* window, DeviceSession* session);

    QAction* action() const { return m_action; }
    const UnitFacts& facts() const { return m_facts; }
    void exportReport();

private:
    void onFinished(const SessionResult& result);

    MainWindow* m_window;
    DeviceSession* m_session;
    QAction* m_action;
    UnitFacts m_facts;
};
