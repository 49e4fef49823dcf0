// SPDX-License-Identifier: MIT
#include "PlcDetectAction.h"

#include "PlcLink.h"
#include "editing/PlcBar.h"
#include "ui/common/Prompt.h"

#include "document/DocumentSteps.h"
#include "document/ProjectDocument.h"
#include "plc/PlcLine.h"
#include "protocol/LineCommandValues.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>

// Runs a line detection from the button to the changed project setting. start() claims the link,
// takes probes from the variable table and hands them to m_detection, whose signals drive the
// summary label and finally onFinished(). That gives the label and the link back, reports the
// outcome, and lets chooseLine() and applyLine() turn an answer into a document step. The link
// stays claimed from start() until the detection ends or fails to start.
PlcDetectAction::PlcDetectAction(QObject* parent, PlcLink& link, ProjectDocument* document, const PlcWidgets& widgets,
                                 std::function<bool(const QString&)> askLineChange)
    : QObject(parent), m_link(link), m_document(document), m_widgets(widgets),
      m_askLineChange(std::move(askLineChange)), m_detection(link.connection(), link.master())
{
    connect(widgets.bar->detectButton(), &QPushButton::clicked, this, [this] { running() ? stop() : start(); });
    connect(&m_detection, &LineDetection::progress, this, &PlcDetectAction::onProgress);
    connect(&m_detection, &LineDetection::finished, this, &PlcDetectAction::onFinished);
}

void PlcDetectAction::start()
{
    const QString caption = tr("检测串口参数");
    QString why;
    if (!m_link.claim(PlcLink::Holder::Detecting, &why))
        return Prompt::error(m_widgets.bar->window(), why, caption);
    const QList<ModbusRequest> probes = LineDetection::probes(m_document->table(), -1);
    if (probes.isEmpty()) {
        // The claim is already made, so from here on every way out has to release it, or later
        // claims would be refused.
        m_link.release();
        return Prompt::error(m_widgets.bar->window(), tr("变量表中没有可读的变量，无法检测串口参数。"), caption);
    }
    QLabel* summary = m_widgets.summary;
    // Taken before showRunning(true) overwrites the label, since showRunning(false) puts back
    // exactly this text and visibility.
    m_summaryBefore = summary->text();
    m_summaryShown = !summary->isHidden();
    // Shown before the start because finished() can arrive from inside it; set afterwards, the
    // running text would replace what onFinished() had just restored.
    showRunning(true);
    const int waitMs = LineDetection::probeWaitMs(LineCommandValues::fromSettings(m_document->settings()).replyWait);
    // A port that does not open ends the detection at once, through finished().
    if (!m_detection.start(m_link.portName(), probes, waitMs, &why)) {
        showRunning(false);
        m_link.release();
        Prompt::error(m_widgets.bar->window(), why, caption);
    }
}

void PlcDetectAction::stop()
{
    m_detection.stop();
}

void PlcDetectAction::showRunning(bool running)
{
    m_widgets.bar->showDetecting(running);
    QLabel* summary = m_widgets.summary;
    if (running) {
        summary->setText(tr("正在检测PLC的串口参数…"));
        summary->show();
        return;
    }
    summary->setText(m_summaryBefore);
    summary->setVisible(m_summaryShown);
}

void PlcDetectAction::onProgress(int done, int total)
{
    m_widgets.summary->setText(tr("正在检测PLC的串口参数：%1/%2").arg(done).arg(total));
}

// The label and the link are given back before any dialog opens, so the port is not held while the
// user reads. A lost port outranks the other outcomes, and a stopped detection shows no result
// even if something was found. finished() is emitted in all cases, after the dialogs.
void PlcDetectAction::onFinished(const DetectionResult& result)
{
    showRunning(false);
    m_link.release();
    const QString caption = tr("检测串口参数");
    if (!result.portLost.isEmpty()) {
        Prompt::error(m_widgets.bar->window(), result.portLost, caption);
    } else if (result.found.isEmpty() && !result.stopped) {
        Prompt::message(m_widgets.bar->window(),
                        tr("试过 %1 种串口参数，PLC都没有应答：请检查接线和站号。").arg(result.tried), caption);
    } else if (!result.found.isEmpty() && !result.stopped) {
        const int chosen = chooseLine(result);
        if (chosen >= 0)
            applyLine(result.found.at(chosen).line, caption);
    }
    emit finished(result);
}

// Returns an index into result.found, which works because the buttons are added in the same order,
// with the refusal last. With two lines found there are three buttons and none is 2, so choosing 1
// returns 1 and choosing 2 returns -1.
int PlcDetectAction::chooseLine(const DetectionResult& result) const
{
    if (result.found.size() == 1)
        return 0;
    QStringList lines;
    QStringList buttons;
    for (const DetectedLine& found : result.found) {
        QStringList stations;
        for (int station : found.stations)
            stations << QString::number(station);
        lines << tr("%1（站 %2）").arg(PlcLine::text(found.line), stations.join(tr("、")));
        buttons << PlcLine::text(found.line);
    }
    buttons << tr("都不采用");
    const int none = int(buttons.size()) - 1;
    const int chosen =
        Prompt::choose(m_widgets.bar->window(),
                       tr("PLC在以下串口参数下有应答：\n%1\n\n项目采用哪一个？").arg(lines.join(QLatin1Char('\n'))),
                       tr("检测串口参数"), buttons, 0, none);
    return chosen == none ? -1 : chosen;
}

void PlcDetectAction::applyLine(const LineSettings& line, const QString& caption)
{
    const LineSettings now = LineCommandValues::fromSettings(m_document->settings()).line;
    if (line == now) {
        Prompt::message(m_widgets.bar->window(),
                        tr("PLC按项目现在的串口参数 %1 应答，不需要修改。").arg(PlcLine::text(line)), caption);
        return;
    }
    CommSettings after = m_document->settings();
    // The serial code is tried first, so a line that has none ends here without the question.
    // after is a copy, so the project is untouched until changeSettings().
    if (!line.toSerialCode(&after.serialCode) ||
        !m_askLineChange(tr("PLC按串口参数 %1 应答（项目现在是 %2）。\n").arg(PlcLine::text(line), PlcLine::text(now))))
        return;
    // One step of its own, joined to no edit of the settings page before or after it.
    m_document->finishEdit();
    DocumentSteps::changeSettings(*m_document, after, tr("采用检测到的串口参数"), -1);
    m_document->finishEdit();
}
