// SPDX-License-Identifier: MIT
#include "CliConsoleReporter.h"

#include "CliDeviceRun.h"
#include "CliLink.h"
#include "CliOutput.h"
#include "SignalOutput.h"

#include "device/SessionReport.h"
#include "project/Cp936.h"
#include "protocol/SignalReading.h"

// Prints the steps of a device run: results on m_out, the progress bar and failures on m_err.
// started() draws the bar if setBar() gave a position, drawBar() redraws it, and succeeded() and
// failed() close it through endBar() before printing anything. consoleDeviceRun() builds the run
// that drives such a reporter from the parsed connection options.
void CliConsoleReporter::drawBar(int position)
{
    // "[##########          ]  50%" redrawn in place.
    constexpr int width = 40;
    // Integer division rounds down: 50 gives 20 of 40 cells and 99 gives 39, so the bar is full
    // only at 100.
    const int filled = position * width / 100;
    m_err.write(QStringLiteral("\r[%1%2] %3%")
                    .arg(QString(filled, QLatin1Char('#')), QString(width - filled, QLatin1Char(' ')))
                    .arg(position, 3)
                    .toUtf8());
}

void CliConsoleReporter::started(DeviceStep step)
{
    if (step == DeviceStep::Download && m_barFrom >= 0) {
        m_barShown = true;
        drawBar(m_barFrom);
    }
}

void CliConsoleReporter::endBar(DeviceStep step)
{
    // The bar leaves the cursor on its line; the line feed keeps the next message off it. Clearing
    // the flag makes this happen once.
    if (step == DeviceStep::Download && m_barShown) {
        m_barShown = false;
        m_err.write("\n");
    }
}

void CliConsoleReporter::succeeded(DeviceStep step, const ActionResult& result)
{
    endBar(step);
    switch (step) {
    case DeviceStep::Connect:
        return;
    case DeviceStep::EnterConfig:
    case DeviceStep::Download:
        CliOutput::line(m_out, SessionReport::words(result).line);
        if (step == DeviceStep::Download && !m_leftOut.isEmpty())
            CliOutput::line(m_out, m_leftOut);
        return;
    case DeviceStep::Info:
    case DeviceStep::Signal:
        // JSON replaces both the raw answer and the decoded signal line; a restart's answer
        // ignores the setting.
        if (m_json) {
            m_out.write(SignalOutput::jsonLine(step == DeviceStep::Info ? SignalOutput::infoJson(result.answer)
                                                                        : SignalOutput::signalJson(result.answer)));
            return;
        }
        break;
    case DeviceStep::Reboot:
        break;
    }
    m_out.write(Cp936::decode(result.answer).toUtf8());
    // Adds the line feed only where the answer lacks one; an empty answer prints nothing.
    if (!result.answer.isEmpty() && !result.answer.endsWith('\n'))
        m_out.write("\n");
    // The signal answer read: its dBm and quality word after the answer as received.
    if (step == DeviceStep::Signal) {
        if (const SignalReading reading = SignalReading::parse(result.answer); reading.isValid())
            CliOutput::line(m_out, reading.decodedLine());
    }
}

int CliConsoleReporter::failed(const StepFailure& failure)
{
    endBar(failure.step);
    return CliOutput::fail(m_err, failure.message(), exitCodeOf(failure));
}

// The caller adds steps and calls start() on the returned run, but must not delete it: the run
// deletes itself when it finishes.
CliDeviceRun* consoleDeviceRun(const QCommandLineParser& parsed, const CliCommand& command, QIODevice& out,
                               QIODevice& err, const CliCommand::Done& done, std::shared_ptr<StepReporter> reporter)
{
    CliLink link;
    if (const int code = link.read(parsed, command, err)) {
        done(code);
        return nullptr;
    }
    if (!reporter)
        reporter = std::make_shared<CliConsoleReporter>(out, err);
    return new CliDeviceRun(link, std::move(reporter), &err, done);
}
