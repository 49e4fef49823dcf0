// SPDX-License-Identifier: MIT
#include "SignalPlot.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Draws the readings given to add() as a blue line over coloured bands, with the newest at the
// right edge. add() and clear() change the list and ask for a repaint; paintEvent() works
// everything out from that list and the widget's current size. Time runs back from the newest
// reading, not from the clock, so the picture stands still while no reading comes in.
constexpr int TopDbm = -49;
constexpr int BottomDbm = -115;

struct Band
{
    int fromDbm; // lower edge
    int toDbm;   // upper edge
    QColor color;
};

// The quality bands by their dBm, as SignalReading names them.
const Band bands[] = {
    {-74, TopDbm, QColor(200, 235, 200)},
    {-84, -74, QColor(225, 242, 205)},
    {-94, -84, QColor(250, 240, 200)},
    {BottomDbm, -94, QColor(248, 215, 210)},
};

} // namespace

SignalPlot::SignalPlot(QWidget* parent) : QWidget(parent)
{
    setMinimumHeight(100);
}

void SignalPlot::add(const QDateTime& time, bool known, int dbm)
{
    m_readings.append({time, known, dbm});
    // The age is counted from the reading just added, whose own age is 0, so the list is not left
    // empty; UnitReadout::updateRange() takes last() on the strength of that.
    while (!m_readings.isEmpty() && m_readings.first().time.msecsTo(time) > WindowMs)
        m_readings.removeFirst();
    update();
}

void SignalPlot::clear()
{
    m_readings.clear();
    update();
}

void SignalPlot::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRectF area = QRectF(rect()).adjusted(36, 4, -4, -4);
    // Linear over the 66 dBm between top and bottom: -82 gives 33/66, half of the height. Stronger
    // readings lie higher.
    const auto yOf = [&area](double dbm) { return area.top() + (TopDbm - dbm) * area.height() / (TopDbm - BottomDbm); };
    for (const Band& b : bands)
        p.fillRect(QRectF(area.left(), yOf(b.toDbm), area.width(), yOf(b.fromDbm) - yOf(b.toDbm)), b.color);
    p.setPen(palette().color(QPalette::WindowText));
    for (int dbm : {-53, -73, -93, -113}) {
        p.drawText(QRectF(0, yOf(dbm) - 8, area.left() - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(dbm));
    }
    p.drawRect(area);
    if (m_readings.isEmpty())
        return;
    const QDateTime end = m_readings.last().time;
    // A reading 150,000 ms older than the newest lies half the width left of the right edge.
    const auto xOf = [&area, &end](const QDateTime& t) {
        return area.right() - double(t.msecsTo(end)) * area.width() / double(WindowMs);
    };
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 80, 180), 2));
    QPainterPath line;
    // False until a known reading has begun a piece of the line. An unknown reading resets it, so
    // the next known one moves instead of drawing across the gap; one standing alone between two
    // gaps shows as its dot only.
    bool open = false;
    for (const Reading& r : m_readings) {
        if (!r.known) {
            open = false;
            continue;
        }
        const QPointF at(xOf(r.time), yOf(r.dbm));
        if (open)
            line.lineTo(at);
        else
            line.moveTo(at);
        open = true;
        p.drawEllipse(at, 2, 2);
    }
    p.drawPath(line);
}
