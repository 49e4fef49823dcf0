// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Where a command to the unit carries a secret (the MQTT password, the 组态云 device key: the fields Secrets
// names): byte ranges of its text. Whatever shows a command or an answer to a person
// or writes it to a log masks these ranges, and only these: the unit's answers are never searched for the
// secret's bytes, so an answer that happens to hold the same digits elsewhere reads exactly as sent.
struct SecretSpan
{
    qsizetype from = 0;
    qsizetype length = 0;

    bool operator==(const SecretSpan&) const = default;
};

namespace SecretFields {

// What stands for a secret field that is set; a field that is empty stays empty.
QString mask();

// The command with each secret field replaced by the mask: how a sent command is shown.
QByteArray maskedCommand(const QByteArray& command, const QList<SecretSpan>& secrets);

// An answer with the secret fields of every echo of `command` (a unit that repeats what it was sent) masked;
// everything else exactly as the unit sent it. An echo is the command's bytes up to its last secret field,
// each secret field standing for whatever the echo holds there up to the field's length or its end (",",
// CR or LF), so a partial echo never shows a part of the secret.
//
// For an answer that arrives in pieces, complete = false stops where the rest could still grow into an echo
// and says where in *consumed (the caller keeps that tail for the next piece); complete = true consumes all.
QByteArray maskedAnswer(const QByteArray& answer, const QByteArray& command, const QList<SecretSpan>& secrets,
                        bool complete = true, qsizetype* consumed = nullptr);

} // namespace SecretFields
