// SPDX-License-Identifier: MIT
#pragma once

// The window remembers choices in the user's settings: every window test keeps them in a folder of its own.
#include "TemporarySettings.h"

#include "app/MainWindow.h"
#include "document/ProjectDocument.h"
#include "editing/VariablePage.h"
#include "project/VariableRecord.h"
#include "ui/common/Prompt.h"

#include <QComboBox>
#include <QTest>
#include <QTimer>

// The catalogues of the build, which InterfaceLanguage::install takes.
inline QString builtCatalogues()
{
    return QStringLiteral(DTUCONF_BINARY_DIR "/share/dtuconf/translations");
}

// The caption as the window system shows it: "[*]" is "*" while the window is marked modified.
// Everything the window had queued for its event loop has run: a zero timer started now fires after it.
inline bool queuedWorkDone()
{
    QObject marker;
    bool fired = false;
    QTimer::singleShot(0, &marker, [&fired] { fired = true; });
    return QTest::qWaitFor([&fired] { return fired; }, 5000);
}

inline QString shownTitle(const QWidget* window)
{
    QString title = window->windowTitle();
    return title.replace(QStringLiteral("[*]"), window->isWindowModified() ? QStringLiteral("*") : QString());
}

// Control lookup by object name; a missing control ends the test run with its name.
template <class T> T* control(const QObject* root, const char* name)
{
    T* found = root->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Picks an item as a user does, so the box's handler runs.
inline void choose(QComboBox* box, int index)
{
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// A small variable whose name tells it apart.
inline VariableRecord makeVariable(int address, const QString& name)
{
    VariableRecord r{};
    r.setAddress(quint16(address));
    r.setRegType(3);
    r.setDataType(1);
    r.setStation(1);
    r.setText(VariableRecord::Text::VarName, name, nullptr);
    r.setText(VariableRecord::Text::BindName, name, nullptr);
    return r;
}

// count variables named prefix0, prefix1, … put straight into the window's project (no step to undo), as
// opening a file would.
inline void addVariables(MainWindow& window, int count, const QString& prefix)
{
    Project project = window.document()->project();
    VariableTable& table = project.table;
    for (int i = 0; i < count && !table.isFull(); ++i) {
        table.slotForNew() = makeVariable(100 + i, prefix + QString::number(i));
        table.commitNew();
    }
    window.document()->load(project);
}

// The window's project with change applied, put in as opening a file would.
template <class Change> void changeProject(MainWindow& window, Change change)
{
    Project project = window.document()->project();
    change(project);
    window.document()->load(project);
}

// Every test runs with Prompt in test mode: messages are recorded and file dialogs answer from a queue.
struct PromptTestMode
{
    PromptTestMode() { Prompt::setTestMode(true); }
    ~PromptTestMode() { Prompt::setTestMode(false); }
};
