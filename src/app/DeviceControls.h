#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// The configuration-mode box, the remote ID and password, the relay button and the service and download
// buttons in their order of work (enter configuration mode, download, restart). What the buttons do
// belongs to the device link; this class only places them.
class DeviceControls : public QWidget
{
    Q_OBJECT
public:
    explicit DeviceControls(QWidget* parent = nullptr);

    QComboBox* modeBox() const { return mode_; }
    QLineEdit* configId() const { return configId_; }
    QLineEdit* configPassword() const { return configPsw_; }
    QPushButton* relayButton() const { return tcpCon_; }
    QPushButton* readVersion() const { return readVer_; }
    QPushButton* readStrength() const { return readStrong_; }
    QPushButton* enterConfig() const { return button1_; }
    QPushButton* download() const { return download_; }
    QPushButton* restart() const { return button2_; }
    // Beside the download button, enabled only while a download runs.
    QPushButton* stop() const { return m_stop; }
    // "快速下载": the download's pacing.
    QCheckBox* fastDownload() const { return m_fast; }

private:
    QPushButton* addButton(const QString& name, const QString& caption);

    QComboBox* mode_;
    QLineEdit* configId_;
    QLineEdit* configPsw_;
    QPushButton* tcpCon_;
    QPushButton* readVer_;
    QPushButton* readStrong_;
    QPushButton* button1_;
    QPushButton* download_;
    QPushButton* button2_;
    QPushButton* m_stop;
    QCheckBox* m_fast;
};
