// SPDX-License-Identifier: MIT
#pragma once

#include "project/CommSettings.h"

#include <QUndoCommand>

class ProjectDocument;

// One finished edit of the settings page: the settings block before and after it. The changes an entry makes
// while its edit goes on join into one step; an edit that ends where it began is no step at all.
class SettingsCommand : public QUndoCommand
{
public:
    SettingsCommand(ProjectDocument& document, const CommSettings& before, const CommSettings& after,
                    const QString& text, int entry);
    void redo() override;
    void undo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    ProjectDocument& m_document;
    CommSettings m_before;
    CommSettings m_after;
    int m_entry;
    int m_edit;
};

// "系统参数" ticked or cleared.
class SystemVariablesCommand : public QUndoCommand
{
public:
    SystemVariablesCommand(ProjectDocument& document, bool on);
    void redo() override;
    void undo() override;

private:
    ProjectDocument& m_document;
    bool m_on;
};
