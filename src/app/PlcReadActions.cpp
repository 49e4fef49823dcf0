// SPDX-License-Identifier: MIT
#include "PlcReadActions.h"

#include "PlcLink.h"
#include "editing/PlcBar.h"
#include "editing/PlcReadingColumns.h"
#include "ui/common/Prompt.h"

#include "document/ProjectDocument.h"
#include "plc/PlcWords.h"
#include "protocol/LineCommandValues.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

// Runs reading passes over the document's variable table and shows their values. A pass begins in
// startPass(), which claims the port, opens the line and starts m_check; readings then come in
// through onReading(), counts through onProgress() and the end through onFinished(). While
// m_watching is set, onFinished() arms m_nextPass, whose timeout begins the next pass, so the loop
// goes through the event loop and not by recursion. The claim on m_link is kept between such
// passes and given back by whichever of stop(), onFinished() or a failed startPass() ends the run.
PlcReadActions::PlcReadActions(QObject* parent, PlcLink& link, const ProjectDocument* document,
                               const PlcWidgets& widgets, std::function<void()> offerDetection)
    : QObject(parent), m_link(link), m_document(document), m_widgets(widgets),
      m_offerDetection(std::move(offerDetection)), m_check(link.master())
{
    m_nextPass.setSingleShot(true);
    // A pass that fails to start has already shown its reason in refuse(), so just the toggle is
    // left to reset.
    connect(&m_nextPass, &QTimer::timeout, this, [this] {
        if (m_watching && !startPass())
            showWatching(false);
    });
    connect(widgets.bar->readButton(), &QPushButton::clicked, this, &PlcReadActions::readOnce);
    connect(widgets.bar->watchButton(), &QPushButton::toggled, this, &PlcReadActions::setWatching);
    connect(&m_check, &PlcCheck::readingReady, this, &PlcReadActions::onReading);
    connect(&m_check, &PlcCheck::progress, this, &PlcReadActions::onProgress);
    connect(&m_check, &PlcCheck::finished, this, &PlcReadActions::onFinished);
    // A table none of whose variables was read (another project): the columns go.
    connect(document, &ProjectDocument::tableReset, this, [this] {
        if (running() || m_watching || m_widgets.readings->hasReadings())
            return;
        m_widgets.readings->setShown(false);
        m_widgets.summary->hide();
    });
}

void PlcReadActions::refuse(const QString& reason)
{
    Prompt::error(m_widgets.bar->window(), reason, tr("读取PLC"));
}

void PlcReadActions::readOnce()
{
    // m_watching is tested as well because between two passes running() can be false while the
    // watch still holds the port.
    if (running() || m_watching)
        return refuse(PlcWords::passRunning());
    m_passes = 0;
    startPass();
}

void PlcReadActions::setWatching(bool on)
{
    if (on == m_watching)
        return;
    if (!on)
        return stop();
    showWatching(true);
    // A single pass already under way counts as the first of the watch: it ends with m_watching
    // set, so m_passes goes from 0 to 1 and the next pass is armed.
    m_passes = 0;
    // A single pass under way goes on; the next follows it.
    if (!running() && !startPass())
        showWatching(false);
}

void PlcReadActions::stop()
{
    // The timer and the watch are ended before the pass, so a pass that still ends complete arms
    // no other.
    m_nextPass.stop();
    showWatching(false);
    // A running pass is asked to stop and its port is released in onFinished(). Between passes
    // there is no such end to wait for, so the claim is given back here, and only when reading
    // holds it: a write's claim must stay.
    if (running())
        m_check.stop();
    else if (m_link.holder() == PlcLink::Holder::Reading)
        m_link.release();
}

void PlcReadActions::showWatching(bool on)
{
    m_watching = on;
    QPushButton* button = m_widgets.bar->watchButton();
    // Without the blocker setChecked() would emit toggled() and come back into setWatching().
    const QSignalBlocker quiet(button);
    button->setChecked(on);
}

bool PlcReadActions::startPass()
{
    QString why;
    // 连续读取 holds the port from one pass to the next.
    if (m_link.holder() != PlcLink::Holder::Reading && !m_link.claim(PlcLink::Holder::Reading, &why)) {
        refuse(why);
        return false;
    }
    const Project& project = m_document->project();
    if (project.table.variableCount() == 0) {
        why = tr("变量表中没有变量可读取。");
    } else if (m_link.open(LineCommandValues::fromSettings(project.settings).line, &why) &&
               m_check.start(project, false, &why)) {
        // The readings carry slot numbers of the table the pass began with. They are looked up in
        // this copy, so an edit of the document during the pass does not shift them to another
        // variable.
        m_passTable = project.table;
        m_widgets.readings->setShown(true);
        return true;
    }
    // Each failure after the claim ends up here, also one between two passes of a watch, so the
    // port does not stay held.
    m_link.release();
    refuse(why);
    return false;
}

void PlcReadActions::onReading(const PlcReading& reading)
{
    m_widgets.readings->setReading(m_passTable.slot(reading.slot), reading);
}

void PlcReadActions::onProgress(int done, int total)
{
    // The first pass shows how far it got; later passes leave the last summary standing.
    if (m_passes > 0)
        return;
    QLabel* summary = m_widgets.summary;
    summary->setText(tr("正在读取PLC：%1/%2").arg(done).arg(total));
    summary->show();
}

void PlcReadActions::onFinished(const PlcPassResult& result)
{
    // The hints that needed the whole pass (neighbours, silent stations) came with its end.
    for (const PlcReading& r : result.readings) {
        if (!r.hints.isEmpty())
            m_widgets.readings->setReading(m_passTable.slot(r.slot), r);
    }
    // Stored before the signal goes out, so a receiver that calls shownPass() gets this pass and
    // not the one before.
    m_lastEnded = result;
    emit passFinished(result);
    QLabel* summary = m_widgets.summary;
    if (!result.complete()) {
        // An incomplete pass ends the watch too, whatever cut it short. If it was the first, its
        // progress text is replaced; after that the summary of the last complete pass stays.
        m_nextPass.stop();
        showWatching(false);
        m_link.release();
        if (m_passes == 0)
            summary->setText(result.stopped ? tr("读取已停止") : result.portLost);
        if (!result.portLost.isEmpty())
            Prompt::error(m_widgets.bar->window(), result.portLost, tr("PLC 串口错误"));
        return;
    }
    ++m_passes;
    QString text = PlcWords::summary(result);
    if (result.noStationAnswered)
        text += tr("；") + PlcWords::noStationAnswered();
    if (m_watching)
        text += tr("（连续读取第 %1 遍）").arg(m_passes);
    summary->setText(text);
    summary->show();
    if (m_watching) {
        // A timeout of 0 lets this handler return and pending events, such as a click on the
        // toggle, be handled before the next pass.
        m_nextPass.start(0);
        return;
    }
    // Released before m_offerDetection runs, so what that starts does not meet reading's claim.
    m_link.release();
    if (result.noStationAnswered && m_offerDetection)
        m_offerDetection();
}

PlcPassResult PlcReadActions::shownPass() const
{
    PlcPassResult pass = m_lastEnded;
    pass.readings = m_widgets.readings->shownReadings();
    return pass.readings.isEmpty() ? PlcPassResult{} : pass;
}
