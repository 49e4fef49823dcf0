// SPDX-License-Identifier: MIT
#pragma once

#include "RelayServerChoice.h"

#include <QObject>

class DeviceChoices;
class DeviceSession;
class ProjectDocument;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class RelayConnection;
class SerialConnection;

// The window's two connections to the unit, owned by the device session: the port selector with its open button, and
// the relay button with the server, the remote ID and the password the page's choices hold. The buttons' captions
// follow the session's connection states.
class DeviceLink : public QObject
{
    Q_OBJECT
public:
    // The widgets the link drives; their window is the parent of its message boxes.
    struct Widgets
    {
        QComboBox* ports;
        QPushButton* openButton;
        QPushButton* relayButton;
        QPlainTextEdit* answers;
        QLineEdit* relayServer; // the entry of choices' relay server
    };

    // The serial line opens with the document's line settings. choices starts with relay as its server; the
    // server's entry is read-only when the command line or the environment fixed it.
    DeviceLink(QObject* parent, DeviceSession* session, const ProjectDocument* document, DeviceChoices* choices,
               const Widgets& widgets, const RelayServerChoice& relay);

    bool serialOpen() const;
    bool relayConnected() const;

    SerialConnection& serialConnection();
    RelayConnection& relayConnection();

    void refillPortList();
    void onPortChoiceChanged();
    void toggleSerialPort();
    void toggleRelayConnection();
    void closeRelay();
    // The server chosen, remembered when it reads (not when the command line or the
    // environment fixed it).
    void rememberRelayServer() const;

    // The name of the serial port ports stands for: the port behind the chosen row, else the text typed.
    static QString chosenPortName(const QComboBox* ports);
    // The captions of the error boxes of the two connections.
    static QString serialErrorCaption();
    static QString relayErrorCaption();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showConnectionStates();
    QWidget* window() const;

    DeviceSession* m_session;
    const ProjectDocument* m_document;
    DeviceChoices* m_choices;
    Widgets m_widgets;
    RelayAddress m_relayAddress;
    bool m_refilling = false;
};
