// SPDX-License-Identifier: MIT
#pragma once

#include "CliCommand.h"
#include "StepReporter.h"

#include <QIODevice>
#include <QString>
#include <memory>

// How a device command of dtuconf-cli reports its steps: what the unit said on stdout ("成功进入配置模式！",
// "下载成功！", a query's answer as received), a failure as one line on stderr. With a bar, the download's
// progress is drawn on stderr in place.
class CliConsoleReporter : public StepReporter
{
public:
    CliConsoleReporter(QIODevice& out, QIODevice& err) : m_out(out), m_err(err) {}

    // A line printed after a confirmed download: what the connection did not send.
    void setLeftOut(const QString& leftOut) { m_leftOut = leftOut; }
    // The answers of the queries as one JSON object a line (with their fields read) instead of as received.
    void setJson(bool json) { m_json = json; }
    // Draws the download's bar; the run's session reports the positions through drawBar().
    void setBar(int initialPosition) { m_barFrom = initialPosition; }
    void drawBar(int position);

    void started(DeviceStep step) override;
    void succeeded(DeviceStep step, const ActionResult& result) override;
    int failed(const StepFailure& failure) override;

private:
    void endBar(DeviceStep step);

    QIODevice& m_out;
    QIODevice& m_err;
    QString m_leftOut;
    int m_barFrom = -1; // -1: no bar
    bool m_barShown = false;
    bool m_json = false;
};

class CliDeviceRun;

// The run of a device command on the shared connection options, reporting on out and err (or to the reporter given):
// null after reporting to done the refusal of a wrong command line (exit 2).
CliDeviceRun* consoleDeviceRun(const QCommandLineParser& parsed, const CliCommand& command, QIODevice& out,
                               QIODevice& err, const CliCommand::Done& done,
                               std::shared_ptr<StepReporter> reporter = nullptr);
