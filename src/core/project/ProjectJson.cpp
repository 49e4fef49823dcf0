#include "ProjectJson.h"

#include "FileBytes.h"
#include "JsonFieldReader.h"
#include "OrderedJsonWriter.h"
#include "ProjectFile.h"
#include "VariableJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const char* const recordKeys[] = {"mqtt", "tcp", "zty", "http"};

bool writeRecord(const SettingsRecord& record, OrderedJsonWriter& writer, QString* error)
{
    const SettingsLayout& layout = record.layout();
    const QString path = QLatin1String(layout.key);
    QStringList texts;
    for (int f = 0; f < int(layout.fields.size()); ++f) {
        const SettingsField& field = record.fieldAt(f);
        QString text;
        if (!field.isByte && !StoredTextToJson(record.textBytes(f), field.width,
                                               path + QLatin1Char('.') + QLatin1String(field.key), &text, error))
            return false;
        texts << text;
    }
    writer.beginObject(path);
    for (int f = 0; f < int(layout.fields.size()); ++f) {
        const SettingsField& field = record.fieldAt(f);
        const QString key = QLatin1String(field.key);
        if (field.isByte)
            writer.value(key, int(record.byteValue(f)));
        else
            writer.value(key, texts.at(f));
    }
    writer.endObject();
    return true;
}

// A zero-filled record of `layout` filled from `object`.
bool readRecord(const QJsonObject& object, const SettingsLayout& layout, SettingsRecord* out, QString* error)
{
    JsonFieldReader reader(object, QLatin1String(layout.key), error);
    SettingsRecord record(layout);
    for (int f = 0; f < int(layout.fields.size()); ++f) {
        const SettingsField& field = record.fieldAt(f);
        const QString key = QLatin1String(field.key);
        if (field.isByte) {
            quint8 value = 0;
            if (!reader.flag(key, &value))
                return false;
            record.setByteValue(f, value);
        } else {
            QByteArray bytes;
            if (!reader.text(key, field.width - 1, &bytes))
                return false;
            record.setTextBytes(f, bytes);
        }
    }
    if (!reader.noUnknownKeys())
        return false;
    *out = record;
    return true;
}

bool readVariables(JsonFieldReader& top, const QJsonValue& value, VariableTable& table, QString* error)
{
    if (value.isUndefined()) {
        table.setVariableCount(0);
        return true;
    }
    if (!value.isArray())
        return top.fail(QStringLiteral("variables"), QStringLiteral("应为数组。"));
    const QJsonArray array = value.toArray();
    if (array.size() > VariableTable::Capacity)
        return top.fail(QStringLiteral("variables"),
                        QStringLiteral("最多%1个变量，现有%2个。").arg(VariableTable::Capacity).arg(array.size()));
    for (int i = 0; i < int(array.size()); ++i) {
        const QString path = QStringLiteral("variables[%1]").arg(i);
        if (!array.at(i).isObject())
            return top.fail(path, QStringLiteral("应为对象。"));
        VariableRecord record{};
        if (!ReadVariableJson(array.at(i).toObject(), path, record, error))
            return false;
        table.slot(i) = record;
    }
    table.setVariableCount(int(array.size()));
    return true;
}

