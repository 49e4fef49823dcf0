// SPDX-License-Identifier: MIT
#pragma once

#include "SimUnit.h"

#include <QObject>
#include <QString>

class QSocketNotifier;

// Serial mode: the unit sits on the master side of a pseudo-terminal; dtuconf opens the slave path.
class PtyEndpoint : public QObject
{
    Q_OBJECT
public:
    PtyEndpoint(const SimOptions& options, SimRecord& record, QObject* parent = nullptr);
    ~PtyEndpoint() override;

    // Creates the pseudo-terminal (and the symlink); false with a reason.
    bool start(QString* error);
    QString slavePath() const { return m_slavePath; }

signals:
    // The unit hung up: the pseudo-terminal is gone.
    void finished();

private:
    void onReadable();
    void write(const QByteArray& bytes);
    void flush();
    void hangUp();

    const SimOptions& m_options;
    SimUnit m_unit;
    int m_master = -1;
    int m_slave = -1; // held open so the master never sees a hang-up between two clients
    QString m_slavePath;
    QSocketNotifier* m_notifier = nullptr;
    QSocketNotifier* m_writable = nullptr; // on while output waits for room in the pseudo-terminal
    QByteArray m_out;
    bool m_madeLink = false;
};
