// SPDX-License-Identifier: MIT
#include "FieldTools.h"

#include "DeviceActions.h"
#include "MainWindow.h"
#include "ReportAction.h"
#include "SettingsPage.h"
#include "SignalWatcher.h"
#include "UnitReadout.h"

#include "device/DeviceSession.h"
#include "protocol/ServiceCommands.h"

#include <QDateTime>
#include <QLayout>
#include <QPlainTextEdit>

// Creates the read-out, the signal watch and the report, then joins them by signals. The watcher's
// readings go straight to the report. An answer to a service button takes two steps: queryStarted
// leaves the command in a byte array shared by two lambdas, and finished takes it out to choose
// between the signal and the information display. Both connections have the read-out as their
// context, so they end with it.
FieldTools FieldTools::install(MainWindow* window, DeviceSession* session, DeviceActions* actions)
{
    FieldTools tools;
    QPlainTextEdit* answers = window->settingsPage()->deviceAnswers();
    tools.readout = new UnitReadout(answers->parentWidget());
    // Under the answers, in their column.
    if (QLayout* column = answers->parentWidget()->layout())
        column->addWidget(tools.readout);
    tools.watcher = new SignalWatcher(window, session, actions, tools.readout);
    tools.report = new ReportAction(window, session, actions);
    QObject::connect(tools.watcher, &SignalWatcher::reading, tools.report, &ReportAction::noteSignal);

    // The answers of the two service buttons, read.
    auto pending = std::make_shared<QByteArray>();
    QObject::connect(actions, &DeviceActions::queryStarted, tools.readout,
                     [pending](const QByteArray& command) { *pending = command; });
    UnitReadout* readout = tools.readout;
    QObject::connect(session, &DeviceSession::finished, readout, [pending, readout](const SessionResult& result) {
        if (result.action != SessionResult::Action::Query || pending->isEmpty())
            return;
        // The exchange empties the slot, so each command is matched with one result at most. A
        // query that finishes without a new queryStarted before it finds nothing here and leaves
        // the read-out alone.
        const QByteArray command = std::exchange(*pending, QByteArray());
        if (command == ServiceCommands::SignalCommand)
            readout->showSignal(result.answer, QDateTime::currentDateTime(), false);
        else if (command == ServiceCommands::InfoCommand)
            readout->showInfo(result.answer);
    });
    return tools;
}
