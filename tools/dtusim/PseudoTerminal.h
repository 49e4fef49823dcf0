// SPDX-License-Identifier: MIT
#pragma once

#include "project/LineSettings.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

// The master side of a pseudo-terminal, for a simulated device: the program under test opens the slave path
// (or the link to it) as its serial port. What arrives is signalled; what is written waits for room.
class PseudoTerminal : public QObject
{
    Q_OBJECT
public:
    explicit PseudoTerminal(QObject* parent = nullptr);
    ~PseudoTerminal() override;

    // Creates the pseudo-terminal, and the symlink when linkPath is given; false with a reason.
    bool start(const QString& linkPath, QString* error);
    QString slavePath() const { return m_slavePath; }
    void write(const QByteArray& bytes);
    void hangUp();
    // The line settings the serial port on the other end was opened with; false when they cannot be read.
    bool lineSettings(LineSettings* line) const;

signals:
    void received(const QByteArray& bytes);
    // The pseudo-terminal is gone.
    void finished();

private:
    void onReadable();
    void flush();

    int m_master = -1;
    int m_slave = -1; // kept open so the master never sees a hang-up between two clients
    QString m_slavePath;
    QString m_linkPath;
    QSocketNotifier* m_notifier = nullptr;
    QSocketNotifier* m_writable = nullptr; // on while output waits for room in the pseudo-terminal
    QByteArray m_out;
};
