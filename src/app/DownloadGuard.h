// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class DeviceActions;
class OpenQuestion;
class QWidget;

// While a download runs, closing the window, 退出, 新建, 打开 and 最近打开的文件 first ask
// "下载正在进行。停止下载并继续？", a question left open while the download goes on. 停止并继续 stops the download
// between two commands; a download that ends while the question is open makes it moot, and the question goes by
// itself. Either way, once the download's result box (how far it got) has been shown, the command that asked is
// run again and goes on as it would without a download (its own save question included). Nothing waits in a
// loop of its own.
class DownloadGuard : public QObject
{
    Q_OBJECT
public:
    DownloadGuard(QWidget* window, DeviceActions* actions);

    static QString questionText();

    // True when no download runs: the caller goes on now. Otherwise false, and the caller stops here; retry is
    // called once the download has ended (stopped at the user's word, or by itself while asking) and its result
    // has been shown.
    bool mayLeave(const std::function<void()>& retry);

private:
    void onAnswered(int index);
    void onActionEnding();
    void onActionFinished();

    QWidget* m_window;
    DeviceActions* m_actions;
    QPointer<OpenQuestion> m_question;
    std::function<void()> m_asked; // the command of the open question
    std::function<void()> m_retry; // set once the command is to go on after the download's end
};
