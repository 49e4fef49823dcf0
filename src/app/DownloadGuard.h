// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <functional>

class DeviceActions;
class DeviceSession;
class QWidget;

// A running download holds the window: closing it, 退出, 新建, 打开 and 最近打开的文件 first ask
// "下载正在进行。停止下载并继续？". 停止并继续 stops the download between two commands; once the session has
// ended it and its result box (how far it got) has been shown, the command that asked is run again, and goes
// on as it would without a download (its own save question included). Nothing waits in a loop of its own.
class DownloadGuard : public QObject
{
    Q_OBJECT
public:
    DownloadGuard(QWidget* window, DeviceSession* session, DeviceActions* actions);

    static QString questionText();

    // True when no download runs: the caller goes on now. Otherwise false, and the caller stops here; when the
    // user chose to stop, retry is called once the download has ended and its result has been shown.
    bool mayLeave(const std::function<void()>& retry);

private:
    void onActionFinished();

    QWidget* m_window;
    DeviceSession* m_session;
    DeviceActions* m_actions;
    std::function<void()> m_retry; // set while a stop asked for by the guard is under way
};
