#include "RelayLogin.h"

namespace {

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

} // namespace

QByteArray packHexPairs(const QString& text, int maxBytes)
{
    QByteArray out;
    for (qsizetype i = 0; i + 1 < text.size() && out.size() < maxBytes; i += 2) {
        const int high = hexValue(text.at(i));
        const int low = hexValue(text.at(i + 1));
        if (high < 0 || low < 0)
            break;
        out.append(char(high * 16 + low));
    }
    return out;
}

bool relayLoginPacket(const QString& id, const QString& password, QByteArray* packet, QString* error)
{
    const QString login = QStringLiteral("FA") + id + QStringLiteral("A") + password;
    if (login.size() > 2 * RelayLoginPacketBytes) {
        if (error)
            *error = QStringLiteral("远程ID号和远程密码太长：两者合计不能超过 %1 个字符！")
                         .arg(2 * RelayLoginPacketBytes - 3);
        return false;
    }
    *packet = packHexPairs(login, RelayLoginPacketBytes);
    return true;
}
