// SPDX-License-Identifier: MIT
#include "ProjectDocument.h"

#include "project/PageDefaults.h"
#include "project/PageLimits.h"
#include "project/ProjectFile.h"
#include "project/ProjectLoader.h"

#include <QUndoStack>

ProjectDocument::ProjectDocument(QObject* parent) : QObject(parent), m_undoStack(new QUndoStack(this))
{
    // A new window's project is what the page shows at start.
    m_project.settings = PageDefaults::settings();
    markSaved();
}

ProjectDocument::~ProjectDocument()
{
    // The history is a child, emptied after this object is gone: its last index change must not reach views.
    m_undoStack->disconnect();
}

void ProjectDocument::setPath(const QString& path)
{
    m_path = path;
    emit pathChanged(path);
}

bool ProjectDocument::isModified() const
{
    return encodeProjectFile(m_project) != m_saved;
}

void ProjectDocument::markSaved()
{
    m_saved = encodeProjectFile(m_project);
    emit changed();
}

bool ProjectDocument::open(const QString& path, QString* error)
{
    // The reader checks the whole file before it changes anything, and keeps the records of the protocols the
    // file does not hold. A ".json" name is the readable JSON form; any other the project file.
    Project read = m_project;
    const bool json = projectFormatOf(path) == ProjectFormat::Json;
    if (!(json ? loadProject(path, read, error) : readProjectFile(path, read, error)))
        return false;
    load(read);
    setPath(path);
    markSaved();
    return true;
}

bool ProjectDocument::save(const QString& path, QString* error)
{
    // A ".json" name gets the readable JSON form, so a project opened in it is saved in it; any other the
    // project file, as the program always wrote it.
    const bool json = projectFormatOf(path) == ProjectFormat::Json;
    if (!(json ? saveProject(path, m_project, error) : writeProjectFile(path, m_project, error)))
        return false;
    setPath(path);
    markSaved();
    return true;
}

void ProjectDocument::load(const Project& project)
{
    m_undoStack->clear();
    ++m_editSerial;
    emit tableAboutToBeReset();
    m_project = project;
    m_project.settings = PageLimits::clamped(project.settings);
    emit tableReset();
    emit settingsChanged();
    emit systemVariablesChanged(m_project.systemVariables);
    emit changed();
}

void ProjectDocument::resetSystemVariables()
{
    applySystemVariables(false);
}

void ProjectDocument::applySettings(const CommSettings& settings)
{
    m_project.settings = settings;
    emit settingsChanged();
    emit changed();
}

void ProjectDocument::applySystemVariables(bool on)
{
    m_project.systemVariables = on;
    emit systemVariablesChanged(on);
    emit changed();
}

void ProjectDocument::applyInsert(int row, const VariableRecord& record)
{
    emit variableAboutToBeInserted(row);
    m_project.table.insertRecord(row, record);
    emit variableInserted(row);
    emit changed();
}

void ProjectDocument::applyRemove(int row)
{
    emit variableAboutToBeRemoved(row);
    m_project.table.removeRecord(row);
    emit variableRemoved(row);
    emit changed();
}

void ProjectDocument::applyRecord(int row, const VariableRecord& record)
{
    m_project.table.slot(row) = record;
    emit variableChanged(row);
    emit changed();
}

void ProjectDocument::applyRecords(const QList<int>& rows, const QList<VariableRecord>& records)
{
    for (qsizetype i = 0; i < rows.size(); ++i) {
        m_project.table.slot(rows.at(i)) = records.at(i);
        emit variableChanged(rows.at(i));
    }
    emit changed();
}

void ProjectDocument::applyTable(const VariableTable& table)
{
    emit tableAboutToBeReset();
    m_project.table = table;
    emit tableReset();
    emit changed();
}
