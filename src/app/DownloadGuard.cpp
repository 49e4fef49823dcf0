// SPDX-License-Identifier: MIT
#include "DownloadGuard.h"

#include "DeviceActions.h"
#include "ui/common/Prompt.h"

#include "device/DeviceSession.h"

#include <QTimer>

DownloadGuard::DownloadGuard(QWidget* window, DeviceSession* session, DeviceActions* actions)
    : QObject(actions), m_window(window), m_session(session), m_actions(actions)
{
    connect(actions, &DeviceActions::actionFinished, this, &DownloadGuard::onActionFinished);
}

QString DownloadGuard::questionText()
{
    return tr("下载正在进行。停止下载并继续？");
}

bool DownloadGuard::mayLeave(const std::function<void()>& retry)
{
    if (!m_session->downloading())
        return true;
    // A second request while the stop is under way: the first one goes on when the download has ended.
    if (m_retry)
        return false;
    const int stop = 0;
    const int cancel = 1;
    if (Prompt::choose(m_window, questionText(), QString(), {tr("停止并继续"), tr("取消")}, cancel, cancel) != stop)
        return false;
    if (!m_session->downloading()) {
        // It ended while the question was open: its result has been shown already.
        QTimer::singleShot(0, this, retry);
        return false;
    }
    m_retry = retry;
    m_actions->stopDownload();
    return false;
}

void DownloadGuard::onActionFinished()
{
    if (!m_retry)
        return;
    const std::function<void()> retry = std::move(m_retry);
    m_retry = nullptr;
    // From the event loop: the action's end is still being reported.
    QTimer::singleShot(0, this, retry);
}
