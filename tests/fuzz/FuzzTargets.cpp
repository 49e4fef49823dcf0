// SPDX-License-Identifier: MIT
#include "FuzzTargets.h"

#include "link/CommandExchange.h"
#include "link/ExchangeTiming.h"
#include "link/RelayLogin.h"
#include "modbus/ModbusCrc.h"
#include "modbus/ModbusReply.h"
#include "project/ProjectFile.h"
#include "project/ProjectJson.h"
#include "project/StrictInteger.h"
#include "project/VariableRow.h"
#include "table/CsvReader.h"
#include "table/CsvWriter.h"
#include "table/PointTableImport.h"
#include "table/PointTableRows.h"
#include "table/XlsxParts.h"
#include "table/XlsxReader.h"

#include <QByteArray>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

void fuzzFault(const char* what)
{
    fprintf(stderr, "fuzz invariant broken: %s\n", what);
    abort();
}

namespace {

// Every byte of a project: the settings with all four records, the flag, the count and all 128 slots.
QByteArray wholeImage(const Project& project)
{
    QByteArray image;
    for (int p = 0; p < CommSettings::ProtocolCount; ++p) {
        Project copy = project;
        copy.settings.protocol = quint16(p);
        copy.table.setVariableCount(VariableTable::Capacity);
        image += encodeProjectFile(copy);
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
    project.settings.scadaCloud.setTextBytes(ScadaCloud::DeviceKey, "key");
    VariableRecord& record = project.table.slotForNew();
    record.setStation(3);
    record.setTextBytes(VariableRecord::Text::VarName, "t1");
    project.table.commitNew();
    project.table.slot(5).setStation(9);
    return project;
}

// The reference for strToIntStrict, on the UTF-8 bytes: blanks (space, tab) at both ends, an optional sign,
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

// The value of an ASCII hex digit, by table; -1 for any other character.
int referenceHex(QChar c)
{
    static const char digits[] = "0123456789abcdef0123456789ABCDEF";
    for (int i = 0; i < 32; ++i)
        if (c.unicode() == char16_t(digits[i]))
            return i % 16;
    return -1;
}

// The text with the case of every ASCII letter a..f / A..F swapped, nothing else touched.
QString swapHexCase(QString text)
{
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (u >= u'a' && u <= u'f')
            c = QChar(u - 32);
        else if (u >= u'A' && u <= u'F')
            c = QChar(u + 32);
    }
    return text;
}

// The reference for one poll's contribution: the bytes after the leading NULs, up to the next NUL.
QByteArray referenceChunk(const QByteArray& chunk)
{
    qsizetype begin = 0;
    while (begin < chunk.size() && chunk.at(begin) == '\0')
        ++begin;
    const qsizetype nul = chunk.indexOf('\0', begin);
    return chunk.mid(begin, (nul < 0 ? chunk.size() : nul) - begin);
}

bool withinLimits(const TextGrid& grid)
{
    if (grid.size() > TextGridLimits::MaxRows)
        return false;
    for (const QStringList& row : grid) {
        if (row.size() > TextGridLimits::MaxColumns)
            return false;
        for (const QString& cell : row)
            if (cell.size() > TextGridLimits::MaxCellChars)
                return false;
    }
    return true;
}

// A sheet a reader accepted, imported on its own and behind a table of 100 variables: an accepted import
// holds 1..128 records that written out as a point table read back the same; a refusal holds no record and
// at most 50 listed problems and the count of the rest.
void importSheet(const TextGrid& grid)
{
    static const VariableTable existing = [] {
        VariableTable t;
        for (int i = 0; i < 100; ++i) {
            VariableRecord& r = t.slotForNew();
            r.setTextBytes(VariableRecord::Text::VarName, "v" + QByteArray::number(i));
            r.setTextBytes(VariableRecord::Text::BindName, "b" + QByteArray::number(i));
            t.commitNew();
        }
        return t;
    }();
    for (const VariableTable* appendTo : {static_cast<const VariableTable*>(nullptr), &existing}) {
        const PointTableImport result = importPointTable(grid, appendTo);
        if (!result.accepted()) {
            if (!result.records.isEmpty() || result.problems.size() > 51)
                fuzzFault("refused import holds records or too many problem lines");
            continue;
        }
        const int limit = VariableTable::Capacity - (appendTo ? appendTo->variableCount() : 0);
        if (result.records.isEmpty() || result.records.size() > limit)
            fuzzFault("accepted import holds no records or more than the table takes");
        VariableTable imported;
        applyPointTable(imported, result.records, false);
        const PointTableImport again = importPointTable(pointTableGrid(imported), nullptr);
        if (!again.accepted() || again.records.size() != result.records.size())
            fuzzFault("accepted records written out are refused");
        for (int i = 0; i < result.records.size(); ++i)
            if (pointTableRow(again.records.at(i)) != pointTableRow(result.records.at(i)))
                fuzzFault("accepted records written out read back otherwise");
    }
}

} // namespace

