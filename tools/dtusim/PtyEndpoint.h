// SPDX-License-Identifier: MIT
#pragma once

#include "PseudoTerminal.h"
#include "SimUnit.h"

#include <QObject>
#include <QString>

// Serial mode: the unit sits on the master side of a pseudo-terminal; dtuconf opens the slave path.
class PtyEndpoint : public QObject
{
    Q_OBJECT
public:
    PtyEndpoint(const SimOptions& options, SimRecord& record, QObject* parent = nullptr);
    ~PtyEndpoint() override;

    // Creates the pseudo-terminal (and the symlink); false with a reason.
    bool start(QString* error) { return m_pty.start(m_options.linkPath, error); }
    QString slavePath() const { return m_pty.slavePath(); }

signals:
    // The unit hung up: the pseudo-terminal is gone.
    void finished();

private:
    const SimOptions& m_options;
    PseudoTerminal m_pty;
    SimUnit m_unit;
};
