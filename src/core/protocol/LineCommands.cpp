#include "LineCommands.h"

#include "project/Cp936.h"

namespace {

// The page's texts are the items of its boxes; a text without a code page 936 form is refused before
// a download, so it never reaches a command.
QByteArray bytes(const QString& text)
{
    QByteArray out;
    Cp936::encode(text, &out);
    return out;
}

} // namespace

QByteArray buildSerialLineCommand(const LineCommandValues& page)
{
    QByteArray c = "AT+UARTCFG@";
    c += bytes(page.baudText) + ',' + bytes(page.bitsText) + ',' + QByteArray::number(page.parityIndex) + ',';
    c += bytes(page.stopText) + ',' + QByteArray::number(page.replyWait) + ",1024,0,";
    c += QByteArray::number(page.commandInterval) + "\r\n";
    return c;
}

QByteArray buildUploadPeriodCommand(const LineCommandValues& page)
{
    return "AT+HEARTIME@" + bytes(page.uploadPeriodText) + "\r\n";
}
