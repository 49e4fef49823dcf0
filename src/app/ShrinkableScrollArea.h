// SPDX-License-Identifier: MIT
#pragma once

#include <QScrollArea>

// A scroll area that asks for its widget's whole minimum size, so that nothing scrolls, until it is made
// shrinkable: then it may be given less height and scrolls vertically. Never narrower than its widget.
class ShrinkableScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit ShrinkableScrollArea(QWidget* parent = nullptr);

    void setShrinkable(bool shrinkable);
    bool isShrinkable() const { return m_shrinkable; }

    // The height that shows the whole widget.
    int wholeHeight() const;
    QSize minimumSizeHint() const override;

signals:
    void wholeHeightChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_shrinkable = false;
    int m_wholeHeight = -1; // as last reported
};