int FuzzProjectFile(const uint8_t* data, size_t size)
{
    const QByteArray image(reinterpret_cast<const char*>(data), qsizetype(size));
    Project project;
    project.table.slotForNew().setStation(7);
    project.table.commitNew();
    const QByteArray before = encodeProjectFile(project);
    QString error;
    if (!decodeProjectFile(image, project, &error)) {
        // A refused image must leave the project exactly as it was, with a reason.
        if (encodeProjectFile(project) != before || error.isEmpty())
            fuzzFault("refused image changed the project or gave no reason");
        return 0;
    }
    // An accepted image is exactly its layout and re-encodes to its own bytes; only protocolWord bits 9-15 differ.
    const QByteArray again = encodeProjectFile(project);
    if (again.size() != image.size() || again.left(8) != image.left(8) || again.mid(10) != image.mid(10))
        fuzzFault("accepted image does not round-trip");
    for (int i = 0; i < project.table.variableCount(); ++i)
        if (fillVariableRow(project.table.slot(i)).size() != 18)
            fuzzFault("row without 18 columns");
    return 0;
}

int FuzzJson(const uint8_t* data, size_t size)
{
    const QByteArray json(reinterpret_cast<const char*>(data), qsizetype(size));
    const Project base = jsonBase();
    const QByteArray before = wholeImage(base);
    Project project = base;
    QString error;
    if (!decodeProjectJson(json, project, &error)) {
        if (wholeImage(project) != before || error.isEmpty())
            fuzzFault("refused document changed the project or gave no reason");
        return 0;
    }
    // An accepted document writes out again, and that text reads back to the same project and the same text.
    QByteArray again;
    if (!encodeProjectJson(project, &again, &error))
        fuzzFault("accepted document does not encode again");
    Project reread = base;
    if (!decodeProjectJson(again, reread, &error))
        fuzzFault("re-encoded document is refused");
    if (wholeImage(reread) != wholeImage(project))
        fuzzFault("re-encoded document reads to another project");
    QByteArray third;
    if (!encodeProjectJson(reread, &third, &error) || third != again)
        fuzzFault("JSON text not stable");
    return 0;
}

int FuzzStrictInteger(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = QString::fromUtf8(bytes);
    qint32 value = 0x5A5A5A5A;
    qint64 expected = 0;
    const bool accepted = strToIntStrict(text, &value);
    if (accepted != referenceInteger(bytes, &expected))
        fuzzFault("strToIntStrict and the reference disagree on acceptance");
    if (accepted && value != expected)
        fuzzFault("strToIntStrict gives another value than the reference");
    if (!accepted && value != 0x5A5A5A5A)
        fuzzFault("refused text changed the value");
    if (strToIntStrict(text, nullptr) != accepted)
        fuzzFault("result depends on whether a value is asked for");
    if (!accepted && !notAnIntegerText(text).contains(text))
        fuzzFault("error text does not name the entry");
    return 0;
}

