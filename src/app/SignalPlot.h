// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QList>
#include <QWidget>

// The signal readings of the last five minutes as a line in dBm over the quality bands (优, 良, 中, 差), drawn
// with QPainter. A reading the unit did not know breaks the line.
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

    explicit SignalPlot(QWidget* parent = nullptr);

    void add(const QDateTime& time, bool known, int dbm);
    void clear();
    // The readings still inside the window, oldest first.
    const QList<Reading>& readings() const { return m_readings; }

    QSize sizeHint() const override { return {320, 120}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<Reading> m_readings;
};
