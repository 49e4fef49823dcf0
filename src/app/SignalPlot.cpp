// SPDX-License-Identifier: MIT
#include "SignalPlot.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// Keeps a sliding window of signal readings and paints them as a line over coloured bands. add()
// appends a reading, drops those that have left the window and asks for a repaint; paintEvent()
// then works everything out from the list again. The time axis ends at the last reading rather
// than at the present moment, so the picture stands still between readings. The line and
// drawTimeAxis() must get the same span, or the marks would no longer agree with the points.
constexpr int TopDbm = -49;
// Lies below the lowest label, so that its grid line stays clear of the frame: -113 falls at 64/66
// of the plot's height.
constexpr int BottomDbm = -115;

// Neighbouring bands share an edge, so that together they cover the scale from TopDbm to BottomDbm
// without a gap.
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
    setMinimumHeight(110);
}

void SignalPlot::add(const QDateTime& time, bool known, int dbm)
{
    m_readings.append({time, known, dbm});
    // Age is counted back from the new reading, which is 0 ms old itself and so ends the loop at
    // the latest. A reading exactly 300000 ms old stays.
    while (!m_readings.isEmpty() && m_readings.first().time.msecsTo(time) > WindowMs)
        m_readings.removeFirst();
    update();
}

void SignalPlot::clear()
{
    m_readings.clear();
    update();
}

qint64 SignalPlot::shownSpanMs(qint64 coveredMs)
{
    for (qint64 span : {qint64(30000), qint64(60000), qint64(120000)}) {
        // The limit is inclusive: 30000 ms still fits the half minute, 30001 ms takes the whole
        // one.
        if (coveredMs <= span)
            return span;
    }
    return WindowMs;
}

QList<SignalPlot::TimeMark> SignalPlot::timeMarks(qint64 spanMs)
{
    // Quarter minutes on the short spans, half and whole minutes on the longer ones.
    const qint64 step = spanMs <= 60000 ? 15000 : spanMs <= 120000 ? 30000 : 60000;
    QList<TimeMark> marks;
    // Each span shownSpanMs() gives is a multiple of its step, so the last mark falls exactly on
    // 0: 30000 gives 30000, 15000 and 0, labelled 0.5, 0.25 and 0 with the locale's decimal sign.
    for (qint64 before = spanMs; before >= 0; before -= step)
        marks.append({before, QLocale().toString(double(before) / 60000.0, 'g', 3)});
    return marks;
}

qint64 SignalPlot::shownSpanMs() const
{
    // No reading counts as 0 ms covered, so an empty plot has the half-minute axis.
    return shownSpanMs(m_readings.isEmpty() ? 0 : m_readings.first().time.msecsTo(m_readings.last().time));
}

QRectF SignalPlot::plotArea() const
{
    const QFontMetrics metrics = fontMetrics();
    // Room for the dBm labels (and the axis' unit under them) on the left, the time labels under the plot.
    const int left =
        std::max(metrics.horizontalAdvance(QStringLiteral("-113")), metrics.horizontalAdvance(tr("分钟前"))) + 6;
    return QRectF(rect()).adjusted(left, 4, -metrics.horizontalAdvance(QStringLiteral("0")) / 2 - 4,
                                   -metrics.height() - 4);
}

void SignalPlot::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRectF area = plotArea();
    // Higher dBm lies higher up: TopDbm is the top edge, BottomDbm the bottom one, and -82 the
    // middle (33 of 66 dB).
    const auto yOf = [&area](double dbm) { return area.top() + (TopDbm - dbm) * area.height() / (TopDbm - BottomDbm); };
    for (const Band& b : bands)
        p.fillRect(QRectF(area.left(), yOf(b.toDbm), area.width(), yOf(b.fromDbm) - yOf(b.toDbm)), b.color);
    const QColor text = palette().color(QPalette::WindowText);
    QColor gridColor = text;
    gridColor.setAlpha(90);
    const int labels[] = {-53, -73, -93, -113};
    for (int dbm : labels) {
        p.setPen(QPen(gridColor, 1, Qt::DotLine));
        p.drawLine(QPointF(area.left(), yOf(dbm)), QPointF(area.right(), yOf(dbm)));
        p.setPen(text);
        p.drawText(QRectF(0, yOf(dbm) - 8, area.left() - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(dbm));
    }
    const qint64 span = shownSpanMs();
    drawTimeAxis(p, area, span);
    p.setPen(text);
    p.drawRect(area);
    // Bands, grid and frame are drawn by now, so an empty plot still shows its axes; last() below
    // needs a reading.
    if (m_readings.isEmpty())
        return;
    const QDateTime end = m_readings.last().time;
    const auto xOf = [&area, &end, span](const QDateTime& t) {
        // The last reading sits on the right edge. With a span of 60000 ms, one taken 15 s earlier
        // lies a quarter of the width to its left.
        return area.right() - double(t.msecsTo(end)) * area.width() / double(span);
    };
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 80, 180), 2));
    QPainterPath line;
    // Whether the next known point continues the line; if not, it starts a new piece with
    // moveTo().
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
        // The dot keeps a known reading visible between two unknown ones, where the path has no
        // segment to draw.
        p.drawEllipse(at, 2, 2);
    }
    p.drawPath(line);
}

void SignalPlot::drawTimeAxis(QPainter& p, const QRectF& area, qint64 span) const
{
    const QColor text = palette().color(QPalette::WindowText);
    QColor gridColor = text;
    gridColor.setAlpha(90);
    const double labelTop = area.bottom() + 2;
    const double labelHeight = height() - labelTop;
    for (const TimeMark& mark : timeMarks(span)) {
        const double x = area.right() - double(mark.beforeMs) * area.width() / double(span);
        p.setPen(QPen(gridColor, 1, Qt::DotLine));
        p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        p.setPen(text);
        const double half = 30;
        // The oldest label begins at its grid line and the 0 label ends at its own, so that
        // neither is centred across the plot's edge.
        const Qt::Alignment align = mark.beforeMs == span ? Qt::AlignLeft
                                    : mark.beforeMs == 0  ? Qt::AlignRight
                                                          : Qt::AlignHCenter;
        const double from = align == Qt::AlignLeft ? x : align == Qt::AlignRight ? x - 2 * half : x - half;
        p.drawText(QRectF(from, labelTop, 2 * half, labelHeight), align | Qt::AlignTop, mark.label);
    }
    // The axis' unit, under the dBm labels.
    p.drawText(QRectF(0, labelTop, area.left() - 4, labelHeight), Qt::AlignRight | Qt::AlignTop, tr("分钟前"));
}
