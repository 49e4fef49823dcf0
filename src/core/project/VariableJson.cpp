// SPDX-License-Identifier: MIT
#include "VariableJson.h"

#include "Cp936.h"
#include "JsonFieldReader.h"
#include "OrderedJsonWriter.h"
#include "VariableVocabulary.h"

#include <QCoreApplication>
#include <QJsonObject>

namespace {

// The context of this file's texts in the translation catalogue.
struct VariableJsonText
{
    // The tr() this gives looks texts up under the context VariableJson, the same one
    // QT_TRANSLATE_NOOP names in the table below, so a hint marked there is found when tr(m.names)
    // runs.
    Q_DECLARE_TR_FUNCTIONS(VariableJson)
};

} // namespace

namespace {

using T = VariableRecord::Text;
using R = VariableRecord;

// Number and Flag both go through get and set, but a Flag is read by its own reader call into a
// byte. Text uses neither accessor.
enum class Kind { Number, Flag, Text };

// The members in the order of the JSON form: the head's sub-fields, then the record's fields in byte order.
struct Member
{
    const char* key;
    Kind kind;
    // readVariableJson passes it as the upper bound, so a number's setter is not reached with a
    // value beyond it.
    int max;                                       // numbers: the field's largest value
    // Null for texts, as is set, so the kind must be tested before either is called.
    int (*get)(const R&);                          // numbers and flags
    void (*set)(R&, int);                          // numbers and flags
    // Read only when kind is Text; for the other kinds the default is a filler.
    T text = T::BindName;                          // texts
    bool (*parse)(const QString&, int*) = nullptr; // numbers that also accept a name, e.g. "4X"
    const char* names = nullptr;                   // those names, for messages
};

constexpr Member number(const char* key, int max, int (*get)(const R&), void (*set)(R&, int))
{
    return {key, Kind::Number, max, get, set};
}

// Takes a finished number member and adds the name parser. A parse that is not null is what makes
// readVariableJson accept names for the member.
constexpr Member named(Member m, bool (*parse)(const QString&, int*), const char* names)
{
    m.parse = parse;
    m.names = names;
    return m;
}

constexpr Member flag(const char* key, int (*get)(const R&), void (*set)(R&, int))
{
    return {key, Kind::Flag, 255, get, set};
}

constexpr Member text(const char* key, T field)
{
    return {key, Kind::Text, 0, nullptr, nullptr, field};
}

// One table drives both directions, so a member added here is written and read alike. The limits
// are the widths of the bit fields, not the meaningful codes: regType allows 7 though only 0 to 3
// have names. The head's members cover all its bits, 3+3+8+2 for kind and 4+1+3 for format, so
// reserved or unnamed codes survive the trip through JSON.
constexpr Member members[] = {
    number(
        "station", 255, [](const R& r) { return r.station(); }, [](R& r, int v) { r.setStation(v); }),
    named(number(
              "regType", 7, [](const R& r) { return r.regType(); }, [](R& r, int v) { r.setRegType(v); }),
          VariableVocabulary::parseRegType, QT_TRANSLATE_NOOP("VariableJson", "0X、1X、3X、4X")),
    named(number(
              "dataType", 7, [](const R& r) { return r.dataType(); }, [](R& r, int v) { r.setDataType(v); }),
          VariableVocabulary::parseDataType,
          QT_TRANSLATE_NOOP("VariableJson", "bit、int16、uint16、int32、uint32、float或列表中的名称（如有符号16位）")),
    number(
        "address", 65535, [](const R& r) { return int(r.address()); }, [](R& r, int v) { r.setAddress(quint16(v)); }),
    number(
        "decimals", 15, [](const R& r) { return r.decimals(); }, [](R& r, int v) { r.setDecimals(v); }),
    named(number(
              "wordOrder", 1, [](const R& r) { return r.wordOrder(); }, [](R& r, int v) { r.setWordOrder(v); }),
          VariableVocabulary::parseWordOrder, QT_TRANSLATE_NOOP("VariableJson", "ABCD或CDAB")),
    number(
        "kindReserved", 3, [](const R& r) { return r.kindReserved(); }, [](R& r, int v) { r.setKindReserved(v); }),
    number(
        "formatReserved", 7, [](const R& r) { return r.formatReserved(); },
        [](R& r, int v) { r.setFormatReserved(v); }),
    text("bindName", T::BindName),
    text("varName", T::VarName),
    flag(
        "writable", [](const R& r) { return int(r.writable); }, [](R& r, int v) { r.writable = quint8(v); }),
    flag(
        "secure", [](const R& r) { return int(r.secure); }, [](R& r, int v) { r.secure = quint8(v); }),
    flag(
        "stored", [](const R& r) { return int(r.stored); }, [](R& r, int v) { r.stored = quint8(v); }),
    text("unitText", T::UnitText),
    text("periodText", T::PeriodText),
    flag(
        "scaled", [](const R& r) { return int(r.scaled); }, [](R& r, int v) { r.scaled = quint8(v); }),
    flag(
        "outFloat", [](const R& r) { return int(r.outFloat); }, [](R& r, int v) { r.outFloat = quint8(v); }),
    text("inMaxText", T::InMaxText),
    text("inMinText", T::InMinText),
    text("outMaxText", T::OutMaxText),
    text("outMinText", T::OutMinText),
};

} // namespace

