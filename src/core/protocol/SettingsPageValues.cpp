#include "SettingsPageValues.h"

#include "project/SerialCode.h"

#include <QtGlobal>

const QStringList& SettingsPageValues::baudItems()
{
    static const QStringList items = {QStringLiteral("9600"), QStringLiteral("19200"), QStringLiteral("38400"),
                                      QStringLiteral("57600"), QStringLiteral("115200")};
    return items;
}

const QStringList& SettingsPageValues::bitsItems()
{
    static const QStringList items = {QStringLiteral("7"), QStringLiteral("8")};
    return items;
}

const QStringList& SettingsPageValues::parityItems()
{
    static const QStringList items = {QStringLiteral("NONE"), QStringLiteral("EVEN"), QStringLiteral("ODD")};
    return items;
}

const QStringList& SettingsPageValues::stopItems()
{
    static const QStringList items = {QStringLiteral("1"), QStringLiteral("2")};
    return items;
}

SettingsPageValues SettingsPageValues::afterOpen(const CommSettings& settings)
{
    SettingsPageValues page;
    const quint16 code = settings.serialCode;
    // Only a damaged file holds a code or index without an item; the box then keeps its default item
    // rather than sending the unit a value it has no setting for.
    const int baudIndex = SerialCode::baudIndexForCode(SerialCode::baudCode(code));
    if (baudIndex >= 0)
        page.baudText = baudItems().at(baudIndex);
    if (SerialCode::bitsIndex(code) < bitsItems().size())
        page.bitsText = bitsItems().at(SerialCode::bitsIndex(code));
    if (SerialCode::parityIndex(code) < parityItems().size())
        page.parityIndex = SerialCode::parityIndex(code);
    if (SerialCode::stopIndex(code) < stopItems().size())
        page.stopText = stopItems().at(SerialCode::stopIndex(code));
    // Restoring the reply wait sets the interval to twice its value; the interval is restored after it,
    // so the stored interval is what remains.
    page.replyWait = settings.replyWait;
    page.commandInterval = settings.commandInterval;
    page.uploadPeriodText = QString::number(qBound(UploadPeriodMin, int(settings.uploadPeriod), UploadPeriodMax));
    return page;
}