// The input is a script of polls: the first byte picks the markers, then each poll is a length byte
// (0..100, what readAvailable took) and that many bytes, so NULs and markers fall anywhere across polls.
int FuzzReply(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static const QByteArray successes[] = {"OK", "4G DTU Enter Config Mode OK"};
    const QByteArray success = successes[data[0] & 1];
    const QByteArray failure = (data[0] & 2) ? QByteArray("ERROR") : QByteArray();
    QByteArray reply, expected;
    qint64 total = 0;
    size_t at = 1;
    for (int poll = 0; poll < ExchangeTiming::polls && at < size; ++poll) {
        const qint64 want = data[at++] % (ExchangeTiming::chunkBytes + 1);
        const qint64 n = std::min<qint64>(want, qint64(size - at));
        // Exactly the bytes taken, in a buffer of their own, so a read past them shows under ASan.
        std::unique_ptr<char[]> chunk(new char[size_t(std::max<qint64>(n, 1))]);
        memcpy(chunk.get(), data + at, size_t(n));
        at += size_t(n);
        total += n;
        const ReplyVerdict verdict = readPollChunk(reply, chunk.get(), n, success, failure);
        if (n > 0)
            expected += referenceChunk(QByteArray(reinterpret_cast<const char*>(data + at - n), n));
        if (reply != expected)
            fuzzFault("reply differs from the reference accumulation");
        if (reply.contains('\0') || reply.size() > total)
            fuzzFault("reply holds a NUL or more than arrived");
        const ReplyVerdict expectedVerdict = n == 0                       ? ReplyVerdict::Pending
                                             : expected.contains(success) ? ReplyVerdict::Confirmed
                                             : !failure.isEmpty() && expected.contains(failure) ? ReplyVerdict::Refused
                                                                                                : ReplyVerdict::Pending;
        if (verdict != expectedVerdict)
            fuzzFault("verdict differs from the markers in the reply");
        if (verdict != ReplyVerdict::Pending)
            break;
    }
    if (reply.size() > ExchangeTiming::polls * ExchangeTiming::chunkBytes)
        fuzzFault("reply grew past ten chunks");
    return 0;
}

int FuzzPackHexPairs(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QByteArray packed = packHexPairs(text, RelayLoginPacketBytes);
    if (packed.size() > RelayLoginPacketBytes)
        fuzzFault("more bytes than the packet holds");
    // Reference: whole pairs of hex digits from the start, up to the first pair that is not one.
    QByteArray expected;
    for (qsizetype i = 0; i + 1 < text.size() && expected.size() < RelayLoginPacketBytes; i += 2) {
        const int high = referenceHex(text.at(i));
        const int low = referenceHex(text.at(i + 1));
        if (high < 0 || low < 0)
            break;
        expected.append(char(high * 16 + low));
    }
    if (packed != expected)
        fuzzFault("packing differs from the reference");
    if (packHexPairs(swapHexCase(text), RelayLoginPacketBytes) != packed)
        fuzzFault("lower and upper case digits pack differently");
    const QByteArray led = packHexPairs(QStringLiteral("FA") + text, RelayLoginPacketBytes);
    if (led.isEmpty() || quint8(led.at(0)) != 0xFA || led.size() > RelayLoginPacketBytes)
        fuzzFault("\"FA\" + text not led by 0xFA");
    const int small = size == 0 ? 0 : data[size - 1] % (RelayLoginPacketBytes + 1);
    if (packHexPairs(text, small) != packed.left(small))
        fuzzFault("a smaller buffer is not filled with the same first bytes");
    // The login: always led by 0xFA, never longer than the packet, never a password in a refusal.
    const qsizetype cut = size == 0 ? 0 : qsizetype(data[0]) % (text.size() + 1);
    const QString id = text.left(cut), password = text.mid(cut);
    QByteArray packet;
    QString error;
    if (relayLoginPacket(id, password, &packet, &error)) {
        if (packet.isEmpty() || quint8(packet.at(0)) != 0xFA || packet.size() > RelayLoginPacketBytes)
            fuzzFault("login packet not led by 0xFA or too long");
    } else if (error.isEmpty() || (password.size() >= 4 && error.contains(password))) {
        fuzzFault("login refusal without a reason, or naming the password");
    }
    return 0;
}

int FuzzCsv(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const TextGrid sentinel{{QStringLiteral("untouched")}};
    TextGrid grid = sentinel;
    QString error;
    if (!readCsv(bytes, &grid, &error)) {
        if (grid != sentinel || error.isEmpty())
            fuzzFault("refused CSV changed the grid or gave no reason");
        return 0;
    }
    if (!withinLimits(grid))
        fuzzFault("accepted CSV beyond the limits");
    // What the reader took, the writer writes so that the reader takes it again cell for cell.
    TextGrid again;
    if (!readCsv(writeCsv(grid), &again, &error) || again != grid)
        fuzzFault("written CSV does not read back");
    importSheet(grid);
    return 0;
}

