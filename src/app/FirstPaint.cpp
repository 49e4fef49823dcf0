// SPDX-License-Identifier: MIT
#include "FirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// Owned by the watched widget: if that is destroyed before it ever paints, the filter goes with it
// and the callback never runs.
class FirstPaintFilter : public QObject
{
public:
    FirstPaintFilter(QWidget& widget, std::function<void()> then)
        : QObject(&widget), m_widget(widget), m_then(std::move(then))
    {
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_widget && event->type() == QEvent::Paint) {
            // Removed at once, so a second paint before the timer fires cannot queue the callback
            // again.
            m_widget.removeEventFilter(this);
            // Runs once the painting now under way has finished.
            QTimer::singleShot(0, this, [this] {
                m_then();
                deleteLater();
            });
        }
        // The event is only observed; returning true would keep the widget from painting.
        return false;
    }

private:
    QWidget& m_widget;
    std::function<void()> m_then;
};

} // namespace

void afterFirstPaint(QWidget& widget, std::function<void()> then)
{
    new FirstPaintFilter(widget, std::move(then));
}
