// SPDX-License-Identifier: MIT
#include "SecretFields.h"

namespace {

bool endsField(char c)
{
    return c == ',' || c == '\r' || c == '\n';
}

enum class Echo { None, Whole, Cut };

// Tries to read an echo of command at data[at]. Whole: it ends before *end and the masked ranges are in
// *masked. Cut: data ends inside it (*masked holds the secret bytes seen so far). None: no echo here.
Echo readEcho(const QByteArray& data, qsizetype at, const QByteArray& command, const QList<SecretSpan>& secrets,
              qsizetype* end, QList<SecretSpan>* masked)
{
    masked->clear();
    qsizetype d = at;
    qsizetype c = 0;
    // d walks the data and c the command; they drift apart when the echoed field is shorter than
    // the secret. For command "P=1234,7" with secret {2, 4} and data "P=12,7", d stops at 4 on the
    // comma, c moves on to 6, and {2, 2} is masked.
    for (const SecretSpan& s : secrets) {
        for (; c < s.from; ++c, ++d) {
            if (d == data.size())
                return Echo::Cut;
            if (data.at(d) != command.at(c))
                return Echo::None;
        }
        const qsizetype start = d;
        // The secret's own bytes are not compared, so an echo holding another value in this field
        // is masked as well.
        while (d < data.size() && d - start < s.length && !endsField(data.at(d)))
            ++d;
        if (d > start)
            masked->append({start, d - start});
        // The field may go on in the next piece. Once its full length has been seen it is
        // complete, even if the data ends there.
        if (d == data.size() && d - start < s.length)
            return Echo::Cut;
        c = s.from + s.length;
    }
    *end = d;
    return Echo::Whole;
}

} // namespace

namespace SecretFields {

QString mask()
{
    return QStringLiteral("******");
}

QByteArray maskedCommand(const QByteArray& command, const QList<SecretSpan>& secrets)
{
    QByteArray shown;
    qsizetype at = 0;
    for (const SecretSpan& s : secrets) {
        // Spans must come in ascending order: one that is empty, overlaps the one before or runs
        // past the command is skipped.
        if (s.length <= 0 || s.from < at || s.from + s.length > command.size())
            continue;
        shown += command.mid(at, s.from - at) + mask().toLatin1();
        at = s.from + s.length;
    }
    return shown + command.mid(at);
}

QByteArray maskedAnswer(const QByteArray& answer, const QByteArray& command, const QList<SecretSpan>& secrets,
                        bool complete, qsizetype* consumed)
{
    QList<SecretSpan> usable;
    qsizetype covered = 0;
    for (const SecretSpan& s : secrets) {
        if (s.length > 0 && s.from >= covered && s.from + s.length <= command.size()) {
            usable.append(s);
            covered = s.from + s.length;
        }
    }
    // Without this return readEcho would have no span to walk and report Whole with end equal to
    // at, and the loop below would not advance.
    if (usable.isEmpty()) {
        if (consumed)
            *consumed = answer.size();
        return answer;
    }
    QByteArray shown;
    qsizetype at = 0;
    QList<SecretSpan> masked;
    while (at < answer.size()) {
        qsizetype end = 0;
        const Echo echo = readEcho(answer, at, command, usable, &end, &masked);
        if (echo == Echo::None) {
            shown += answer.at(at);
            ++at;
            continue;
        }
        // Nothing from at onwards is shown yet; the caller gets this position in *consumed and
        // passes the tail in again with the next piece.
        if (echo == Echo::Cut && !complete)
            break;
        // No more data will come, so the cut echo runs to the end of the answer, with the secret
        // bytes seen so far masked.
        if (echo == Echo::Cut)
            end = answer.size();
        qsizetype from = at;
        for (const SecretSpan& m : std::as_const(masked)) {
            shown += answer.mid(from, m.from - from) + mask().toLatin1();
            from = m.from + m.length;
        }
        shown += answer.mid(from, end - from);
        at = end;
    }
    if (consumed)
        *consumed = at;
    return shown;
}

} // namespace SecretFields
