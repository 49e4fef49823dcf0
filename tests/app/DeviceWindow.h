// SPDX-License-Identifier: MIT
#pragma once

#include "DownloadFixtures.h"
#include "TemporarySettings.h"

#include "app/DeviceActions.h"
#include "app/DeviceControls.h"
#include "app/DeviceLink.h"
#include "app/MainWindow.h"
#include "app/SettingsPage.h"
#include "device/DeviceSession.h"
#include "document/ProjectDocument.h"
#include "link/RelayAddress.h"
#include "link/RelayConnection.h"
#include "ui/common/Prompt.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

// The main window with its device session, link and actions, waits shortened, driven as a user would.
struct DeviceWindow
{
    explicit DeviceWindow(quint16 relayPort = RelayAddress::defaultPort)
        : window((UseTemporarySettings(),
                  RelayServerChoice{{QStringLiteral("127.0.0.1"), relayPort}, RelayServerChoice::Source::Remembered})),
          session(window.session()), link(window.deviceLink()), actions(window.deviceActions())
    {
        actions->setTiming({20, 100, 40, 200});
    }

    SettingsPage* page() const { return window.settingsPage(); }

    // The project with change applied, put in as opening a file would.
    template <class Change> void changeProject(Change change)
    {
        Project project = window.document()->project();
        change(project);
        window.document()->load(project);
    }
    DeviceControls* device() const { return page()->device(); }

    // Clicks as the user does and, when that started an action, waits until its result has been shown.
    bool click(QPushButton* button, int timeoutMs = 60000)
    {
        QSignalSpy finished(actions, &DeviceActions::actionFinished);
        button->click();
        return !session->busy() || finished.wait(timeoutMs);
    }

    void setRemote(bool remote) { device()->modeBox()->setCurrentIndex(remote ? 1 : 0); }

    void openPort(const QString& path)
    {
        window.portSelector()->setEditText(path);
        window.openPortButton()->click();
    }

    bool connectRelay(const QString& id, const QString& password)
    {
        setRemote(true);
        device()->configId()->setText(id);
        device()->configPassword()->setText(password);
        QSignalSpy connected(&link->relayConnection(), &RelayConnection::connected);
        device()->relayButton()->click();
        return connected.wait(10000);
    }

    // The serial port at ptyPath, or the relay with id and password.
    bool connect(bool remote, const QString& ptyPath, const QString& id, const QString& password)
    {
        if (remote)
            return connectRelay(id, password);
        openPort(ptyPath);
        return link->serialOpen();
    }

    MainWindow window;
    DeviceSession* session;
    DeviceLink* link;
    DeviceActions* actions;
};

// The device window holding an MQTT project of `variables` variables.
struct ProjectWindow : DeviceWindow
{
    explicit ProjectWindow(quint16 relayPort, int variables) : DeviceWindow(relayPort)
    {
        changeProject([variables](Project& project) {
            project.settings = DownloadFixtures::settings(CommSettings::ProtocolMqtt);
            DownloadFixtures::fillTable(project.table, variables);
        });
    }
};

// What the window's project downloads on the session's connection.
inline DownloadPlan windowPlan(DeviceWindow& w)
{
    DownloadPlan plan;
    buildDownloadPlan(w.session->connection(), w.window.project().settings, w.window.project().table, &plan, nullptr);
    return plan;
}

// Every byte of it, as the unit receives them.
inline QByteArray planBytes(DeviceWindow& w)
{
    QByteArray all;
    for (const PlannedCommand& c : windowPlan(w).commands)
        all += c.text;
    return all;
}

// Prompt in test mode with nothing recorded and no observer: the start of every device test.
inline void freshPrompt()
{
    Prompt::setTestMode(true);
    Prompt::takeMessages();
    Prompt::setMessageObserver(nullptr);
}

// The texts of the message boxes shown, in order.
inline QStringList texts(const QList<Prompt::Shown>& shown)
{
    QStringList list;
    for (const Prompt::Shown& s : shown)
        list << s.text;
    return list;
}
