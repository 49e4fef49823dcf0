#include "FuzzTargets.h"

#include "project/ProjectFile.h"
#include "project/ProjectJson.h"
#include "project/StrictInteger.h"
#include "project/VariableRow.h"

#include <QByteArray>

#include <cstdlib>

namespace {

[[noreturn]] void fault(const char* what)
{
    fprintf(stderr, "fuzz invariant broken: %s\n", what);
    abort();
}

// Every byte of a project: the settings with all four records, the flag, the count and all 128 slots.
QByteArray wholeImage(const Project& project)
{
    QByteArray image;
    for (int p = 0; p < CommSettings::ProtocolCount; ++p) {
        Project copy = project;
        copy.settings.protocol = quint16(p);
        copy.table.setVariableCount(VariableTable::Capacity);
        image += EncodeProjectFile(copy);
    }
    image += char(project.settings.protocol & 0xFF);
    image += char(project.settings.protocol >> 8);
    image += char(project.table.variableCount());
    return image;
}

// The project a document is read into: a TCP project with one variable and texts in the other records,
// so that a read which touches more than it should shows up.
Project jsonBase()
{
    Project project;
    project.settings.serialCode = 0x0810;
    project.settings.protocol = CommSettings::ProtocolTcp;
    project.settings.mqtt.setTextBytes(Mqtt::Password, "secret");
    project.settings.tcp.setTextBytes(Tcp::Host, "10.0.0.1");
    project.settings.zty.setTextBytes(Zty::DeviceKey, "key");
    VariableRecord& record = project.table.SlotForNew();
    record.setStation(3);
    record.setTextBytes(VariableRecord::Text::VarName, "t1");
    project.table.CommitNew();
    project.table.slot(5).setStation(9);
    return project;
}

// The reference for StrToIntStrict, on the UTF-8 bytes: blanks (space, tab) at both ends, an optional sign,
// then one or more ASCII digits whose value fits in 32 bits. A byte of a multi-byte UTF-8 sequence (or of a
// broken one) is never ASCII, so working on bytes decides exactly as working on the decoded characters.
bool referenceInteger(const QByteArray& bytes, qint64* value)
{
    qsizetype begin = 0, end = bytes.size();
    while (begin < end && (bytes[begin] == ' ' || bytes[begin] == '\t'))
        ++begin;
    while (end > begin && (bytes[end - 1] == ' ' || bytes[end - 1] == '\t'))
        --end;
    bool negative = false;
    if (begin < end && (bytes[begin] == '+' || bytes[begin] == '-'))
        negative = bytes[begin++] == '-';
    if (begin == end)
        return false;
    for (qsizetype i = begin; i < end; ++i)
        if (bytes[i] < '0' || bytes[i] > '9')
            return false;
    while (end - begin > 1 && bytes[begin] == '0')
        ++begin;
    const QByteArray digits = bytes.mid(begin, end - begin);
    const QByteArray limit = negative ? "2147483648" : "2147483647";
    if (digits.size() > limit.size() || (digits.size() == limit.size() && digits > limit))
        return false;
    *value = negative ? -digits.toLongLong() : digits.toLongLong();
    return true;
}

} // namespace

int FuzzProjectFile(const uint8_t* data, size_t size)
{
    const QByteArray image(reinterpret_cast<const char*>(data), qsizetype(size));
    Project project;
    project.table.SlotForNew().setStation(7);
    project.table.CommitNew();
    const QByteArray before = EncodeProjectFile(project);
    QString error;
    if (!DecodeProjectFile(image, project, &error)) {
        // A refused image must leave the project exactly as it was, with a reason.
        if (EncodeProjectFile(project) != before || error.isEmpty())
            fault("refused image changed the project or gave no reason");
        return 0;
    }
    // An accepted image re-encodes to its own bytes; only protocolWord bits 9-15 and trailing bytes may differ.
    const QByteArray again = EncodeProjectFile(project);
    if (again.size() > image.size() || again.left(8) != image.left(8)
        || again.mid(10) != image.mid(10, again.size() - 10))
        fault("accepted image does not round-trip");
    for (int i = 0; i < project.table.variableCount(); ++i)
        if (FillVariableRow(project.table.slot(i)).size() != 18)
            fault("row without 18 columns");
    return 0;
}

int FuzzJson(const uint8_t* data, size_t size)
{
    const QByteArray json(reinterpret_cast<const char*>(data), qsizetype(size));
    const Project base = jsonBase();
    const QByteArray before = wholeImage(base);
    Project project = base;
    QString error;
    if (!DecodeProjectJson(json, project, &error)) {
        if (wholeImage(project) != before || error.isEmpty())
            fault("refused document changed the project or gave no reason");
        return 0;
    }
    // An accepted document writes out again, and that text reads back to the same project and the same text.
    QByteArray again;
    if (!EncodeProjectJson(project, &again, &error))
        fault("accepted document does not encode again");
    Project reread = base;
    if (!DecodeProjectJson(again, reread, &error))
        fault("re-encoded document is refused");
    if (wholeImage(reread) != wholeImage(project))
        fault("re-encoded document reads to another project");
    QByteArray third;
    if (!EncodeProjectJson(reread, &third, &error) || third != again)
        fault("JSON text not stable");
    return 0;
}

int FuzzStrictInteger(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = QString::fromUtf8(bytes);
    qint32 value = 0x5A5A5A5A;
    qint64 expected = 0;
    const bool accepted = StrToIntStrict(text, &value);
    if (accepted != referenceInteger(bytes, &expected))
        fault("StrToIntStrict and the reference disagree on acceptance");
    if (accepted && value != expected)
        fault("StrToIntStrict gives another value than the reference");
    if (!accepted && value != 0x5A5A5A5A)
        fault("refused text changed the value");
    if (StrToIntStrict(text, nullptr) != accepted)
        fault("result depends on whether a value is asked for");
    if (!accepted && !NotAnIntegerText(text).contains(text))
        fault("error text does not name the entry");
    return 0;
}

const FuzzTarget* FuzzTargets(size_t* count)
{
    static const FuzzTarget targets[] = {
        {"project_file", FuzzProjectFile},
        {"json", FuzzJson},
        {"strict_integer", FuzzStrictInteger},
    };
    *count = sizeof(targets) / sizeof(targets[0]);
    return targets;
}