// The text is decoded and then encoded again, and only an exact match with the stored bytes is
// accepted. *text is assigned on success alone.
bool storedTextToJson(const QByteArray& stored, int width, const QString& path, QString* text, QString* error)
{
    QString reason;
    // A 20-byte field holds at most 19 bytes of text; 20 bytes mean that no NUL was found in it.
    if (stored.size() > width - 1)
        reason = VariableJsonText::tr("文本没有结束符，超出了%1字节的字段。").arg(width);
    const QString decoded = Cp936::decode(stored);
    QByteArray again;
    // Skipped when the length has already failed, so the first reason is the one reported.
    if (reason.isEmpty() && (!Cp936::encode(decoded, &again) || again != stored))
        reason = VariableJsonText::tr("含有不是有效GBK文本的字节，无法原样转换。");
    if (!reason.isEmpty()) {
        if (error)
            *error = VariableJsonText::tr("%1：%2").arg(path, reason);
        return false;
    }
    *text = decoded;
    return true;
}

bool writeVariableJson(const VariableRecord& record, const QString& path, OrderedJsonWriter& writer, QString* error)
{
    // Texts are checked first so that a refusal leaves the writer without a half-written object.
    QString texts[std::size(members)];
    // texts runs parallel to members; the entries of numbers and flags stay empty and are not
    // used.
    for (std::size_t i = 0; i < std::size(members); ++i) {
        const Member& m = members[i];
        if (m.kind == Kind::Text && !storedTextToJson(record.textBytes(m.text), VariableRecord::width(m.text),
                                                      path + QLatin1Char('.') + QLatin1String(m.key), &texts[i], error))
            return false;
    }
    // Nothing below can refuse, so an object that is begun is also ended.
    writer.beginObject();
    for (std::size_t i = 0; i < std::size(members); ++i) {
        const Member& m = members[i];
        const QString key = QLatin1String(m.key);
        if (m.kind == Kind::Text)
            writer.value(key, texts[i]);
        else
            writer.value(key, m.get(record));
    }
    writer.endObject();
    return true;
}

// Every member is read into a copy, and record is replaced only after the last check, so a refusal
// leaves it as it was.
bool readVariableJson(const QJsonObject& object, const QString& path, VariableRecord& record, QString* error)
{
    JsonFieldReader reader(object, path, error);
    // Starts from record rather than from zeros, so bytes that no setter touches, such as those
    // behind a text's NUL, come from the caller.
    VariableRecord staged = record;
    for (const Member& m : members) {
        const QString key = QLatin1String(m.key);
        if (m.kind == Kind::Text) {
            QByteArray bytes;
            // The limit leaves room for the NUL and is the same one setTextBytes applies, so that
            // call's result is not examined.
            if (!reader.text(key, VariableRecord::width(m.text) - 1, &bytes))
                return false;
            staged.setTextBytes(m.text, bytes);
        } else {
            quint8 byte = 0;
            int value = 0;
            // A flag fills byte; the other two fill value. With a parser the member takes a name
            // as well as a number, for example "4X" or 3 for regType, and the translated names
            // serve the message.
            const bool ok = m.kind == Kind::Flag ? reader.flag(key, &byte)
                            : m.parse ? reader.code(key, 0, m.max, m.parse, VariableJsonText::tr(m.names), &value)
                                      : reader.number(key, 0, m.max, &value);
            if (!ok)
                return false;
            m.set(staged, m.kind == Kind::Flag ? byte : value);
        }
    }
    // Comes before the assignment, so an object refused here changes nothing either.
    if (!reader.noUnknownKeys())
        return false;
    record = staged;
    return true;
}
