// SPDX-License-Identifier: MIT
#pragma once

#include "link/CommandExchange.h"
#include "link/OneShotQuery.h"

#include <QSignalSpy>

// The exchange's state machines driven to their end by the test's own event loop, so that a case reads as one
// call: true when the success marker was seen, the link's message in *linkError.
inline bool ExchangeCommand(DeviceConnection& connection, const QByteArray& command, const QByteArray& success,
                            const QByteArray& failure, const ExchangeTiming& timing, QString* linkError,
                            Pacing pacing = Pacing::Classic)
{
    CommandExchange exchange(connection, timing);
    ExchangeResult result;
    bool done = false;
    QObject::connect(&exchange, &CommandExchange::finished, [&](const ExchangeResult& r) {
        result = r;
        done = true;
    });
    QSignalSpy finished(&exchange, &CommandExchange::finished);
    exchange.start(command, success, failure, pacing);
    if (!done && !finished.wait(60000))
        return false;
    if (linkError)
        *linkError = result.linkError;
    return result.outcome == ExchangeResult::Outcome::Confirmed;
}

inline QByteArray QueryOnce(DeviceConnection& connection, const QByteArray& command, const ExchangeTiming& timing,
                            QString* linkError)
{
    OneShotQuery query(connection, timing);
    QSignalSpy finished(&query, &OneShotQuery::finished);
    query.start(command);
    if (!finished.wait(60000))
        return QByteArray();
    if (linkError)
        *linkError = finished.first().at(1).toString();
    return finished.first().at(0).toByteArray();
}
