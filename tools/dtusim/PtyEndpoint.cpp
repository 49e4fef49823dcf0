// SPDX-License-Identifier: MIT
#include "PtyEndpoint.h"

PtyEndpoint::PtyEndpoint(const SimOptions& options, SimRecord& record, QObject* parent)
    : QObject(parent), m_options(options), m_unit(options, record)
{
    connect(&m_pty, &PseudoTerminal::received, &m_unit, &SimUnit::feed);
    connect(&m_unit, &SimUnit::send, &m_pty, &PseudoTerminal::write);
    connect(&m_unit, &SimUnit::hangUp, &m_pty, &PseudoTerminal::hangUp);
    connect(&m_pty, &PseudoTerminal::finished, this, &PtyEndpoint::finished);
}

PtyEndpoint::~PtyEndpoint()
{
    // While this object is whole: the hang-up is signalled to the fleet.
    m_pty.hangUp();
}
