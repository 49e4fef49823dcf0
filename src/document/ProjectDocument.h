// SPDX-License-Identifier: MIT
#pragma once

#include "project/Project.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QUndoStack;

// The open project: the settings block, the "系统参数" flag and the variable table, the file it belongs to, and
// the history of every change made to it since it was opened. The window's pages show it and change it only
// through its steps; a save, an export and a download read it as it is. Holds no widgets.
//
// Every change is a step on undoStack() (made by DocumentSteps) or goes through load(), which replaces the whole
// project as opening a file does. The signals say what changed, so that a view follows.
class ProjectDocument : public QObject
{
    Q_OBJECT
public:
    explicit ProjectDocument(QObject* parent = nullptr);
    ~ProjectDocument() override;

    const Project& project() const { return m_project; }
    const CommSettings& settings() const { return m_project.settings; }
    const VariableTable& table() const { return m_project.table; }
    bool systemVariables() const { return m_project.systemVariables; }

    // The file the project was last opened from or saved to; empty for none.
    const QString& path() const { return m_path; }
    void setPath(const QString& path);

    // Whether the project differs from what was last opened or saved: a change made and undone (by hand or
    // by undo) leaves nothing to save.
    bool isModified() const;
    // What the project holds now counts as saved.
    void markSaved();

    // Reads the file (the JSON form for a ".json" name, else the project file) into the project as Open does: the
    // file's settings clamped to what the page shows, the records of protocols the file does not hold kept, the history
    // cleared, the path set, the project saved. A file that cannot be read or is damaged changes nothing; error names
    // the file and the reason.
    bool open(const QString& path, QString* error);
    // Writes the project to path (the JSON form for a ".json" name, else the project file); on success the path is set
    // and the project counts as saved.
    bool save(const QString& path, QString* error);
    // The whole project replaced without a step, its settings clamped to what the page shows; the history is
    // cleared, as the steps of the previous project cannot be undone into another one.
    void load(const Project& project);
    // The flag set without a step (New starts without "系统参数").
    void resetSystemVariables();

    // The history of every change; the window's "撤销" and "重做" act on it.
    QUndoStack* undoStack() const { return m_undoStack; }

    // The edit of the settings page under way is finished: the next settings change starts a step of its own.
    void finishEdit() { ++m_editSerial; }
    // Which edit a settings step belongs to: a step joins the one before it only within the same edit.
    int editSerial() const { return m_editSerial; }

    // For the steps only: the change itself, with its signals, without a step of its own.
    void applySettings(const CommSettings& settings);
    void applySystemVariables(bool on);
    void applyInsert(int row, const VariableRecord& record);
    void applyRemove(int row);
    void applyRecord(int row, const VariableRecord& record);
    // Several records replaced at once: each row says so, the project once.
    void applyRecords(const QList<int>& rows, const QList<VariableRecord>& records);
    void applyTable(const VariableTable& table);
    // The rows a step leaves selected; none: no row stays selected.
    void selectRowsAfterStep(const QList<int>& rows) { emit rowsToSelect(rows); }

signals:
    void variableAboutToBeInserted(int row);
    void variableInserted(int row);
    void variableAboutToBeRemoved(int row);
    void variableRemoved(int row);
    void variableChanged(int row);
    void tableAboutToBeReset();
    void tableReset();
    void settingsChanged();
    void systemVariablesChanged(bool on);
    // The rows a step of the table leaves selected in the list.
    void rowsToSelect(const QList<int>& rows);
    void pathChanged(const QString& path);
    // Anything of the project changed (also by load): its modified state may have changed.
    void changed();

private:
    Project m_project;
    QString m_path;
    QByteArray m_saved;
    QUndoStack* m_undoStack;
    int m_editSerial = 0;
};
