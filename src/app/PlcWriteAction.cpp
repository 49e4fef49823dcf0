// SPDX-License-Identifier: MIT
#include "PlcWriteAction.h"

#include "PlcLink.h"
#include "editing/PlcReadingColumns.h"
#include "editing/VariablePage.h"
#include "ui/common/Prompt.h"

#include "document/ProjectDocument.h"
#include "plc/PlcCheck.h"
#include "plc/PlcWords.h"
#include "plc/PlcWrite.h"
#include "protocol/LineCommandValues.h"

// Writes one variable's value to the PLC in two stages. write() checks the record, claims the
// port, asks for the value and a confirmation, opens the line, hands the request to the link's
// master and returns; onFinished() later takes the outcome, frees the port and reports it. The
// master also serves reading passes, so m_writing tells whether an outcome belongs to this action.
PlcWriteAction::PlcWriteAction(QObject* parent, PlcLink& link, const ProjectDocument* document, VariablePage* page)
    : QObject(parent), m_link(link), m_document(document), m_page(page)
{
    connect(page, &VariablePage::plcWriteRequested, this, &PlcWriteAction::write);
    connect(&link.master(), &RtuMaster::finished, this, &PlcWriteAction::onFinished);
}

void PlcWriteAction::write(int slot)
{
    QWidget* window = m_page->window();
    const QString caption = tr("写入PLC");
    if (slot < 0 || slot >= m_document->table().variableCount())
        return;
    const VariableRecord record = m_document->table().slot(slot);
    QString why = PlcWrite::refusal(record);
    // The claim is tried only if refusal() gave no reason. From here the port is held while the
    // boxes are open, so each later way out has to release it, until onFinished() does so for a
    // request that was sent.
    if (!why.isEmpty() || !m_link.claim(PlcLink::Holder::Writing, &why))
        return Prompt::error(window, why, caption);
    // The value last read is where the entry starts.
    const std::optional<PlcReading> read = m_page->readings()->reading(slot);
    QStringList value{read ? read->decoded.text : QString()};
    ModbusRequest request;
    const QString name = record.text(VariableRecord::Text::VarName);
    const bool asked = Prompt::askTexts(
        window, caption, {tr("“%1”（%2）写入的值，按小数位、不经线性变换：").arg(name, PlcWords::registerText(record))},
        &value);
    if (asked && !PlcWrite::request(record, value.value(0), &request, &why)) {
        m_link.release();
        return Prompt::error(window, tr("“%1”不能写入：%2").arg(name, why), caption);
    }
    // 否 is the default: nothing goes out without a "是".
    if (!asked ||
        !Prompt::question(window, PlcWords::writeConfirmation(record, request) + tr("\n\n确定写入吗？"), caption))
        return m_link.release();
    const LineCommandValues values = LineCommandValues::fromSettings(m_document->settings());
    if (!m_link.open(values.line, &why)) {
        m_link.release();
        return Prompt::error(window, why, caption);
    }
    // The message at the end names the variable as it was when sent, even if the table changes
    // meanwhile.
    m_record = record;
    // Set before send(), so that an outcome is recognised however soon it comes.
    m_writing = true;
    m_link.master().send(request, PlcCheck::replyDeadlineMs(values.replyWait));
}

void PlcWriteAction::onFinished(const RtuOutcome& outcome)
{
    if (!m_writing)
        return;
    // Cleared and released before the boxes below, which wait for the user; meanwhile running() is
    // false and the port can be claimed again.
    m_writing = false;
    m_link.release();
    const QString failure = PlcWords::writeFailure(outcome);
    if (failure.isEmpty())
        Prompt::message(m_page->window(), PlcWords::written(m_record), tr("写入PLC"));
    else
        Prompt::error(m_page->window(), failure, tr("写入PLC"));
    emit finished(failure);
}
