// SPDX-License-Identifier: MIT
#include "ShrinkableScrollArea.h"

#include <QEvent>
#include <QScrollBar>

#include <algorithm>

// A frameless, vertically scrolling area that asks for the full height of its content unless it is
// marked shrinkable. The minimum size it reports depends on that flag and on the content, so a
// change of either calls updateGeometry to make the surrounding layout ask again. A content change
// that alters the whole height is also signalled.
ShrinkableScrollArea::ShrinkableScrollArea(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ShrinkableScrollArea::setShrinkable(bool shrinkable)
{
    if (m_shrinkable == shrinkable)
        return;
    m_shrinkable = shrinkable;
    updateGeometry();
}

int ShrinkableScrollArea::wholeHeight() const
{
    const QWidget* content = widget();
    const int frame = 2 * frameWidth();
    return content ? std::max(content->minimumSizeHint().height(), content->minimumHeight()) + frame : frame;
}

QSize ShrinkableScrollArea::minimumSizeHint() const
{
    QSize size = QScrollArea::minimumSizeHint();
    const QWidget* content = widget();
    if (!content)
        return size;
    const QSize needed = content->minimumSizeHint().expandedTo(content->minimumSize());
    const int frame = 2 * frameWidth();
    // Room for the vertical scroll bar when it may show.
    const int bar = m_shrinkable ? verticalScrollBar()->sizeHint().width() : 0;
    // There is no horizontal scroll bar, so the content's full width is always demanded: 500
    // needed plus a 15 wide bar gives at least 515 when shrinkable.
    size.setWidth(std::max(size.width(), needed.width() + frame + bar));
    if (!m_shrinkable)
        size.setHeight(std::max(size.height(), needed.height() + frame));
    return size;
}

bool ShrinkableScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    // The widget's own minimum changed (a panel shown, a row added): so did this one's.
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        if (const int whole = wholeHeight(); whole != m_wholeHeight) {
            m_wholeHeight = whole;
            emit wholeHeightChanged();
        }
    }
    return QScrollArea::eventFilter(watched, event);
}
