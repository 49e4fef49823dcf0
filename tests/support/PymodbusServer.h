// SPDX-License-Identifier: MIT
#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

// tests/support/pymodbus_rtu_server.py, a Modbus RTU slave of pymodbus (an implementation independent of ours),
// on one of two pseudo-terminals joined by socat; port() names the other, the one our master opens. Stopped when
// this object goes away.
class PymodbusServer
{
public:
    ~PymodbusServer()
    {
        for (QProcess* process : {&m_server, &m_socat}) {
            process->kill();
            process->waitForFinished(5000);
        }
    }

    // True once the server says it listens.
    bool start()
    {
        const QString plcEnd = m_dir.filePath(QStringLiteral("plc"));
        // pymodbus opens a port by its name.
        m_socat.start(QStringLiteral("socat"), {QStringLiteral("pty,raw,echo=0,link=%1").arg(plcEnd),
                                                QStringLiteral("pty,raw,echo=0,link=%1").arg(port())});
        if (!QTest::qWaitFor([&] { return QFile::exists(plcEnd) && QFile::exists(port()); }, 10000))
            return false;
        m_server.start(QStringLiteral("/usr/bin/python3"),
                       {QStringLiteral(DTUCONF_SOURCE_DIR "/tests/support/pymodbus_rtu_server.py"), plcEnd});
        return m_server.waitForReadyRead(20000) && m_server.readLine().trimmed() == "ready";
    }
    QString port() const { return m_dir.filePath(QStringLiteral("ours")); }

private:
    QTemporaryDir m_dir;
    QProcess m_socat;
    QProcess m_server;
};
