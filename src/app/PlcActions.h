// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class DeviceSession;
class PlcDetectAction;
class PlcLink;
class PlcReadActions;
class PlcWriteAction;
class ProjectDocument;
class VariablePage;

// The variable page's PLC actions on one PLC connection: reading (读取, 连续读取), the line detection and the
// write. Another port named stops a reading or a detection; so does leaving the program (stop()).
class PlcActions : public QObject
{
    Q_OBJECT
public:
    // session: whose serial port the PLC's must not be. askLineChange: the window's question before the
    // project's serial line changes.
    PlcActions(QObject* parent, const DeviceSession* session, ProjectDocument* document, VariablePage* page,
               std::function<bool(const QString& lead)> askLineChange);
    ~PlcActions() override;

    PlcLink& link() const { return *m_link; }
    PlcReadActions& reading() const { return *m_reading; }
    PlcDetectAction& detection() const { return *m_detection; }
    PlcWriteAction& writing() const { return *m_writing; }

    void stop();

private:
    PlcLink* m_link;
    PlcReadActions* m_reading;
    PlcDetectAction* m_detection;
    PlcWriteAction* m_writing;
};
