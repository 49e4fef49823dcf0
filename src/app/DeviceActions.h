#pragma once

#include "link/ExchangeTiming.h"

#include <QObject>

class DeviceLink;
class DeviceRoad;
class TFormMain;

// The service buttons and the download: each chooses its road once, checks it is ready, talks to the
// unit and reports. One action at a time: a click while another waits is refused.
class DeviceActions : public QObject
{
    Q_OBJECT
public:
    DeviceActions(TFormMain* form, DeviceLink* link);

    // Tests shorten the waits; the window uses the unit's real ones.
    void setTiming(const ExchangeTiming& timing) { m_timing = timing; }

    void Button1Click();
    void Button2Click();
    void ButtonReadVerClick();
    void ButtonReadStrongClick();
    void ButtonDownloadClick();

    static QString busyMessage();

private:
    // RequireChannel with its message; false when the action must stop.
    bool requireChannel(DeviceRoad& road);
    void query(const QByteArray& command);
    // Builds and checks the plan (its refusal shown before anything is sent), then sends it with the bar.
    void runDownload(DeviceRoad& road);

    TFormMain* m_form;
    DeviceLink* m_link;
    ExchangeTiming m_timing = ExchangeTiming::standard();
};
