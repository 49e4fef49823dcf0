#pragma once

#include "CliCommand.h"
#include "CliLink.h"

#include "device/DeviceSession.h"

#include <QFile>
#include <QIODevice>
#include <QObject>
#include <QTimer>

#include <functional>

// One device command of dtuconf-cli, from the event loop: opens the road of the shared options, runs its
// steps one after the other on a device session, writes the transcript where the options say, and tells the
// exit code. SIGINT or SIGTERM stops it as the window's stop button does (a second one at once): the reason
// on stderr, exit status 130.
class CliDeviceRun : public QObject
{
    Q_OBJECT
public:
    static constexpr int InterruptedExit = 130;
    static constexpr int ConnectTimeoutMs = 15000;

    // Starts one action of the session on its chosen road; false with the reason when it cannot start.
    using Step = std::function<bool(DeviceSession& session, QString* refusal)>;
    // Reports a step's result; returns the exit code that ends the run, or -1 to go on with the next step.
    using Report = std::function<int(const SessionResult& result)>;

    CliDeviceRun(const CliLink& link, QIODevice& out, QIODevice& err, CliCommand::Done done);

    // For a command that takes only the shared options: the run, or null after telling done the refusal of a
    // wrong command line (exit 2).
    static CliDeviceRun* forOptions(const QCommandLineParser& parsed, const CliCommand& command, QIODevice& out,
                                    QIODevice& err, const CliCommand::Done& done);

    DeviceSession& session() { return m_session; }
    void addStep(Step step, Report report);
    // Opens the log and the road, then runs the steps. Deletes itself once done has been told.
    void start();
    // An interrupt while no action runs ends the run with this exit code and no message (a watch ends so);
    // otherwise it is a stop: "已停止", exit 130. An interrupt during an action cancels it either way.
    void setIdleInterruptExit(int code) { m_idleInterruptExit = code; }
    // Ends the run with the reason, exit 1: for a step whose action starts later (after a wait) and is refused.
    void abort(const QString& reason) { fail(reason); }

private:
    void onRelayConnected();
    void onRelayFault(const QString& message);
    void runNext();
    void onFinished(const SessionResult& result);
    void onInterrupted();
    void writeTranscript(const QString& line);
    void finish(int code);
    int fail(const QString& reason, int code = 1);

    CliLink m_link;
    QIODevice& m_out;
    QIODevice& m_err;
    CliCommand::Done m_done;
    DeviceSession m_session;
    QFile m_log;
    QTimer m_connectTimeout;
    QList<std::pair<Step, Report>> m_steps;
    int m_next = 0;
    bool m_connecting = false;
    bool m_finished = false;
    int m_interrupts = 0;
    int m_idleInterruptExit = -1;
};