// An input that starts like a ZIP archive is read as a whole .xlsx file. Any other input is the workbook's
// parts themselves, separated by NUL bytes: workbook.xml, its relationships, the shared strings and the
// worksheet, so that the XML readers are reached without a ZIP checksum standing in the way.
int FuzzXlsx(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const TextGrid sentinel{{QStringLiteral("untouched")}};
    TextGrid grid = sentinel;
    QString error;
    bool accepted = false;
    if (bytes.startsWith("PK")) {
        accepted = readXlsx(bytes, &grid, &error);
    } else {
        const QList<QByteArray> parts = bytes.split('\0');
        QString sheetPart, stringsPart;
        QStringList shared;
        XlsxParts::findParts(parts.value(0), parts.value(1), &sheetPart, &stringsPart, &error);
        // An empty strings part stands for a workbook without one, as the reader treats it.
        accepted = (parts.value(2).isEmpty() || XlsxParts::readSharedStrings(parts.value(2), &shared, &error)) &&
                   XlsxParts::readWorksheet(parts.value(3), shared, &grid, &error);
        if (shared.size() > TextGridLimits::MaxSharedStrings)
            fuzzFault("more shared strings than the limit");
    }
    if (!accepted) {
        if (grid != sentinel || error.isEmpty())
            fuzzFault("refused workbook changed the grid or gave no reason");
        return 0;
    }
    if (!withinLimits(grid))
        fuzzFault("accepted workbook beyond the limits");
    importSheet(grid);
    return 0;
}

// The first seven bytes are the request (station, function 1-6 or 16, address, count), the rest what arrived.
// A verdict depends only on the frame's own bytes; a reply taken as one is exactly what was asked for.
int FuzzModbusReply(const uint8_t* data, size_t size)
{
    if (size < 7)
        return 0;
    static const quint8 functions[] = {1, 2, 3, 4, 5, 6, 16};
    const quint8 function = functions[data[1] % 7];
    const int address = (data[2] << 8) | data[3];
    const int count = 1 + ((data[4] << 8 | data[5]) % (ModbusFunction::readsBits(function) ? 2000 : 125));
    ModbusRequest request = ModbusRequest::read(data[0], function, address, count);
    if (function == 5)
        request = ModbusRequest::writeCoil(data[0], address, data[6] & 1);
    else if (function == 6)
        request = ModbusRequest::writeRegister(data[0], address, data[6]);
    else if (function == 16)
        request = ModbusRequest::writeRegisters(data[0], address, QList<quint16>(1 + data[6] % 123, data[6]));
    // Exactly the bytes that arrived, in a buffer of their own, so a read past them shows under ASan.
    const size_t n = size - 7;
    std::unique_ptr<char[]> bytes(new char[std::max<size_t>(n, 1)]);
    memcpy(bytes.get(), data + 7, n);
    const QByteArrayView arrived(bytes.get(), qsizetype(n));
    const ModbusReply reply = ModbusReply::check(request, arrived);
    if (reply.length > qsizetype(n))
        fuzzFault("verdict on more bytes than arrived");
    if (reply.kind == ModbusReply::Kind::Normal || reply.kind == ModbusReply::Kind::Exception) {
        if (!ModbusCrc::matches(arrived.first(reply.length)) || quint8(arrived.at(0)) != request.station)
            fuzzFault("a reply taken without its CRC or from another station");
        if (reply.kind == ModbusReply::Kind::Normal && ModbusFunction::isRead(function) && reply.values.size() != count)
            fuzzFault("a read reply with another number of values than asked");
        // What follows a whole frame does not change it.
        const QByteArray longer = arrived.toByteArray() + QByteArray("\x01\x03", 2);
        const ModbusReply again = ModbusReply::check(request, longer);
        if (again.kind != reply.kind || again.values != reply.values || again.length != reply.length)
            fuzzFault("bytes behind a whole frame changed the verdict");
    }
    const ModbusReply final = ModbusReply::checkFinal(request, arrived);
    if (final.kind == ModbusReply::Kind::Incomplete && n > 0)
        fuzzFault("bytes that never became a frame are not a bad reply");
    // A request frame read back by a slave is the same frame.
    ModbusRequest parsed;
    if (ModbusRequest::parse(arrived, &parsed) == ModbusRequest::Parse::Ok && parsed.frame() != arrived.toByteArray())
        fuzzFault("a request read back frames otherwise");
    return 0;
}

const FuzzTarget* FuzzTargets(size_t* count)
{
    static const FuzzTarget targets[] = {
        {"project_file", FuzzProjectFile},
        {"json", FuzzJson},
        {"strict_integer", FuzzStrictInteger},
        {"reply", FuzzReply},
        {"pack_hex_pairs", FuzzPackHexPairs},
        {"csv", FuzzCsv},
        {"xlsx", FuzzXlsx},
        {"modbus_reply", FuzzModbusReply},
        {"plc_pass_json", FuzzPlcPassJson},
    };
    *count = sizeof(targets) / sizeof(targets[0]);
    return targets;
}
