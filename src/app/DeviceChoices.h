// SPDX-License-Identifier: MIT
#pragma once

#include "link/ConnectionKind.h"

#include <QObject>
#include <QString>

// What the settings page chooses for the unit's next action: the connection (the mode box, "本地配参" the serial
// port, "远程配参" the relay), the download's pacing ("快速下载"), and the relay server with the unit's remote ID
// and password. The page's controls are bound to it both ways (DeviceControls::bind); the device actions, the
// link, the signal watch and the session read it here, never from the controls.
class DeviceChoices : public QObject
{
    Q_OBJECT
public:
    explicit DeviceChoices(QObject* parent = nullptr) : QObject(parent) {}

    ConnectionKind connection() const { return m_connection; }
    bool fastDownload() const { return m_fastDownload; }
    // "HOST:PORT" as typed; the link reads it when it connects.
    const QString& relayServer() const { return m_relayServer; }
    const QString& relayId() const { return m_relayId; }
    const QString& relayPassword() const { return m_relayPassword; }

    void setConnection(ConnectionKind connection);
    void setFastDownload(bool fast);
    void setRelayServer(const QString& server);
    void setRelayId(const QString& id);
    void setRelayPassword(const QString& password);

signals:
    // Each only on a change.
    void connectionChanged(ConnectionKind connection);
    void fastDownloadChanged(bool fast);
    void relayServerChanged(const QString& server);
    void relayIdChanged(const QString& id);
    void relayPasswordChanged(const QString& password);

private:
    ConnectionKind m_connection = ConnectionKind::Serial;
    bool m_fastDownload = false;
    QString m_relayServer;
    QString m_relayId;
    QString m_relayPassword;
};
