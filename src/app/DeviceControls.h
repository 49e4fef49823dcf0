// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class DeviceChoices;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// The configuration-mode box, the remote ID and password, the relay button and the service and download
// buttons in their order of work (enter configuration mode, download, restart), with 一键配置 beside the three. What the
// buttons do belongs to the device link and actions; this class places them and binds the choices among them to the
// page's DeviceChoices.
class DeviceControls : public QWidget
{
    Q_OBJECT
public:
    explicit DeviceControls(QWidget* parent = nullptr);

    // The mode box, 快速下载, the relay server, the remote ID and the password show choices and change them;
    // a change of choices shows here.
    void bind(DeviceChoices* choices);

    QComboBox* modeBox() const { return m_mode; }
    QLineEdit* configId() const { return m_configId; }
    QLineEdit* configPassword() const { return m_configPassword; }
    // The relay server, "HOST:PORT".
    QLineEdit* relayServer() const { return m_relayServer; }
    QPushButton* relayButton() const { return m_relayButton; }
    QPushButton* readVersion() const { return m_readVersion; }
    QPushButton* readStrength() const { return m_readStrength; }
    QPushButton* enterConfig() const { return m_enterConfig; }
    QPushButton* download() const { return m_download; }
    QPushButton* restart() const { return m_restart; }
    // "一键配置": the three steps as one action.
    QPushButton* configureAll() const { return m_configureAll; }
    // Beside the download button, enabled only while a download runs.
    QPushButton* stop() const { return m_stop; }
    // "快速下载": the download's pacing.
    QCheckBox* fastDownload() const { return m_fast; }

private:
    QPushButton* addButton(const QString& name, const QString& caption);

    QComboBox* m_mode;
    QLineEdit* m_configId;
    QLineEdit* m_configPassword;
    QLineEdit* m_relayServer;
    QPushButton* m_relayButton;
    QPushButton* m_readVersion;
    QPushButton* m_readStrength;
    QPushButton* m_enterConfig;
    QPushButton* m_download;
    QPushButton* m_restart;
    QPushButton* m_configureAll;
    QPushButton* m_stop;
    QCheckBox* m_fast;
};
