// SPDX-License-Identifier: MIT
#pragma once

#include "link/CommandExchange.h"
#include "link/OneShotQuery.h"

#include <QSignalSpy>

// The exchange's state machines driven to their end by the test's own event loop, so that a case reads as one
// call: the result.
inline ActionResult exchangeResult(DeviceConnection& connection, const QByteArray& command, const QByteArray& success,
                                   const QByteArray& failure, const ExchangeTiming& timing,
                                   Pacing pacing = Pacing::Classic)
{
    CommandExchange exchange(connection, timing);
    ActionResult result;
    result.code = ResultCode::NotStarted;
    bool done = false;
    QObject::connect(&exchange, &CommandExchange::finished, [&](const ActionResult& r) {
        result = r;
        done = true;
    });
    QSignalSpy finished(&exchange, &CommandExchange::finished);
    exchange.start(command, success, failure, pacing);
    if (!done)
        finished.wait(60000);
    return result;
}

// True when the success marker was seen, the link's failure in *link.
inline bool ExchangeCommand(DeviceConnection& connection, const QByteArray& command, const QByteArray& success,
                            const QByteArray& failure, const ExchangeTiming& timing, LinkFailure* link,
                            Pacing pacing = Pacing::Classic)
{
    const ActionResult result = exchangeResult(connection, command, success, failure, timing, pacing);
    if (link)
        *link = result.link;
    return result.succeeded();
}

inline QByteArray QueryOnce(DeviceConnection& connection, const QByteArray& command, const ExchangeTiming& timing,
                            LinkFailure* link)
{
    OneShotQuery query(connection, timing);
    ActionResult result;
    QObject::connect(&query, &OneShotQuery::finished, [&](const ActionResult& r) { result = r; });
    QSignalSpy finished(&query, &OneShotQuery::finished);
    query.start(command);
    if (!finished.wait(60000))
        return QByteArray();
    if (link)
        *link = result.link;
    return result.answer;
}
