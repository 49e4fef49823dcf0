#pragma once

#include "DeviceRoad.h"
#include "ExchangeTiming.h"

#include <QByteArray>
#include <QString>

// Refuses an action whose road is not ready: false with the text to show in *message.
bool RequireChannel(const DeviceRoad& road, QString* message);

// Waits the given time while the event loop keeps running (timers, sockets, repaints): a nested event
// loop ended by a timer, so the process sleeps instead of spinning.
void WaitPumping(int milliseconds);

// Sends the command and polls for the success marker, with up to three attempts. failure may be empty
// (no failure marker). Returns true when the success marker was seen. A link failure (socket error,
// port gone) ends the command at once: false with the link layer's message in *linkError; a road that
// stops being ready ends it as not confirmed. *linkError is left empty otherwise.
bool ExchangeCommand(DeviceRoad& road, const QByteArray& command, const QByteArray& success, const QByteArray& failure,
                     const ExchangeTiming& timing, QString* linkError);

// Sends once, waits the road's one-shot time and returns what arrived: leading NULs skipped, up to the
// next NUL.
// A link failure during the wait gives an empty answer and the message in *linkError.
QByteArray QueryOnce(DeviceRoad& road, const QByteArray& command, const ExchangeTiming& timing, QString* linkError);

// Appends one poll's bytes to the reply: leading NULs skipped, the chunk ends at the next NUL.
void AppendPollChunk(QByteArray& reply, const char* chunk, qint64 count);

// Where an attempt stands after a poll.
enum class ReplyVerdict { Pending, Confirmed, Refused };

// One poll of an attempt: appends the chunk to the attempt's reply, then looks for the markers over the
// whole reply, success first (a reply holding both is confirmed). A poll that brought nothing tests
// nothing. failure may be empty. Pure, so the accumulation can be exercised with any bytes.
ReplyVerdict TakePollChunk(QByteArray& reply, const char* chunk, qint64 count, const QByteArray& success,
                           const QByteArray& failure);
