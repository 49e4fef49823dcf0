// SPDX-License-Identifier: MIT
#pragma once

#include "device/UnitFacts.h"
#include "link/ActionResult.h"
#include "plc/PlcReading.h"

#include <QObject>

#include <functional>

class DeviceSession;
class ProjectDocument;
class QAction;
class QWidget;

// 文件 → "导出调试报告(PDF)…": the commissioning report of the project as it stands on the page, with what this
// session learnt of the unit (the last device information and signal answers, of the buttons or the watch, and
// the last download's result). The window puts the action into its file menu.
class ReportAction : public QObject
{
    Q_OBJECT
public:
    // window: the parent of the action, the file dialog and the boxes; settingsReady: whether the page's settings
    // may be read (it shows its own refusal).
    ReportAction(QWidget* window, DeviceSession* session, const ProjectDocument* document,
                 std::function<bool()> settingsReady);

    QAction* action() const { return m_action; }
    // Where the report gets the PLC's readings as found from (the variable page's).
    void setPlcReadings(std::function<PlcPassResult()> readings) { m_plcReadings = std::move(readings); }
    const UnitFacts& facts() const { return m_facts; }
    void exportReport();

private:
    void onFinished(const ActionResult& result);

    QWidget* m_window;
    DeviceSession* m_session;
    const ProjectDocument* m_document;
    std::function<bool()> m_settingsReady;
    std::function<PlcPassResult()> m_plcReadings;
    QAction* m_action;
    UnitFacts m_facts;
};
