// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

// Runs action, which may open a modal dialog; once that dialog is up, handler acts on it. A dialog the
// handler leaves open is cancelled so the test always goes on. Returns whether a dialog came up.
inline bool driveModal(const std::function<void()>& action, const std::function<void(QDialog*)>& handler)
{
    bool seen = false;
    int ticks = 0;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            poll.stop();
            seen = true;
            handler(dialog);
            if (dialog->isVisible())
                dialog->reject();
        } else if (++ticks > 400) {
            poll.stop();
        }
    });
    poll.start();
    action();
    poll.stop();
    return seen;
}
