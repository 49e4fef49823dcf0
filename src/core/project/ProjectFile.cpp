// SPDX-License-Identifier: MIT
#include "ProjectFile.h"

#include "FileBytes.h"
#include "LittleEndian.h"

#include <QFileInfo>

#include <QCoreApplication>
#include <cstring>

namespace {

// The context of this file's texts in the translation catalogue.
struct ProjectFileText
{
    Q_DECLARE_TR_FUNCTIONS(ProjectFile)
};

} // namespace

namespace {

// Five 16-bit words: serial code, upload period, reply wait, command interval and protocol word.
// The record of the selected protocol follows, then a 16-bit variable count and the variable
// records.
constexpr int HeadSize = 10;

void append16(QByteArray& out, quint16 v)
{
    char b[2];
    LittleEndian::write16(b, v);
    out.append(b, 2);
}

QString sizeMismatch(qint64 found, qint64 expected, int protocol, int count)
{
    const QString protocolName = CommSettings::shownProtocolName(protocol);
    // Chained arg() calls fill the lowest marker left, so their order must follow the marker
    // numbers. A protocol without a name is shown by its number.
    return ProjectFileText::tr("文件大小为%1字节，按文件头（%2，%3个变量）应为%4字节。")
        .arg(found)
        .arg(protocolName.isEmpty() ? ProjectFileText::tr("协议%1").arg(protocol) : protocolName)
        .arg(count)
        .arg(expected);
}

} // namespace

quint16 protocolWordOf(const Project& project)
{
    // The low byte is the protocol and 0x0100 the system variable flag: protocol 2 with the flag
    // set gives 0x0102.
    return quint16(project.settings.protocol | (project.systemVariables ? 0x0100 : 0));
}

QByteArray encodeProjectFile(const Project& project)
{
    const CommSettings& s = project.settings;
    const int count = project.table.variableCount();
    QByteArray out;
    // 12 is the 10-byte head plus the 2-byte count.
    out.reserve(12 + CommSettings::recordSize(s.protocol) + VariableRecord::Size * count);
    append16(out, s.serialCode);
    append16(out, s.uploadPeriod);
    append16(out, s.replyWait);
    append16(out, s.commandInterval);
    append16(out, protocolWordOf(project));
    if (const SettingsRecord* record = s.record(s.protocol))
        out.append(record->bytes());
    append16(out, quint16(count));
    // Records are copied as they lie in memory, so the layout of VariableRecord is the file
    // layout; changing its members changes the format.
    for (int i = 0; i < count; ++i)
        out.append(reinterpret_cast<const char*>(&project.table.slot(i)), VariableRecord::Size);
    return out;
}

bool decodeProjectFile(const QByteArray& data, Project& project, QString* error)
{
    auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    // The shortest possible layout is a head and a count, 12 bytes. This test must come before the
    // protocol word at offset 8 is read.
    if (data.size() < HeadSize + 2)
        return fail(ProjectFileText::tr("文件太短（%1字节），不是完整的工程文件。").arg(data.size()));
    const char* p = data.constData();
    const quint16 protocolWord = LittleEndian::read16(p + 8);
    const int protocol = protocolWord & 0x00FF;
    const int recordSize = CommSettings::recordSize(protocol);
    // The count has no fixed place: it stands behind a record whose size depends on the protocol,
    // so the length is tested again before it is read.
    const qsizetype countAt = HeadSize + recordSize;
    if (data.size() < countAt + 2)
        return fail(ProjectFileText::tr("文件太短（%1字节）：%2的参数需要%3字节。")
                        .arg(data.size())
                        .arg(CommSettings::shownProtocolName(protocol))
                        .arg(countAt + 2));
    const int count = LittleEndian::read16(p + countAt);
    // Keeps the copy loop below within the table's slots.
    if (count > VariableTable::Capacity)
        return fail(
            ProjectFileText::tr("文件中的变量个数为%1，超过最大值%2。").arg(count).arg(VariableTable::Capacity));
    const qsizetype needed = countAt + 2 + qsizetype(VariableRecord::Size) * count;
    if (data.size() < needed)
        return fail(
            ProjectFileText::tr("文件太短（%1字节）：%2个变量需要%3字节。").arg(data.size()).arg(count).arg(needed));
    // The format has no checksum: its exact size is the one test a damaged or foreign file cannot pass
    // by accident, so bytes behind the layout are damage, not slack.
    if (data.size() > needed)
        return fail(sizeMismatch(data.size(), needed, protocol, count));

    // Everything is checked: only now does the project change.
    CommSettings& s = project.settings;
    s.serialCode = LittleEndian::read16(p + 0);
    s.uploadPeriod = LittleEndian::read16(p + 2);
    s.replyWait = LittleEndian::read16(p + 4);
    s.commandInterval = LittleEndian::read16(p + 6);
    s.protocol = quint16(protocol);
    // Any of the four bits sets the flag, while encoding writes only 0x0100: a word of 0x0302 is
    // written back as 0x0102.
    project.systemVariables = (protocolWord & 0x0F00) != 0;
    // Only the record of the file's protocol is replaced; the records of the other protocols keep
    // what the project held before.
    if (SettingsRecord* record = s.record(protocol))
        record->setBytes(data.mid(HeadSize, recordSize));
    const char* records = p + countAt + 2;
    for (int i = 0; i < count; ++i)
        std::memcpy(&project.table.slot(i), records + qsizetype(VariableRecord::Size) * i, VariableRecord::Size);
    project.table.setVariableCount(count);
    return true;
}

bool writeProjectFile(const QString& path, const Project& project, QString* error)
{
    return FileBytes::writeAtomically(path, encodeProjectFile(project), error);
}

bool readProjectFile(const QString& path, Project& project, QString* error)
{
    // One byte more than the largest layout is enough to know that a file is too large.
    QByteArray data;
    if (!FileBytes::read(path, MaxProjectFileSize + 1, &data, error))
        return false;
    QString reason;
    // The read stops one byte past the limit, so data.size() cannot tell the real size; the
    // message asks QFileInfo for it.
    if (data.size() > MaxProjectFileSize) {
        reason = ProjectFileText::tr("文件大小为%1字节，超过工程文件的最大大小%2字节。")
                     .arg(QFileInfo(path).size())
                     .arg(MaxProjectFileSize);
    }
    // A reason already set skips the decoding, so cut-off data is never parsed. Only these content
    // errors get the "damaged" wording; a failed read above keeps its own message.
    if (!reason.isEmpty() || !decodeProjectFile(data, project, &reason)) {
        if (error)
            *error = ProjectFileText::tr("文件“%1”已损坏：%2").arg(FileBytes::displayName(path), reason);
        return false;
    }
    return true;
}
