// SPDX-License-Identifier: MIT
#pragma once

#include "device/SessionResult.h"
#include "device/UnitFacts.h"

#include <QByteArray>
#include <QObject>

class DeviceActions;
class DeviceSession;
class MainWindow;
class QAction;

// 文件 → "导出调试报告(PDF)…": the commissioning report of the project as it stands on the page, with what this
// session learnt of the unit (the last device information and signal answers, the last download's result).
class ReportAction : public QObject
{
    Q_OBJECT
public:
    ReportAction(MainWindow* window, DeviceSession* session, DeviceActions* actions);

    QAction* action() const { return m_action; }
    const UnitFacts& facts() const { return m_facts; }
    // A signal answer from outside the service buttons (the watch).
    void noteSignal(const QByteArray& answer);
    void exportReport();

private:
    void onFinished(const SessionResult& result);

    MainWindow* m_window;
    DeviceSession* m_session;
    QAction* m_action;
    UnitFacts m_facts;
    QByteArray m_pending; // the query the next result answers
};
