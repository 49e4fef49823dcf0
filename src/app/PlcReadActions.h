// SPDX-License-Identifier: MIT
#pragma once

#include "PlcWidgets.h"

#include "plc/PlcCheck.h"
#include "project/VariableTable.h"

#include <QObject>
#include <QTimer>

#include <functional>

class PlcLink;
class ProjectDocument;

// 读取 and 连续读取 on the variable page: a pass over the document's table as the unit polls it, on the PLC's
// port at the project's line; with 连续读取 the next pass starts as soon as one ends, each reading the project
// as it then is, until the toggle, another port, a lost port or leaving stops it. Each reading goes into its
// row's two cells as it comes (only those cells change); the summary line under the list sums up the pass.
// Nothing of the project changes.
class PlcReadActions : public QObject
{
    Q_OBJECT
public:
    // offerDetection: asked after a single pass that no station answered.
    PlcReadActions(QObject* parent, PlcLink& link, const ProjectDocument* document, const PlcWidgets& widgets,
                   std::function<void()> offerDetection);

    void readOnce();
    void setWatching(bool on);
    // Ends a pass running and 连续读取.
    void stop();
    bool running() const { return m_check.running(); }
    bool watching() const { return m_watching; }
    // The readings as the list shows them, for the commissioning report: the last pass's line and requests
    // with every reading still shown, at its variable's slot now (an edited variable's is left out); empty
    // when none is shown.
    PlcPassResult shownPass() const;

signals:
    // Each pass's end, complete or not.
    void passFinished(const PlcPassResult& result);

private:
    bool startPass();
    void onReading(const PlcReading& reading);
    void onProgress(int done, int total);
    void onFinished(const PlcPassResult& result);
    void showWatching(bool on);
    void refuse(const QString& reason);

    PlcLink& m_link;
    const ProjectDocument* m_document;
    PlcWidgets m_widgets;
    std::function<void()> m_offerDetection;
    PlcCheck m_check;
    VariableTable m_passTable; // the table as the running pass reads it
    PlcPassResult m_lastEnded; // the last pass that ended, complete or not
    QTimer m_nextPass;
    bool m_watching = false;
    int m_passes = 0; // of this 连续读取
};
