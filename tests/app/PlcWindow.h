// SPDX-License-Identifier: MIT
#pragma once

#include "DeviceWindow.h"
#include "DtusimProcess.h"
#include "PlcProjects.h"

#include "app/PlcActions.h"
#include "app/PlcLink.h"
#include "app/PlcReadActions.h"
#include "editing/PlcBar.h"
#include "editing/PlcReadingColumns.h"
#include "editing/VariablePage.h"
#include "ui/common/PortListBox.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>

Q_DECLARE_METATYPE(PlcPassResult)

// The window with a project of PLC variables and dtusim's PLC answering it, on the PLC port of the variable page.
struct PlcWindow : DeviceWindow
{
    QTemporaryDir dir;
    PlcProject plc;
    DtusimProcess sim;

    PlcWindow() { qRegisterMetaType<PlcPassResult>(); }

    // The project into the window, as Open does.
    void load()
    {
        window.document()->load(plc.project);
        window.document()->markSaved();
    }
    // The project into the window and dtusim's PLC started on it with options; its port named in
    // the PLC's selector.
    bool start(const QStringList& options = {})
    {
        load();
        const QString path = dir.filePath(QStringLiteral("plc.json"));
        if (!plc.save(path) || !sim.start(QStringList{"--plc", "--project", path} + options))
            return false;
        bar()->portBox()->setEditText(sim.ptyPath());
        return true;
    }

    VariablePage* variables() const { return window.variablePage(); }
    PlcBar* bar() const { return variables()->plcBar(); }
    PlcReadingColumns* readings() const { return variables()->readings(); }
    QTableView* list() const { return variables()->variableList(); }
    QLabel* summary() const { return variables()->plcSummary(); }
    PlcReadActions& reading() const { return window.plcActions()->reading(); }
    PlcLink& plcLink() const { return window.plcActions()->link(); }

    // 读取 clicked; true once its pass has ended.
    bool readOnce()
    {
        QSignalSpy finished(&reading(), &PlcReadActions::passFinished);
        bar()->readButton()->click();
        return finished.wait(30000);
    }
    // The text of slot's reading cell (PlcReadingColumns::ValueColumn or StatusColumn) as the list shows it.
    QString cell(int slot, int column, int role = Qt::DisplayRole) const
    {
        return readings()->index(slot, readings()->firstColumn() + column).data(role).toString();
    }
};
