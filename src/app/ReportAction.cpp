// SPDX-License-Identifier: MIT
#include "ReportAction.h"

#include "FileDialogs.h"
#include "UserSettings.h"
#include "ui/common/Prompt.h"

#include "device/DeviceSession.h"
#include "document/ProjectDocument.h"
#include "report/CommissioningReport.h"

#include <QAction>
#include <QWidget>

// Offers a menu action that exports the commissioning report as a PDF, and collects during the
// session what goes into it. onFinished() notes downloads and query answers in m_facts as the
// session reports them; exportReport() joins these facts with the project, the PLC readings and
// the names the user enters. An export needs no earlier download or query: it takes m_facts as it
// stands.
ReportAction::ReportAction(QWidget* window, DeviceSession* session, const ProjectDocument* document,
                           std::function<bool()> settingsReady)
    : QObject(window), m_window(window), m_session(session), m_document(document),
      m_settingsReady(std::move(settingsReady)), m_action(new QAction(tr("导出调试报告(PDF)…"), window))
{
    m_action->setObjectName(QStringLiteral("actionExportReport"));
    connect(m_action, &QAction::triggered, this, &ReportAction::exportReport);
    connect(session, &DeviceSession::finished, this, &ReportAction::onFinished);
}

void ReportAction::onFinished(const ActionResult& result)
{
    if (result.action == ActionResult::Action::Download) {
        // A failed download is noted too, unlike a failed query. Port name and remote id are read
        // now, as the result arrives, because the connection may be another by the time of the
        // export.
        m_facts.noteDownload(result, m_session->serialConnection().portName(), m_session->relayConnection().remoteId());
        return;
    }
    if (result.action != ActionResult::Action::Query)
        return;
    // Every query's, the buttons' and the watch's; an answer cut short (the connection lost) or missing leaves
    // the last one read.
    if (result.succeeded() && !result.answer.isEmpty())
        m_facts.noteAnswer(result.command, result.answer);
}

void ReportAction::exportReport()
{
    // Asked first, so the user does not pick a file and fill in names for a report that is then
    // refused.
    if (!m_settingsReady())
        return;
    const QString path = FileDialogs::saveFileName(
        m_window, FileDialogs::Report, tr("导出调试报告"), FileDialogs::pdfFilter(), QStringLiteral("pdf"), true,
        FileDialogs::suggestedName(m_document->path(), tr("调试报告"), QStringLiteral("pdf")));
    if (path.isEmpty())
        return;
    // Who the report is for, as last entered: a field left empty is a blank line to fill in by hand.
    QStringList parties = UserSettings::reportParties();
    if (!Prompt::askTexts(m_window, tr("调试报告"), {tr("现场："), tr("客户："), tr("安装人员：")}, &parties))
        return;
    // Remembered before the PDF is written, so the names need not be typed again if writing fails.
    UserSettings::setReportParties(parties);
    ReportInput input;
    input.project = m_document->project();
    input.projectPath = m_document->path();
    input.unit = m_facts;
    // Without a source set by setPlcReadings(), input.plc keeps its default; calling an empty
    // std::function would throw.
    if (m_plcReadings)
        input.plc = m_plcReadings();
    // The positions follow the order of the labels given to askTexts() above; the two must change
    // together.
    input.site = parties.at(0);
    input.customer = parties.at(1);
    input.installer = parties.at(2);
    QString error;
    if (!CommissioningReport::writePdf(input, path, &error)) {
        Prompt::error(m_window, error);
        return;
    }
    Prompt::message(m_window, tr("调试报告已导出。"));
}
