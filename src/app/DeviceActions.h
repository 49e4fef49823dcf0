// SPDX-License-Identifier: MIT
#pragma once

#include "device/DownloadPacing.h"
#include "link/ActionResult.h"
#include "link/ExchangeTiming.h"

#include <QObject>
#include <QPointer>

#include <functional>

class DeviceChoices;
class DeviceControls;
class DeviceSession;
class DeviceSteps;
struct DownloadPlan;
class ProjectDocument;
class QPlainTextEdit;
class QProgressBar;
class QWidget;
class TranscriptPane;

// The service buttons, the download with its stop button (and Esc) and 一键配置: each action is started on the
// device session, on the connection and with the pacing the page's choices hold, and reported when the session says
// it ended. One action at a time: a click while another runs is refused. The download sends the document's
// project. 一键配置 runs enter configuration mode, the download and the restart as steps (DeviceSteps) with one bar,
// stops as a download does and is reported once, at its end. The session's transcript goes to the window's
// "通讯记录".
class DeviceActions : public QObject
{
    Q_OBJECT
public:
    // The widgets the actions drive; the buttons' window is the parent of the message boxes and holds Esc.
    struct Widgets
    {
        DeviceControls* device;
        QProgressBar* progress;
        QPlainTextEdit* answers;
        TranscriptPane* transcript;
    };

    // settingsReady: before a download, whether the page's settings may be read (it shows its own refusal).
    // The session follows the connection choices holds (the window binds them).
    DeviceActions(QObject* parent, DeviceSession* session, const ProjectDocument* document,
                  const DeviceChoices* choices, const Widgets& widgets, std::function<bool()> settingsReady);

    // Tests shorten the waits; the window uses the unit's real ones.
    void setTiming(const ExchangeTiming& timing);

    void enterConfigMode();
    void restartUnit();
    void readDeviceInfo();
    void readSignalStrength();
    void startDownload();
    // "一键配置": enter configuration mode, download, restart; one line at the end says how it went.
    void configureAll();
    // "停止" and Esc: a running download stops between two commands, 一键配置 at once or, in its download, there.
    void stopDownload();
    // A download runs, alone or within 一键配置: 停止 stops it, and the window's close and file commands wait until it
    // has.
    bool downloading() const;

    static QString busyMessage();

signals:
    // An action ended; its result is shown next.
    void actionEnding();
    // An action ended and its result has been shown (the message box closed).
    void actionFinished();
    // A button asks for an action, before anything is checked: the signal watch gives way.
    void actionStarting();
    // A query of the service buttons ended (the device information, the signal, the restart; result.command says
    // which), after its answer was shown. The watch's readings are its own.
    void queryAnswered(const ActionResult& result);

private:
    // False, with the refusal shown, when nothing may start.
    bool prepare(bool settingsFirst);
    QWidget* window() const;
    void query(const QByteArray& command, const QString& name);
    // prepare() for a download, then its plan built and checked and the content question asked; false with the
    // refusal shown.
    bool planDownload(DownloadPlan* plan);
    DownloadPacing chosenPacing() const;
    void endConfigureAll(const QString& line, bool failure);
    void onFinished(const ActionResult& result);
    void showDownloadResult(const ActionResult& result);
    // A connection that failed under a service command: the error box naming the port or the relay and the reason.
    void showLinkError(const ActionResult& result);
    void updateStop();

    DeviceSession* m_session;
    const ProjectDocument* m_document;
    const DeviceChoices* m_choices;
    Widgets m_widgets;
    std::function<bool()> m_settingsReady;
    bool m_queryRuns = false;             // the running query is a button's
    QPointer<DeviceSteps> m_configureAll; // 一键配置 while it runs
    ActionResult m_configuredDownload;    // its download, once confirmed
};
