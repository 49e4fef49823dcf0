// SPDX-License-Identifier: MIT
#include "RelayLogin.h"

#include <QCoreApplication>

namespace {

// Compares code units against the ASCII ranges, so full-width or other Unicode digits give -1 too.
// 'a' and 'A' both give 10.
int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// The 0-based index of the first character that is not a hex digit, or -1.
qsizetype firstNonHex(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (hexValue(text.at(i)) < 0)
            return i;
    }
    return -1;
}

QString tooLongText()
{
    // 2 * 100 - 3 = 197: the fixed "FA" and "A" use three of the 200 characters.
    return QCoreApplication::translate("RelayLogin", "远程ID号和远程密码太长：两者合计不能超过 %1 个字符！")
        .arg(2 * RelayLoginPacketBytes - 3);
}

// "FA" + ID + "A" + password, two characters a byte.
bool fitsThePacket(const QString& id, const QString& password)
{
    return 3 + id.size() + password.size() <= 2 * RelayLoginPacketBytes;
}

} // namespace

QByteArray packHexPairs(const QString& text, int maxBytes)
{
    QByteArray out;
    // The i + 1 bound keeps a lone last character from being read as a pair: "FA12A" gives the
    // bytes FA 12 and drops the final "A".
    for (qsizetype i = 0; i + 1 < text.size() && out.size() < maxBytes; i += 2) {
        const int high = hexValue(text.at(i));
        const int low = hexValue(text.at(i + 1));
        // Bytes packed before the bad pair stay in the result, so the caller gets a shorter packet
        // and no sign of an error.
        if (high < 0 || low < 0)
            break;
        out.append(char(high * 16 + low));
    }
    return out;
}

bool relayLoginPacket(const QString& id, const QString& password, QByteArray* packet, QString* error)
{
    // Checked before packing, because packHexPairs would silently stop at 100 bytes and lose the
    // end of the password. Non-hex characters are not refused here, so checkRelayCredentials has
    // to run first; on false *packet is left untouched.
    if (!fitsThePacket(id, password)) {
        if (error)
            *error = tooLongText();
        return false;
    }
    *packet = packHexPairs(QStringLiteral("FA") + id + QStringLiteral("A") + password, RelayLoginPacketBytes);
    return true;
}

bool relayLoginCut(const QString& id, const QString& password)
{
    // An 8-digit ID and a 6-digit password make 17 characters: 8 bytes go out and the last
    // password digit is lost.
    return (3 + id.size() + password.size()) % 2 != 0;
}

bool checkRelayCredentials(const QString& id, const QString& password, QString* error)
{
    QString reason;
    if (id.isEmpty() || password.isEmpty()) {
        reason = QCoreApplication::translate("RelayLogin", "必须输入远程ID号和远程密码！");
    } else if (const qsizetype at = firstNonHex(id); at >= 0) {
        reason =
            QCoreApplication::translate("RelayLogin", "远程ID号只能含十六进制数字（0-9、A-F）：第%1个字符“%2”不是。")
                .arg(at + 1)
                .arg(id.at(at));
    } else if (const qsizetype at = firstNonHex(password); at >= 0) {
        // The character itself is part of the password and is not shown.
        reason = QCoreApplication::translate("RelayLogin", "远程密码只能含十六进制数字（0-9、A-F）：第%1个字符不是。")
                     .arg(at + 1);
    } else if (!fitsThePacket(id, password)) {
        reason = tooLongText();
    }
    // Written on success as well, where the empty reason clears an older message.
    if (error)
        *error = reason;
    return reason.isEmpty();
}
