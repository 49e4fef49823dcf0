// SPDX-License-Identifier: MIT
#include "ProjectJson.h"

#include "FileBytes.h"
#include "JsonFieldReader.h"
#include "LineSettings.h"
#include "OrderedJsonWriter.h"
#include "ProjectFile.h"
#include "VariableJson.h"
#include "VariableVocabulary.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <QCoreApplication>
#include <algorithm>

namespace {

// The context of this file's texts in the translation catalogue.
struct ProjectJsonText
{
    Q_DECLARE_TR_FUNCTIONS(ProjectJson)
};

} // namespace

namespace {

// Works in two passes. All texts are converted before the object is opened, so a text without a
// JSON form ends the call with nothing of this record in the writer.
bool writeRecord(const SettingsRecord& record, OrderedJsonWriter& writer, QString* error)
{
    const SettingsLayout& layout = record.layout();
    const QString path = QLatin1String(layout.key);
    QStringList texts;
    for (int f = 0; f < int(layout.fields.size()); ++f) {
        const SettingsField& field = record.fieldAt(f);
        QString text;
        if (!field.isByte && !storedTextToJson(record.textBytes(f), field.width,
                                               path + QLatin1Char('.') + QLatin1String(field.key), &text, error))
            return false;
        // Byte fields add an empty text too, which keeps texts.at(f) in step with the field index
        // in the second pass.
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
    // The layout's key is given as the path, so that a refusal can name the member inside its
    // record.
    JsonFieldReader reader(object, QLatin1String(layout.key), error);
    SettingsRecord record(layout);
    for (int f = 0; f < int(layout.fields.size()); ++f) {
        const SettingsField& field = record.fieldAt(f);
        const QString key = QLatin1String(field.key);
        if (field.isByte) {
            // Only one of these two is filled, depending on the field, and the same test on layout
            // and index picks the right one when the byte is stored. The layout is compared by
            // address because a field index alone could belong to any record.
            quint8 value = 0;
            int method = 0;
            // The request method also accepts its word, "get" or "post".
            const bool ok = &layout == &Http::layout() && f == Http::Method
                                ? reader.code(key, 0, 255, VariableVocabulary::parseHttpMethod,
                                              ProjectJsonText::tr("get或post"), &method)
                                : reader.flag(key, &value);
            if (!ok)
                return false;
            record.setByteValue(f, &layout == &Http::layout() && f == Http::Method ? quint8(method) : value);
        } else {
            QByteArray bytes;
            // One byte of the width is left for the closing NUL, so a field 32 bytes wide would
            // take at most 31 bytes of encoded text.
            if (!reader.text(key, field.width - 1, &bytes))
                return false;
            record.setTextBytes(f, bytes);
        }
    }
    // Asked once every field of the layout has been read. The output is assigned only after this,
    // so a refused object leaves it as it was.
    if (!reader.noUnknownKeys())
        return false;
    *out = record;
    return true;
}

// Fills the slots in place as it goes, so a refusal at a later element leaves earlier slots
// already overwritten. The caller therefore passes the table of a staged project and drops it on
// failure. Slots beyond the new count are not touched.
bool readVariables(JsonFieldReader& top, const QJsonValue& value, VariableTable& table, QString* error)
{
    // A missing list is accepted and means no variables, while any other value that is not an
    // array, null included, is refused.
    if (value.isUndefined()) {
        table.setVariableCount(0);
        return true;
    }
    if (!value.isArray())
        return top.fail(QStringLiteral("variables"), ProjectJsonText::tr("应为数组。"));
    const QJsonArray array = value.toArray();
    // Checked before the loop, because the array index is used directly as the slot index.
    if (array.size() > VariableTable::Capacity)
        return top.fail(QStringLiteral("variables"),
                        ProjectJsonText::tr("最多%1个变量，现有%2个。").arg(VariableTable::Capacity).arg(array.size()));
    for (int i = 0; i < int(array.size()); ++i) {
        const QString path = QStringLiteral("variables[%1]").arg(i);
        if (!array.at(i).isObject())
            return top.fail(path, ProjectJsonText::tr("应为对象。"));
        // Created anew and zeroed for each element, so nothing carries over from the previous
        // variable or from the slot's old content.
        VariableRecord record{};
        if (!readVariableJson(array.at(i).toObject(), path, record, error))
            return false;
        table.slot(i) = record;
    }
    // Set last, when every counted slot has been filled.
    table.setVariableCount(int(array.size()));
    return true;
}

// The serial line as "baud", "dataBits", "parity" and "stopBits" (each missing one gets the page's default),
// or as the code "serialCode"; not both.
bool readSerialLine(JsonFieldReader& top, const QJsonObject& root, int* serialCode)
{
    const QStringList named = {QStringLiteral("baud"), QStringLiteral("dataBits"), QStringLiteral("parity"),
                               QStringLiteral("stopBits")};
    // Finds the first of the four names that is present, in the order of the list. It decides
    // which form is read and is the member named in a conflict: with "parity" and "serialCode"
    // both given, the error is reported at "parity".
    const auto given = std::find_if(named.begin(), named.end(), [&](const QString& k) { return root.contains(k); });
    if (given == named.end())
        return top.number(QStringLiteral("serialCode"), 0, 65535, serialCode);
    if (root.contains(QStringLiteral("serialCode")))
        return top.fail(*given, ProjectJsonText::tr("不能与serialCode同时给出。"));
    LineSettings line;
    // Reads one optional setting. A missing key leaves the default in *value and succeeds. The
    // range up to 1000000 is only a coarse bound, and the list of items decides what is accepted;
    // the refusal spells out that list.
    auto choice = [&](const QString& key, const QList<int>& items, int* value) {
        if (top.value(key).isUndefined())
            return true;
        int v = 0;
        if (!top.number(key, 0, 1000000, &v))
            return false;
        if (!items.contains(v)) {
            QStringList texts;
            for (int item : items)
                texts << QString::number(item);
            return top.fail(
                key, ProjectJsonText::tr("应为%1之一，现为%2。").arg(texts.join(ProjectJsonText::tr("、"))).arg(v));
        }
        *value = v;
        return true;
    };
    // Held as an int because the reader delivers codes as int. It starts from the default, which
    // stays when "parity" is missing.
    int parity = int(line.parity);
    if (!choice(named.at(0), LineSettings::baudRates(), &line.baud) ||
        !choice(named.at(1), LineSettings::dataBitsChoices(), &line.dataBits) ||
        !choice(named.at(3), LineSettings::stopBitsChoices(), &line.stopBits))
        return false;
    // Parity may be given by name or by number. The upper bound follows the list of names, so
    // three names would allow 0 to 2, and the cast to Parity below relies on that bound.
    if (!top.value(named.at(2)).isUndefined() &&
        !top.code(
            named.at(2), 0, int(LineSettings::parityNames().size()) - 1,
            [](const QString& text, int* out) {
                Parity p;
                if (!LineSettings::parseParity(text, &p))
                    return false;
                *out = int(p);
                return true;
            },
            LineSettings::parityNames().join(ProjectJsonText::tr("、")), &parity))
        return false;
    line.parity = Parity(parity);
    quint16 code = 0;
    line.toSerialCode(&code); // every value was checked against the table above
    *serialCode = code;
    return true;
}

// Reads all top-level numbers into local variables first and stores them only when each one has
// passed. The record comes last, since the protocol decides which one is expected.
bool readSettings(JsonFieldReader& top, const QJsonObject& root, Project& staged, QString* error)
{
    CommSettings& s = staged.settings;
    int serialCode = 0, uploadPeriod = 0, replyWait = 0, commandInterval = 0, protocol = 0;
    quint8 systemVariables = 0;
    if (!readSerialLine(top, root, &serialCode) ||
        !top.number(QStringLiteral("uploadPeriod"), 0, 65535, &uploadPeriod) ||
        !top.number(QStringLiteral("replyWait"), 0, 65535, &replyWait) ||
        !top.number(QStringLiteral("commandInterval"), 0, 65535, &commandInterval)
        // The file keeps the protocol in the low byte of protocolWord, beside the "系统参数" bits.
        || !top.code(QStringLiteral("protocol"), 0, 255, VariableVocabulary::parseProtocol,
                     ProjectJsonText::tr("mqtt、tcp、zty、http"), &protocol) ||
        !top.flag(QStringLiteral("systemVariables"), &systemVariables))
        return false;
    // The flag arrives as a byte that may hold more than 0 or 1, so a value such as 2 is turned
    // away here instead of being taken as true.
    if (systemVariables > 1)
        return top.fail(QStringLiteral("systemVariables"), ProjectJsonText::tr("应为true或false。"));
    // The ranges given to the reader make these narrowing casts lossless.
    s.serialCode = quint16(serialCode);
    s.uploadPeriod = quint16(uploadPeriod);
    s.replyWait = quint16(replyWait);
    s.commandInterval = quint16(commandInterval);
    s.protocol = quint16(protocol);
    staged.systemVariables = systemVariables != 0;
    // For a protocol without a record, such as 7, no index is skipped, so all of the record keys
    // are refused.
    for (int p = 0; p < CommSettings::ProtocolCount; ++p) {
        const QString key = CommSettings::protocolKey(p);
        if (p != protocol && root.contains(key))
            return top.fail(key, ProjectJsonText::tr("协议为%1时不能有此项。").arg(protocol));
    }
    // A null record means the protocol has no fields to read, and the settings are then complete.
    SettingsRecord* record = s.record(protocol);
    if (!record)
        return true;
    QJsonObject object;
    return top.object(CommSettings::protocolKey(protocol), &object) &&
           readRecord(object, record->layout(), record, error);
}

} // namespace

// Builds the whole text in the writer and assigns *out at the end, so a failure halfway leaves the
// caller's bytes unchanged.
bool encodeProjectJson(const Project& project, QByteArray* out, QString* error)
{
    const CommSettings& s = project.settings;
    // Both members are taken from the same word the binary file stores, so the two forms agree. A
    // word of 0x0101 gives protocol 1 with systemVariables true.
    const quint16 protocolWord = protocolWordOf(project);
    const int protocol = protocolWord & 0x00FF;
    OrderedJsonWriter writer;
    writer.beginObject();
    writer.value(QStringLiteral("serialCode"), s.serialCode);
    writer.value(QStringLiteral("uploadPeriod"), s.uploadPeriod);
    writer.value(QStringLiteral("replyWait"), s.replyWait);
    writer.value(QStringLiteral("commandInterval"), s.commandInterval);
    writer.value(QStringLiteral("protocol"), protocol);
    // Any of bits 8 to 11 counts as the flag being set.
    writer.value(QStringLiteral("systemVariables"), (protocolWord & 0x0F00) != 0);
    // Without a record for the protocol the member is left out, which is what readSettings expects
    // for such a number.
    if (const SettingsRecord* record = s.record(protocol); record && !writeRecord(*record, writer, error))
        return false;
    writer.beginArray(QStringLiteral("variables"));
    for (int i = 0; i < project.table.variableCount(); ++i) {
        if (!writeVariableJson(project.table.slot(i), QStringLiteral("variables[%1]").arg(i), writer, error))
            return false;
    }
    writer.endArray();
    writer.endObject();
    *out = writer.text();
    return true;
}

// Parses the text, then lets one reader serve the settings, the variables and the final check for
// unknown keys.
bool decodeProjectJson(const QByteArray& json, Project& project, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        if (error)
            *error = ProjectJsonText::tr("JSON格式错误（第%1字节）：%2")
                         .arg(parseError.offset)
                         .arg(parseError.errorString());
        return false;
    }
    if (!document.isObject()) {
        if (error)
            *error = ProjectJsonText::tr("JSON的最外层应为对象。");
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
    // Has to follow both reads above, since "variables" and the protocol's record are asked for
    // only there.
    if (!top.noUnknownKeys())
        return false;
    // The only assignment to the caller's project; each failure above returns before it.
    project = staged;
    return true;
}

// The encoder's reason names only a key path, so the file name is put in front of it here. The
// write reports through the caller's error directly.
bool writeProjectJson(const QString& path, const Project& project, QString* error)
{
    QByteArray json;
    QString reason;
    if (!encodeProjectJson(project, &json, &reason)) {
        if (error)
            *error = ProjectJsonText::tr("无法写出JSON文件“%1”：%2").arg(FileBytes::displayName(path), reason);
        return false;
    }
    return FileBytes::writeAtomically(path, json, error);
}

bool readProjectJson(const QString& path, Project& project, QString* error)
{
    QByteArray json;
    // The limit is one byte above the largest accepted size, 4194305 against 4194304, so an
    // oversized file can be told from one that just fits without reading all of it.
    if (!FileBytes::read(path, qint64(MaxProjectJsonSize) + 1, &json, error))
        return false;
    QString reason;
    // The size is tested first, so an oversized and possibly cut-off text is never parsed. In that
    // case reason is still empty and is filled in below.
    if (json.size() <= MaxProjectJsonSize && decodeProjectJson(json, project, &reason))
        return true;
    if (json.size() > MaxProjectJsonSize)
        reason = ProjectJsonText::tr("文件太大（超过%1字节）。").arg(MaxProjectJsonSize);
    if (error)
        *error = ProjectJsonText::tr("JSON文件“%1”有误：%2").arg(FileBytes::displayName(path), reason);
    return false;
}
