#pragma once

#include "link/Road.h"

#include <QWidget>

struct CommSettings;
class CloudGroup;
class DeviceControls;
class QPlainTextEdit;
class QProgressBar;
class SerialLineGroup;

// TabSheet3 "通讯设置及下载": the serial-line group, the cloud group, the configuration-mode switch with the
// device buttons, the unit's answers (RichEdit1) and the download progress (ProgressBar1).
class SettingsPage : public QWidget
{
    Q_OBJECT
public:
    explicit SettingsPage(QWidget* parent = nullptr);

    // Copies the page into settings: serialCode, the three timings, protocol and the chosen protocol's
    // record. An integer entry still being typed in is first settled as leaving it would (the interval
    // follows the reply wait). A text that does not fit its field refuses the whole gather with a reason
    // naming the field, and settings stay exactly as they were; refusedEntry (when given) is then the entry.
    bool gather(CommSettings& settings, QString* error, QWidget** refusedEntry = nullptr);
    // The same copy of the page as it shows now, without settling an entry being typed in.
    bool read(CommSettings& settings, QString* error, QWidget** refusedEntry = nullptr) const;
    // Puts settings back: the protocol and its panel, the serial boxes, then reply wait, command interval
    // and upload period in this order (the interval follows the reply wait, so it must come second).
    void restore(const CommSettings& settings);
    // The upload period box, held within 8..3000.
    void setUploadPeriod(int value);

    // The user chose a mode: local makes the cloud settings editable (after switchedToLocal), remote locks them.
    void onModeChosen();
    // The road the mode box chooses: "本地配参" the serial port, "远程配参" the relay.
    Road chosenRoad() const;

    SerialLineGroup* serialLine() const { return m_serialLine; }
    CloudGroup* cloud() const { return m_cloud; }
    DeviceControls* device() const { return m_device; }
    QPlainTextEdit* deviceAnswers() const { return m_answers; }
    QProgressBar* downloadProgress() const { return m_progress; }

signals:
    // The mode box went back to local; emitted before the cloud settings are unlocked, so the relay link
    // can close its connection first.
    void switchedToLocal();

private:
    SerialLineGroup* m_serialLine;
    CloudGroup* m_cloud;
    DeviceControls* m_device;
    QPlainTextEdit* m_answers;
    QProgressBar* m_progress;
};
