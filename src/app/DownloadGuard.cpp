// SPDX-License-Identifier: MIT
#include "DownloadGuard.h"

#include "DeviceActions.h"
#include "ui/common/OpenQuestion.h"
#include "ui/common/Prompt.h"

#include <QTimer>

namespace {

const int stopButton = 0;
const int cancelButton = 1;

} // namespace

DownloadGuard::DownloadGuard(QWidget* window, DeviceActions* actions)
    : QObject(actions), m_window(window), m_actions(actions)
{
    connect(actions, &DeviceActions::actionEnding, this, &DownloadGuard::onActionEnding);
    connect(actions, &DeviceActions::actionFinished, this, &DownloadGuard::onActionFinished);
}

QString DownloadGuard::questionText()
{
    return tr("下载正在进行。停止下载并继续？");
}

bool DownloadGuard::mayLeave(const std::function<void()>& retry)
{
    if (!m_actions->downloading())
        return true;
    // A second request while the question is open or the stop under way: the first one goes on.
    if (m_question || m_retry)
        return false;
    m_asked = retry;
    m_question = Prompt::ask(this, m_window, questionText(), QString(), {tr("停止并继续"), tr("取消")}, cancelButton,
                             cancelButton);
    connect(m_question, &OpenQuestion::answered, this, &DownloadGuard::onAnswered);
    return false;
}

void DownloadGuard::onAnswered(int index)
{
    m_question->deleteLater();
    m_question = nullptr;
    const std::function<void()> asked = std::move(m_asked);
    m_asked = nullptr;
    if (index != stopButton)
        return;
    m_retry = asked;
    m_actions->stopDownload();
}

void DownloadGuard::onActionEnding()
{
    if (!m_question)
        return;
    // The download it asks about is over: no answer is needed, and none is left on screen under the result.
    m_question->close();
    m_question->deleteLater();
    m_question = nullptr;
    m_retry = std::move(m_asked);
    m_asked = nullptr;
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