bool readSettings(JsonFieldReader& top, const QJsonObject& root, Project& staged, QString* error)
{
    CommSettings& s = staged.settings;
    int serialCode = 0, uploadPeriod = 0, replyWait = 0, commandInterval = 0, protocol = 0;
    quint8 systemVariables = 0;
    if (!top.number(QStringLiteral("serialCode"), 0, 65535, &serialCode) ||
        !top.number(QStringLiteral("uploadPeriod"), 0, 65535, &uploadPeriod) ||
        !top.number(QStringLiteral("replyWait"), 0, 65535, &replyWait) ||
        !top.number(QStringLiteral("commandInterval"), 0, 65535, &commandInterval)
        // The file keeps the protocol in the low byte of protocolWord, beside the "系统参数" bits.
        || !top.number(QStringLiteral("protocol"), 0, 255, &protocol) ||
        !top.flag(QStringLiteral("systemVariables"), &systemVariables))
        return false;
    if (systemVariables > 1)
        return top.fail(QStringLiteral("systemVariables"), QStringLiteral("应为true或false。"));
    s.serialCode = quint16(serialCode);
    s.uploadPeriod = quint16(uploadPeriod);
    s.replyWait = quint16(replyWait);
    s.commandInterval = quint16(commandInterval);
    s.protocol = quint16(protocol);
    staged.systemVariables = systemVariables != 0;
    for (int p = 0; p < CommSettings::ProtocolCount; ++p) {
        const QString key = QLatin1String(recordKeys[p]);
        if (p != protocol && root.contains(key))
            return top.fail(key, QStringLiteral("协议为%1时不能有此项。").arg(protocol));
    }
    SettingsRecord* record = s.record(protocol);
    if (!record)
        return true;
    QJsonObject object;
    return top.object(QLatin1String(recordKeys[protocol]), &object) &&
           readRecord(object, record->layout(), record, error);
}

} // namespace

bool EncodeProjectJson(const Project& project, QByteArray* out, QString* error)
{
    const CommSettings& s = project.settings;
    const quint16 protocolWord = ProtocolWord(project);
    const int protocol = protocolWord & 0x00FF;
    OrderedJsonWriter writer;
    writer.beginObject();
    writer.value(QStringLiteral("serialCode"), s.serialCode);
    writer.value(QStringLiteral("uploadPeriod"), s.uploadPeriod);
    writer.value(QStringLiteral("replyWait"), s.replyWait);
    writer.value(QStringLiteral("commandInterval"), s.commandInterval);
    writer.value(QStringLiteral("protocol"), protocol);
    writer.value(QStringLiteral("systemVariables"), (protocolWord & 0x0F00) != 0);
    if (const SettingsRecord* record = s.record(protocol); record && !writeRecord(*record, writer, error))
        return false;
    writer.beginArray(QStringLiteral("variables"));
    for (int i = 0; i < project.table.variableCount(); ++i) {
        if (!WriteVariableJson(project.table.slot(i), QStringLiteral("variables[%1]").arg(i), writer, error))
            return false;
    }
    writer.endArray();
    writer.endObject();
    *out = writer.text();
    return true;
}

bool DecodeProjectJson(const QByteArray& json, Project& project, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        if (error)
            *error =
                QStringLiteral("JSON格式错误（第%1字节）：%2").arg(parseError.offset).arg(parseError.errorString());
        return false;
    }
    if (!document.isObject()) {
        if (error)
            *error = QStringLiteral("JSON的最外层应为对象。");
        return false;
    }
    const QJsonObject root = document.object();
    // Everything is built on a copy; the project changes only when the whole document is accepted.
    Project staged = project;
    JsonFieldReader top(root, QString(), error);
    if (!readSettings(top, root, staged, error))
        return false;
    if (!readVariables(top, top.value(QStringLiteral("variables")), staged.table, error))
        return false;
    if (!top.noUnknownKeys())
        return false;
    project = staged;
    return true;
}

bool WriteProjectJson(const QString& path, const Project& project, QString* error)
{
    QByteArray json;
    QString reason;
    if (!EncodeProjectJson(project, &json, &reason)) {
        if (error)
            *error = QStringLiteral("无法写出JSON文件“%1”：%2").arg(FileBytes::displayName(path), reason);
        return false;
    }
    return FileBytes::writeAtomically(path, json, error);
}

bool ReadProjectJson(const QString& path, Project& project, QString* error)
{
    QByteArray json;
    if (!FileBytes::read(path, qint64(MaxProjectJsonSize) + 1, &json, error))
        return false;
    QString reason;
    if (json.size() <= MaxProjectJsonSize && DecodeProjectJson(json, project, &reason))
        return true;
    if (json.size() > MaxProjectJsonSize)
        reason = QStringLiteral("文件太大（超过%1字节）。").arg(MaxProjectJsonSize);
    if (error)
        *error = QStringLiteral("JSON文件“%1”有误：%2").arg(FileBytes::displayName(path), reason);
    return false;
}
