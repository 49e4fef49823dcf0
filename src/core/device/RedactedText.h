// SPDX-License-Identifier: MIT
#pragma once

#include "protocol/SecretFields.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Bytes to and from the unit as one readable line: printable ASCII as is (a backslash as \\), code page 936
// characters as themselves, CR and LF as \r and \n, every other byte as \xHH. Secrets are masked by where
// they stand (SecretFields): the secret fields of a sent command, and the same fields where an answer echoes
// that command. Nothing else is masked, so an answer otherwise reads exactly as the unit sent it.
class RedactedText
{
public:
    static QString mask() { return SecretFields::mask(); }

    // Bytes as they are.
    static QString render(const QByteArray& bytes);
    // A sent command with its secret fields masked.
    static QString renderCommand(const QByteArray& command, const QList<SecretSpan>& secrets);

    // The command whose echo the answers that follow may hold (a command without secrets: nothing to mask).
    void setEchoOf(const QByteArray& command, const QList<SecretSpan>& secrets);
    // A whole answer to that command, masked, and as readable text.
    QByteArray maskAnswer(const QByteArray& answer) const;
    QString renderAnswer(const QByteArray& answer) const { return render(maskAnswer(answer)); }

    // An answer that arrives in pieces (the answer of one attempt): the tail of a piece that could begin an
    // echo is kept back until the next piece shows whether it does, so a secret split between two reads is
    // still masked. The bytes that can be shown, masked.
    QByteArray feedMasked(const QByteArray& piece);
    QString feed(const QByteArray& piece) { return render(feedMasked(piece)); }
    // The end of the stream: what was kept back, any part of a secret field in it masked.
    QByteArray flushMasked();
    QString flush() { return render(flushMasked()); }

private:
    QByteArray m_command;
    QList<SecretSpan> m_secrets;
    QByteArray m_keptBack;
};
