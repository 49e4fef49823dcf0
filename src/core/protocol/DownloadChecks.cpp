// SPDX-License-Identifier: MIT
#include "DownloadChecks.h"

#include "ChannelCommands.h"
#include "VariableCommand.h"
#include <QCoreApplication>

namespace {

// The context of this file's texts in the translation catalogue.
struct DownloadChecksText
{
    Q_DECLARE_TR_FUNCTIONS(DownloadChecks)
};

} // namespace

namespace {

// Always returns false, so a check can report and fail in one return statement. A null error only
// drops the message.
bool refuse(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

bool checkRecordField(const SettingsRecord& record, int protocol, int field, QString* error)
{
    // Looks at the stored bytes, the same ones CommandText::field() puts into the command, not at
    // the decoded text.
    const QString breaker = fieldBreaker(record.textBytes(field));
    if (breaker.isEmpty())
        return true;
    return refuse(error,
                  DownloadChecksText::tr("%1参数“%2”含有%3，会打乱设备命令的字段，请修改后再下载。")
                      .arg(CommSettings::shownProtocolName(protocol), record.fieldAt(field).shownLabel(), breaker));
}

bool checkChannel(const CommSettings& settings, QString* error)
{
    const int protocol = settings.protocol;
    const SettingsRecord* record = settings.record(protocol);
    // This has to come first, because the field checks below dereference the record.
    if (!record)
        return refuse(
            error, DownloadChecksText::tr("云端协议无效（%1）：请选择MQTT协议、TCP协议、组态云协议或HTTP协议后再下载。")
                       .arg(QString::number(protocol)));
    for (int field : channelCommandFields(protocol)) {
        if (!checkRecordField(*record, protocol, field, error))
            return false;
    }
    // The MQTT client ID is not among the channel command's fields, so this is its only check. The
    // 组态云 device ID has already passed in the loop, and checking it again changes nothing.
    const int idField = deviceIdField(protocol);
    return idField < 0 || checkRecordField(*record, protocol, idField, error);
}

} // namespace

// Commas separate the fields and CR LF ends the command, so one of these inside a text would shift
// or cut what follows. Only the first kind found is named, in the order comma, CR, LF: a text
// holding both a line feed and a comma reports "逗号".
QString fieldBreaker(const QByteArray& text)
{
    // Trail bytes of double-byte characters are 0x40 and above, so these bytes are always the characters.
    if (text.contains(','))
        return DownloadChecksText::tr("逗号");
    if (text.contains('\r'))
        return DownloadChecksText::tr("回车符");
    if (text.contains('\n'))
        return DownloadChecksText::tr("换行符");
    return QString();
}

bool checkSettingsCommands(ConnectionKind connection, const CommSettings& settings, QString* error)
{
    // For a connection other than serial the settings pass unread and error is left untouched.
    return connection != ConnectionKind::Serial || checkChannel(settings, error);
}

bool checkVariableCommand(int row, const VariableRecord& record, QString* error)
{
    // The register type is judged before the bind name, so a record wrong in both is refused for
    // its type. The row serves only to name the variable in the message.
    if (!isKnownRegType(record.regType()))
        return refuse(error,
                      DownloadChecksText::tr("%1的寄存器类型无效（%2），工程文件可能已损坏，请修改该变量后再下载。")
                          .arg(describeVariable(row, record), QString::number(record.regType())));
    const QString breaker = fieldBreaker(record.textBytes(VariableRecord::Text::BindName));
    if (breaker.isEmpty())
        return true;
    return refuse(
        error, DownloadChecksText::tr("%1的“%2”含有%3，会打乱设备命令的字段，请修改后再下载。")
                   .arg(describeVariable(row, record), VariableRecord::label(VariableRecord::Text::BindName), breaker));
}

QString describeVariable(int row, const VariableRecord& record)
{
    const QString name = record.text(VariableRecord::Text::VarName);
    if (name.isEmpty())
        return DownloadChecksText::tr("第%1个变量").arg(row + 1);
    // Both values go into one arg() call, which fills the places in a single pass; a name that
    // itself contains "%1" is therefore shown as it is. The number is turned into a string because
    // this form of arg() takes only strings.
    return DownloadChecksText::tr("第%1个变量“%2”").arg(QString::number(row + 1), name);
}
