// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QList>
#include <QWidget>

// The signal readings of the last five minutes as a line in dBm over the quality bands (优, 良, 中, 差), drawn
// with QPainter, on a grid with a time axis in minutes before the last reading. The time shown grows with the
// readings (half a minute, one, two, then five), so that the points spread over the plot from the first
// reading on. A reading the unit did not know breaks the line.
class SignalPlot : public QWidget
{
    Q_OBJECT
public:
    static constexpr qint64 WindowMs = 5 * 60 * 1000;

    struct Reading
    {
        QDateTime time;
        bool known = false;
        int dbm = 0;
    };

    // A mark of the time axis: how long before the last reading, and its label (minutes).
    struct TimeMark
    {
        qint64 beforeMs;
        QString label;
    };

    explicit SignalPlot(QWidget* parent = nullptr);

    void add(const QDateTime& time, bool known, int dbm);
    void clear();
    // The readings still inside the window, oldest first.
    const QList<Reading>& readings() const { return m_readings; }

    // The time the plot shows for readings that cover coveredMs: the shortest of half a minute, one, two and five
    // minutes that holds them.
    static qint64 shownSpanMs(qint64 coveredMs);
    // The marks of the time axis over spanMs, from the oldest to 0.
    static QList<TimeMark> timeMarks(qint64 spanMs);
    // The time shown now.
    qint64 shownSpanMs() const;
    // The rectangle the bands and the line are drawn in.
    QRectF plotArea() const;

    QSize sizeHint() const override { return {320, 130}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawTimeAxis(QPainter& p, const QRectF& area, qint64 span) const;

    QList<Reading> m_readings;
};
