// SPDX-License-Identifier: MIT
#include "DeviceChoices.h"

namespace {

// Stores value and reports it, only when it differs: a control bound both ways then stops at the echo.
template <class Value, class Signal>
void storeChoice(DeviceChoices* choices, Value& stored, const Value& value, Signal changed)
{
    if (stored == value)
        return;
    stored = value;
    emit(choices->*changed)(value);
}

} // namespace

void DeviceChoices::setConnection(ConnectionKind connection)
{
    storeChoice(this, m_connection, connection, &DeviceChoices::connectionChanged);
}

void DeviceChoices::setFastDownload(bool fast)
{
    storeChoice(this, m_fastDownload, fast, &DeviceChoices::fastDownloadChanged);
}

void DeviceChoices::setRelayServer(const QString& server)
{
    storeChoice(this, m_relayServer, server, &DeviceChoices::relayServerChanged);
}

void DeviceChoices::setRelayId(const QString& id)
{
    storeChoice(this, m_relayId, id, &DeviceChoices::relayIdChanged);
}

void DeviceChoices::setRelayPassword(const QString& password)
{
    storeChoice(this, m_relayPassword, password, &DeviceChoices::relayPasswordChanged);
}
