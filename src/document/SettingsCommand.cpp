// SPDX-License-Identifier: MIT
#include "SettingsCommand.h"

#include "ProjectDocument.h"

#include <QCoreApplication>

namespace {

// Puts edits of the settings block and of the system variables flag on the undo history. Each
// command's redo and undo go through the document's apply methods, which signal the views. Pushing
// a settings command runs its redo first and then offers it to the command before it, so
// consecutive changes can fold into one.
bool sameSettings(const CommSettings& a, const CommSettings& b)
{
    return a.serialCode == b.serialCode && a.uploadPeriod == b.uploadPeriod && a.replyWait == b.replyWait &&
           a.commandInterval == b.commandInterval && a.protocol == b.protocol && a.mqtt.bytes() == b.mqtt.bytes() &&
           a.tcp.bytes() == b.tcp.bytes() && a.scadaCloud.bytes() == b.scadaCloud.bytes() &&
           a.http.bytes() == b.http.bytes();
}

} // namespace

SettingsCommand::SettingsCommand(ProjectDocument& document, const CommSettings& before, const CommSettings& after,
                                 const QString& text, int entry)
    : QUndoCommand(text), m_document(document), m_before(before), m_after(after), m_entry(entry),
      m_edit(document.editSerial())
{
    setObsolete(sameSettings(m_before, m_after));
}

void SettingsCommand::redo()
{
    m_document.applySettings(m_after);
}

void SettingsCommand::undo()
{
    m_document.applySettings(m_before);
}

int SettingsCommand::id() const
{
    // QUndoStack offers a merge only between equal ids other than -1, which also makes the cast in
    // mergeWith valid.
    return 0x5e77;
}

bool SettingsCommand::mergeWith(const QUndoCommand* other)
{
    const auto* next = static_cast<const SettingsCommand*>(other);
    if (next->m_entry != m_entry || next->m_edit != m_edit)
        return false;
    m_after = next->m_after;
    // Changing 1 to 2 and back to 1 merges into before 1, after 1; the stack then drops the step.
    setObsolete(sameSettings(m_before, m_after));
    return true;
}

SystemVariablesCommand::SystemVariablesCommand(ProjectDocument& document, bool on)
    : QUndoCommand(QCoreApplication::translate("SettingsCommand", "系统参数")), m_document(document), m_on(on)
{
}

void SystemVariablesCommand::redo()
{
    m_document.applySystemVariables(m_on);
}

void SystemVariablesCommand::undo()
{
    m_document.applySystemVariables(!m_on);
}
