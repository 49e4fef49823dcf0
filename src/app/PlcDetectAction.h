// SPDX-License-Identifier: MIT
#pragma once

#include "PlcWidgets.h"

#include "plc/LineDetection.h"

#include <QObject>
#include <QString>

#include <functional>

class PlcLink;
class ProjectDocument;

// 检测串口参数… on the variable page: which line settings the PLC answers at, for the stations of the table. A
// setting found can be applied to the project after the question that 文件 → 修改串口参数… asks, as one step of
// its own; several found, the user picks one first. The button stops a detection under way.
class PlcDetectAction : public QObject
{
    Q_OBJECT
public:
    // askLineChange: the window's question before the project's serial line changes, with a lead of its own.
    PlcDetectAction(QObject* parent, PlcLink& link, ProjectDocument* document, const PlcWidgets& widgets,
                    std::function<bool(const QString& lead)> askLineChange);

    void start();
    void stop();
    bool running() const { return m_detection.running(); }

signals:
    // The detection's end, after its result was shown (and applied or not).
    void finished(const DetectionResult& result);

private:
    void onProgress(int done, int total);
    void onFinished(const DetectionResult& result);
    // The setting to apply among those found; -1 when the user chose none.
    int chooseLine(const DetectionResult& result) const;
    void applyLine(const LineSettings& line, const QString& caption);
    void showRunning(bool running);

    PlcLink& m_link;
    ProjectDocument* m_document;
    PlcWidgets m_widgets;
    std::function<bool(const QString&)> m_askLineChange;
    LineDetection m_detection;
    QString m_summaryBefore;
    bool m_summaryShown = false;
};
