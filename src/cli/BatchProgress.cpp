#include "BatchProgress.h"

#include "BatchWords.h"

#include <algorithm>

namespace {

constexpr int redrawMs = 100;
// More lines than a terminal shows could not be redrawn in place: the rest are counted.
constexpr int shownUnits = 20;
// A running unit's line must fit a terminal's width, or its wrapping would throw the redraw out of place.
constexpr int shownNameChars = 40;

QString shownName(const QString& unit)
{
    return unit.size() <= shownNameChars ? unit : unit.left(shownNameChars - 1) + QChar(0x2026);
}

} // namespace

BatchProgress::BatchProgress(QIODevice& device, bool terminal, int total, QObject* parent)
    : QObject(parent), m_device(device), m_terminal(terminal), m_total(total)
{
    m_redraw.setSingleShot(true);
    connect(&m_redraw, &QTimer::timeout, this, &BatchProgress::redraw);
}

QString BatchProgress::endLine(const BatchOutcome& outcome)
{
    QString line = outcome.unit + QStringLiteral(": ") + BatchOutcome::resultName(outcome.result);
    if (outcome.result == BatchOutcome::Result::Ok)
        return line +
               tr(", %1/%2 条命令, %3 s").arg(outcome.confirmed).arg(outcome.planned).arg(outcome.seconds, 0, 'f', 1);
    if (outcome.result == BatchOutcome::Result::Failed && !outcome.step.isEmpty())
        line += tr("（%1）").arg(BatchWords::shown(outcome.step));
    const QString message = outcome.shownMessage.isEmpty() ? BatchWords::shown(outcome.message) : outcome.shownMessage;
    return message.isEmpty() ? line : line + QLatin1Char(' ') + message;
}

BatchProgress::Running* BatchProgress::find(const QString& unit)
{
    const auto it = std::find_if(m_running.begin(), m_running.end(), [&](const Running& r) { return r.unit == unit; });
    return it == m_running.end() ? nullptr : &*it;
}

void BatchProgress::unitStarted(const QString& unit)
{
    m_running.append({unit, QString(), -1});
    changed();
}

void BatchProgress::unitStep(const QString& unit, const QString& step)
{
    if (Running* r = find(unit)) {
        r->step = step;
        r->position = -1;
        changed();
    }
}

void BatchProgress::unitPosition(const QString& unit, int position)
{
    if (Running* r = find(unit)) {
        r->position = position;
        changed();
    }
}

void BatchProgress::unitFinished(const BatchOutcome& outcome)
{
    m_running.removeIf([&](const Running& r) { return r.unit == outcome.unit; });
    ++m_done;
    if (!outcome.done())
        ++m_failed;
    if (!m_terminal) {
        m_device.write((endLine(outcome) + QLatin1Char('\n')).toUtf8());
        return;
    }
    m_ended << endLine(outcome);
    changed();
}

void BatchProgress::changed()
{
    if (m_terminal && !m_redraw.isActive())
        m_redraw.start(redrawMs);
}

QString BatchProgress::countsLine() const
{
    return QStringLiteral("%1 / %2 done, %3 not ok, %4 running")
        .arg(m_done)
        .arg(m_total)
        .arg(m_failed)
        .arg(m_running.size());
}

void BatchProgress::redraw()
{
    QString text;
    // Back to the top of the block drawn last time, and everything below it cleared.
    if (m_drawnLines > 0)
        text += QStringLiteral("\x1b[%1F\x1b[J").arg(m_drawnLines);
    for (const QString& line : std::as_const(m_ended))
        text += line + QLatin1Char('\n');
    m_ended.clear();
    const int shown = std::min(int(m_running.size()), shownUnits);
    for (int i = 0; i < shown; ++i) {
        const Running& r = m_running.at(i);
        text += QStringLiteral("  %1  %2").arg(shownName(r.unit), BatchWords::shown(r.step));
        if (r.position >= 0)
            text += QStringLiteral(" %1%").arg(r.position);
        text += QLatin1Char('\n');
    }
    if (m_running.size() > shown)
        text += QStringLiteral("  …\n");
    text += countsLine() + QLatin1Char('\n');
    m_drawnLines = shown + (m_running.size() > shown ? 1 : 0) + 1;
    m_device.write(text.toUtf8());
}

void BatchProgress::finish()
{
    m_redraw.stop();
    if (m_terminal)
        redraw();
}
