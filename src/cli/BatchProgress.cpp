// SPDX-License-Identifier: MIT
#include "BatchProgress.h"

#include <algorithm>

namespace {

// The delay runs from the first change after a redraw, so later changes within it join the same
// redraw.
constexpr int redrawMs = 100;
// More lines than a terminal shows could not be redrawn in place: the rest are counted.
constexpr int shownUnits = 20;
// A running unit's line must fit a terminal's width, or its wrapping would throw the redraw out of place.
constexpr int shownNameChars = 40;

QString shownName(const QString& unit)
{
    // A name of 41 characters becomes its first 39 and the ellipsis, 40 in all; one of exactly 40
    // stays whole.
    return unit.size() <= shownNameChars ? unit : unit.left(shownNameChars - 1) + QChar(0x2026);
}

} // namespace

BatchProgress::BatchProgress(QIODevice& device, bool terminal, int total, QObject* parent)
    : QObject(parent), m_device(device), m_terminal(terminal), m_total(total)
{
    m_redraw.setSingleShot(true);
    connect(&m_redraw, &QTimer::timeout, this, &BatchProgress::redraw);
}

QString BatchProgress::resultWord(ResultGroup result)
{
    switch (result) {
    case ResultGroup::Ok:
        return tr("成功");
    case ResultGroup::Failed:
        return tr("失败");
    case ResultGroup::Cancelled:
        return tr("已取消");
    case ResultGroup::Skipped:
        break;
    }
    return tr("已跳过");
}

QString BatchProgress::endLine(const BatchOutcome& outcome)
{
    // tr() fills %n with the planned count, which also picks the plural form; arg() fills the
    // numbered places, so 131 confirmed of 131 reads 131/131.
    if (outcome.result() == ResultGroup::Ok)
        return tr("%1：%2，%3/%n 条命令，%4 秒", nullptr, outcome.planned)
            .arg(outcome.unit, resultWord(outcome.result()))
            .arg(outcome.confirmed)
            .arg(outcome.seconds, 0, 'f', 1);
    QString line = tr("%1：%2").arg(outcome.unit, resultWord(outcome.result()));
    if (outcome.result() == ResultGroup::Failed && !outcome.step.isEmpty())
        line += tr("（%1）").arg(outcome.step);
    return outcome.message.isEmpty() ? line : line + QLatin1Char(' ') + outcome.message;
}

void BatchProgress::note(const QString& unit, const QString& text)
{
    const QString line = tr("%1：%2").arg(unit, text);
    if (!m_terminal) {
        m_device.write((line + QLatin1Char('\n')).toUtf8());
        return;
    }
    // Queued with the end lines, so notes and ends reach the terminal in the order they were
    // reported.
    m_ended << line;
    changed();
}

void BatchProgress::unitStarted(const QString& unit)
{
    // A name must be in both containers or in neither: redraw() takes its line count from
    // m_running but reads the names from m_order.
    m_running.insert(unit, Running());
    m_order.append(unit);
    changed();
}

void BatchProgress::unitStep(const QString& unit, const QString& step)
{
    // Only a terminal shows the running units; a log gets their ends.
    if (!m_terminal)
        return;
    const auto it = m_running.find(unit);
    if (it != m_running.end()) {
        it->step = step;
        // The last step's percentage does not apply to the new one; -1 hides it until
        // unitPosition() reports again.
        it->position = -1;
        changed();
    }
}

void BatchProgress::unitPosition(const QString& unit, int position)
{
    if (!m_terminal)
        return;
    const auto it = m_running.find(unit);
    if (it != m_running.end()) {
        it->position = position;
        changed();
    }
}

void BatchProgress::unitFinished(const BatchOutcome& outcome)
{
    // A unit that was skipped or stopped before it started is in neither container; it is still
    // counted below.
    if (m_running.remove(outcome.unit))
        m_order.removeOne(outcome.unit);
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
    // A running timer is left alone: restarting it at each change would put off the redraw for as
    // long as changes keep coming.
    if (m_terminal && !m_redraw.isActive())
        m_redraw.start(redrawMs);
}

QString BatchProgress::countsLine() const
{
    return tr("已结束 %1 / %n 台，%2 台未成功，%3 台进行中", nullptr, m_total)
        .arg(m_done)
        .arg(m_failed)
        .arg(m_running.size());
}

void BatchProgress::redraw()
{
    QString text;
    // Back to the top of the block drawn last time, and everything below it cleared.
    if (m_drawnLines > 0)
        text += QStringLiteral("\x1b[%1F\x1b[J").arg(m_drawnLines);
    // End lines go above the block and are left out of m_drawnLines, so the next redraw does not
    // erase them.
    for (const QString& line : std::as_const(m_ended))
        text += line + QLatin1Char('\n');
    m_ended.clear();
    const int shown = std::min(int(m_running.size()), shownUnits);
    for (int i = 0; i < shown; ++i) {
        const Running r = m_running.value(m_order.at(i));
        text += QStringLiteral("  %1  %2").arg(shownName(m_order.at(i)), r.step);
        if (r.position >= 0)
            text += QStringLiteral(" %1%").arg(r.position);
        text += QLatin1Char('\n');
    }
    if (m_running.size() > shown)
        text += QStringLiteral("  …\n");
    text += countsLine() + QLatin1Char('\n');
    // The next redraw moves up by this number, so it must match the lines written after the end
    // lines: with 25 running units, 20 unit lines, the ellipsis and the counts make 22.
    m_drawnLines = shown + (m_running.size() > shown ? 1 : 0) + 1;
    m_device.write(text.toUtf8());
}

void BatchProgress::finish()
{
    // The last changes are drawn now instead of waiting for the timer, which would otherwise draw
    // the block once more later.
    m_redraw.stop();
    if (m_terminal)
        redraw();
}
