// SPDX-License-Identifier: MIT
#include "UnitFacts.h"

#include "RedactedText.h"
#include "TranscriptLine.h"

#include "project/FileBytes.h"
#include "protocol/ServiceCommands.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>

namespace {

// Rebuilds a unit's last known answers and download result from the text lines of a transcript.
// Each line is matched as traffic or as a result; traffic gathers received text under the current
// kind of step, and a result line files what was gathered into the facts and ends that step. Lines
// must therefore come in the order they were logged. Later results overwrite earlier ones of the
// same kind, so the last one stands. Reading from a file adds a size limit and UTF-8 decoding
// before the same parsing.
struct UnitFactsText
{
    Q_DECLARE_TR_FUNCTIONS(UnitFacts)
};

// The limit is 64 MiB, checked before reading because the whole file and its split lines are held
// in memory.
constexpr qint64 MaxTranscriptBytes = 64 * 1024 * 1024;

// A result line's data: the code, and for a download ",confirmed/total".
bool readEnd(const TranscriptLine& line, ActionResult* result)
{
    const QString data = QString::fromLatin1(line.data);
    if (!parseResultCode(data.section(QLatin1Char(','), 0, 0), &result->code))
        return false;
    result->connection = line.connection;
    const QString counts = data.section(QLatin1Char(','), 1);
    if (counts.isEmpty())
        return true;
    bool confirmed = false;
    bool total = false;
    result->confirmed = counts.section(QLatin1Char('/'), 0, 0).toInt(&confirmed);
    result->total = counts.section(QLatin1Char('/'), 1).toInt(&total);
    return confirmed && total;
}

// What the transcript holds of the running action: a query's answer, or what each command of a download last
// received (its latest attempt's bytes).
struct ActionSeen
{
    QByteArray answer;
    QHash<QString, QByteArray> received;
    QHash<QString, int> attempt;

    void add(const TranscriptLine& line)
    {
        if (line.step.contains(QLatin1Char('/'))) {
            if (attempt.value(line.step) != line.attempt) {
                attempt.insert(line.step, line.attempt);
                received.remove(line.step);
            }
            received[line.step] += line.data;
        } else {
            answer += line.data;
        }
    }
};

// A result line read back as the result it was made from: what a saved transcript holds of it.
ActionResult readResult(const TranscriptLine& line, const ActionSeen& seen, bool* ok)
{
    ActionResult result;
    *ok = readEnd(line, &result);
    if (line.step == QLatin1String("download")) {
        result.action = ActionResult::Action::Download;
        if (!result.succeeded() && result.code != ResultCode::Cancelled) {
            // The command is known by its place only: its name is words of the language the transcript was
            // made in.
            result.failedIndex = result.confirmed;
            result.answer = seen.received.value(QStringLiteral("%1/%2").arg(result.confirmed + 1).arg(result.total));
            result.lastAnswer = RedactedText::render(result.answer);
        }
    } else {
        result.action = ActionResult::Action::Query;
        result.answer = seen.answer;
        if (line.step == QLatin1String("info"))
            result.command = ServiceCommands::InfoCommand;
        else if (line.step == QLatin1String("signal"))
            result.command = ServiceCommands::SignalCommand;
    }
    return result;
}

} // namespace

UnitFacts UnitFacts::fromTranscript(const QStringList& lines)
{
    UnitFacts facts;
    ActionSeen seen;
    QString port;     // of the last opening of the serial port
    QString remoteId; // of the last relay connection
    for (QString text : lines) {
        if (text.endsWith(QLatin1Char('\r')))
            text.chop(1); // a transcript saved with CR LF
        TranscriptLine line;
        if (!TranscriptLine::parse(text, &line))
            continue;
        switch (line.event) {
        case TranscriptLine::Event::Open:
            port = QString::fromUtf8(line.data);
            break;
        case TranscriptLine::Event::Connect:
            remoteId = QString::fromLatin1(line.data);
            break;
        case TranscriptLine::Event::Start:
            seen = ActionSeen();
            break;
        case TranscriptLine::Event::Received:
            seen.add(line);
            break;
        case TranscriptLine::Event::End: {
            bool ok = false;
            const ActionResult result = readResult(line, seen, &ok);
            if (ok && result.action == ActionResult::Action::Download)
                facts.noteDownload(result, port, remoteId, line.time);
            else if (ok && result.succeeded() && !result.answer.isEmpty())
                facts.noteAnswer(result.command, result.answer);
            seen = ActionSeen();
            break;
        }
        default:
            break;
        }
    }
    return facts;
}

// All pointers are written without a null test, so callers must pass valid ones. facts is assigned
// only on success and error only on failure.
bool UnitFacts::readTranscript(const QString& path, UnitFacts* facts, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = UnitFactsText::tr("通讯记录“%1”打不开：%2").arg(FileBytes::displayName(path), file.errorString());
        return false;
    }
    if (file.size() > MaxTranscriptBytes) {
        *error = UnitFactsText::tr("通讯记录“%1”太大。").arg(FileBytes::displayName(path));
        return false;
    }
    *facts = fromTranscript(QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')));
    return true;
}
