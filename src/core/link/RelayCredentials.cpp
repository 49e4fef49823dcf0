/*
 * Checks a remote ID and password before a login: each text must be non-empty and hold ASCII hex
 * digits only. The ID is looked at first, and a later check runs only while no reason has been
 * found, so the caller gets the first problem alone.
 */
#include "RelayCredentials.h"

#include "RelayLogin.h"

namespace {

bool isHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

} // namespace

QString relayCredentialProblem(const QString& label, const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("%1为空。").arg(label);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The position counts from 1, so "12G4" reports 3; the character itself is not quoted, as
        // the text may be the password.
        if (!isHexDigit(text.at(i)))
            return QStringLiteral("%1只能由十六进制数字（0-9、A-F）组成，第%2个字符不是。").arg(label).arg(i + 1);
    }
    return QString();
}

bool checkRelayCredentials(const QString& id, const QString& password, QString* error)
{
    QString reason = relayCredentialProblem(QStringLiteral("远程ID号"), id);
    if (reason.isEmpty())
        reason = relayCredentialProblem(QStringLiteral("远程密码"), password);
    QByteArray packet;
    if (reason.isEmpty() && !RelayLoginPacket(id, password, &packet, &reason) && reason.isEmpty())
        reason = QStringLiteral("远程ID号和远程密码太长。");
    if (reason.isEmpty())
        return true;
    if (error)
        *error = reason;
    return false;
}
