#pragma once

// What the status timer asks the device link each tick, to caption the serial and relay buttons.
class LinkStatus
{
public:
    virtual ~LinkStatus() = default;
    virtual bool serialOpen() const = 0;
    virtual bool relayConnected() const = 0;
};
