#include "CommandExchange.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

bool RequireChannel(const DeviceRoad& road, QString* message)
{
    if (road.ready())
        return true;
    if (message)
        *message =
            road.kind() == Road::Serial ? QStringLiteral("请先打开串口！") : QStringLiteral("请先连接云服务器！");
    return false;
}

void WaitPumping(int milliseconds)
{
    QElapsedTimer elapsed;
    elapsed.start();
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // A timer may fire a fraction early; the caller's read must not come before the full wait.
    for (qint64 left = milliseconds; left > 0; left = milliseconds - elapsed.elapsed()) {
        timer.start(int(left));
        loop.exec();
    }
}

void AppendPollChunk(QByteArray& reply, const char* chunk, qint64 count)
{
    qint64 begin = 0;
    while (begin < count && chunk[begin] == '\0')
        ++begin;
    qint64 end = begin;
    while (end < count && chunk[end] != '\0')
        ++end;
    reply.append(chunk + begin, end - begin);
}

ReplyVerdict TakePollChunk(QByteArray& reply, const char* chunk, qint64 count, const QByteArray& success,
                           const QByteArray& failure)
{
    if (count <= 0)
        return ReplyVerdict::Pending;
    AppendPollChunk(reply, chunk, count);
    // Success is tested first: a reply holding both markers counts as confirmed.
    if (reply.contains(success))
        return ReplyVerdict::Confirmed;
    if (!failure.isEmpty() && reply.contains(failure))
        return ReplyVerdict::Refused;
    return ReplyVerdict::Pending;
}

namespace {

enum class AttemptResult { Confirmed, Failed, RoadGone };

AttemptResult runAttempt(DeviceRoad& road, const QByteArray& command, const QByteArray& success,
                         const QByteArray& failure, const ExchangeTiming& timing, QString* linkError)
{
    if (ExchangeTiming::discardsInput(road.kind()))
        road.DiscardInput();
    QByteArray reply;
    road.SendCommand(command);
    char chunk[ExchangeTiming::chunkBytes + 1];
    for (int poll = 0; poll < ExchangeTiming::polls; ++poll) {
        WaitPumping(timing.pollMs(road.kind()));
        const QString fault = road.takeFault();
        if (!fault.isEmpty()) {
            if (linkError)
                *linkError = fault;
            return AttemptResult::RoadGone;
        }
        const qint64 n = road.ReadAvailable(chunk, ExchangeTiming::chunkBytes);
        switch (TakePollChunk(reply, chunk, n, success, failure)) {
        case ReplyVerdict::Confirmed:
            return AttemptResult::Confirmed;
        case ReplyVerdict::Refused:
            return AttemptResult::Failed;
        case ReplyVerdict::Pending:
            break;
        }
        // Nothing more can arrive once the port is closed or the relay hung up.
        if (!road.ready())
            return AttemptResult::RoadGone;
    }
    return AttemptResult::Failed;
}

} // namespace

bool ExchangeCommand(DeviceRoad& road, const QByteArray& command, const QByteArray& success, const QByteArray& failure,
                     const ExchangeTiming& timing, QString* linkError)
{
    road.takeFault(); // a failure before this command was reported when it happened
    for (int attempt = 0; attempt < ExchangeTiming::attempts; ++attempt) {
        switch (runAttempt(road, command, success, failure, timing, linkError)) {
        case AttemptResult::Confirmed:
            return true;
        case AttemptResult::RoadGone:
            return false;
        case AttemptResult::Failed:
            break;
        }
    }
    return false;
}

QByteArray QueryOnce(DeviceRoad& road, const QByteArray& command, const ExchangeTiming& timing, QString* linkError)
{
    road.takeFault();
    if (ExchangeTiming::discardsInput(road.kind()))
        road.DiscardInput();
    road.SendCommand(command);
    WaitPumping(timing.oneShotMs(road.kind()));
    const QString fault = road.takeFault();
    if (!fault.isEmpty()) {
        if (linkError)
            *linkError = fault;
        return QByteArray();
    }
    char buffer[ExchangeTiming::oneShotBytes];
    const qint64 n = road.ReadAvailable(buffer, ExchangeTiming::oneShotBytes);
    // Leading NULs are skipped as in the polls, or a NUL-led answer would show as nothing.
    QByteArray answer;
    AppendPollChunk(answer, buffer, n);
    return answer;
}
