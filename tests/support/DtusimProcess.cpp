// SPDX-License-Identifier: MIT
#include "DtusimProcess.h"

#include "TestFiles.h"

#include <QDeadlineTimer>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

// Runs the simulator as a child process and reads back what it logged. Both start forms add their
// log option and go through launch(), which keeps the first output line; ptyPath(), relayPort()
// and loggedBeforeMarker() work from that line, so they need a start that returned true.
DtusimProcess::DtusimProcess() = default;

DtusimProcess::~DtusimProcess()
{
    stop();
}

// Asks for an exit first and kills after 5 seconds without one; the last wait then collects the
// killed process. A later call, as from the destructor, finds nothing running and does nothing.
void DtusimProcess::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QString DtusimProcess::binary()
{
    return QStringLiteral(DTUCONF_BINARY_DIR "/tools/dtusim/dtusim");
}

bool DtusimProcess::start(const QStringList& arguments)
{
    return launch(arguments + QStringList{QStringLiteral("--log"), m_dir.filePath(QStringLiteral("received.bin"))});
}

bool DtusimProcess::startFleet(const QStringList& arguments)
{
    return launch(arguments + QStringList{QStringLiteral("--log-dir"), m_dir.filePath(QStringLiteral("units"))});
}

QByteArray DtusimProcess::loggedBy(const QString& unit) const
{
    return TestFiles::read(m_dir.filePath(QStringLiteral("units/%1.log").arg(unit)));
}

bool DtusimProcess::launch(const QStringList& arguments)
{
    QStringList args = arguments;
    // A --timeout given by the caller wins over this default.
    if (!args.contains(QStringLiteral("--timeout")))
        args << QStringLiteral("--timeout") << QStringLiteral("120");
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start(binary(), args);
    const QDeadlineTimer deadline(15000);
    // A read may bring only part of a line, so the wait repeats within one 15-second limit and
    // ends early if the process exits.
    while (!m_process.canReadLine() && !deadline.hasExpired()) {
        if (!m_process.waitForReadyRead(int(deadline.remainingTime())))
            break;
    }
    if (!m_process.canReadLine()) {
        m_error = QString::fromLocal8Bit(m_process.readAllStandardError());
        return false;
    }
    m_firstLine = QString::fromLocal8Bit(m_process.readLine()).trimmed();
    return true;
}

bool DtusimProcess::startConnection(bool relay, const QStringList& faults, const QString& id, const QString& password)
{
    if (!relay) {
        if (!start(faults))
            return false;
        m_cliConnection = {QStringLiteral("--port"), ptyPath()};
        return true;
    }
    // Port 0 lets the system choose a free port; relayPort() takes the real one from the first
    // line.
    if (!start(QStringList{QStringLiteral("--relay"), QStringLiteral("--port"), QStringLiteral("0"),
                           QStringLiteral("--id"), id, QStringLiteral("--password"), password} +
               faults))
        return false;
    m_cliConnection = {QStringLiteral("--relay"),    QStringLiteral("127.0.0.1:%1").arg(relayPort()),
                       QStringLiteral("--id"),       id,
                       QStringLiteral("--password"), password};
    return true;
}

quint16 DtusimProcess::relayPort() const
{
    return quint16(m_firstLine.section(QLatin1Char(':'), -1).toUInt());
}

QByteArray DtusimProcess::logged() const
{
    return TestFiles::read(m_dir.filePath(QStringLiteral("received.bin")));
}

std::optional<QByteArray> DtusimProcess::loggedBeforeMarker(int timeoutMs) const
{
    static const QByteArray marker("DTUSIM-TEST-MARKER\r\n");
    // O_NOCTTY keeps the pseudo-terminal from becoming the test's controlling terminal.
    const int fd = ::open(m_firstLine.toLocal8Bit().constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    const bool written = ::write(fd, marker.constData(), size_t(marker.size())) == marker.size();
    ::close(fd);
    // The log file is read afresh at each check until the marker ends it.
    if (!written || !QTest::qWaitFor([&] { return logged().endsWith(marker); }, timeoutMs))
        return std::nullopt;
    return logged().chopped(marker.size());
}
