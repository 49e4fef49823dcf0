// SPDX-License-Identifier: MIT
#include "XlsxArchive.h"

#include "TextGrid.h"

#include <minizip/unzip.h>

#include <QCoreApplication>
#include <cstring>

namespace {

// The context of this file's texts in the translation catalogue.
struct XlsxArchiveText
{
    Q_DECLARE_TR_FUNCTIONS(XlsxArchive)
};

} // namespace

namespace {

using Stream = XlsxArchive::Stream;

bool failArchive(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

// minizip's file functions over the bytes in memory; the "file" it opens is the stream itself.
voidpf ZCALLBACK openStream(voidpf opaque, const void*, int)
{
    // The path is ignored. The opaque pointer set in open() comes back as the stream argument of
    // the functions below.
    return opaque;
}

uLong ZCALLBACK readStream(voidpf, voidpf stream, void* buffer, uLong size)
{
    auto* s = static_cast<Stream*>(stream);
    // A read is cut to what is left: at position 8 of 10 bytes, asking for 5 gives 2, and at the
    // end it gives 0.
    const qint64 available = qMax<qint64>(0, s->bytes.size() - s->position);
    const qint64 n = qMin<qint64>(qint64(size), available);
    if (n > 0)
        std::memcpy(buffer, s->bytes.constData() + s->position, size_t(n));
    s->position += n;
    return uLong(n);
}

uLong ZCALLBACK writeStream(voidpf, voidpf, const void*, uLong)
{
    // The archive is only read, so a write reports that no bytes were taken.
    return 0;
}

ZPOS64_T ZCALLBACK tellStream(voidpf, voidpf stream)
{
    return ZPOS64_T(static_cast<Stream*>(stream)->position);
}

long ZCALLBACK seekStream(voidpf, voidpf stream, ZPOS64_T offset, int origin)
{
    auto* s = static_cast<Stream*>(stream);
    qint64 base = 0;
    switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET:
        break;
    case ZLIB_FILEFUNC_SEEK_CUR:
        base = s->position;
        break;
    case ZLIB_FILEFUNC_SEEK_END:
        base = s->bytes.size();
        break;
    default:
        return -1;
    }
    // Offsets come from the archive's own records: anything outside the bytes is refused, not wrapped.
    if (offset > ZPOS64_T(s->bytes.size()) || base + qint64(offset) > s->bytes.size())
        return -1;
    // The offset is unsigned and was compared with the size before this cast, so it cannot turn
    // negative here. A position equal to the size is allowed; reads there return nothing.
    s->position = base + qint64(offset);
    return 0;
}

int ZCALLBACK closeStream(voidpf, voidpf)
{
    // Nothing to release: the bytes belong to the XlsxArchive.
    return 0;
}
int ZCALLBACK streamError(voidpf, voidpf)
{
    return 0;
}

} // namespace

XlsxArchive::XlsxArchive() = default;

XlsxArchive::~XlsxArchive()
{
    // The members are still alive while this body runs, so minizip can use m_stream during the
    // close.
    if (m_zip)
        unzClose(static_cast<unzFile>(m_zip));
}

bool XlsxArchive::open(const QByteArray& bytes, QString* error)
{
    // Keeping the bytes here lets minizip read parts long after open() has returned, whatever
    // becomes of the caller's array.
    m_stream.bytes = bytes;
    m_stream.position = 0;
    zlib_filefunc64_def functions{};
    functions.zopen64_file = openStream;
    functions.zread_file = readStream;
    functions.zwrite_file = writeStream;
    functions.ztell64_file = tellStream;
    functions.zseek64_file = seekStream;
    functions.zclose_file = closeStream;
    functions.zerror_file = streamError;
    // minizip holds this address as long as m_zip is open, so the object must stay where it is;
    // that is why it cannot be copied.
    functions.opaque = &m_stream;
    // The name is only a label, as openStream does not look at it.
    m_zip = unzOpen2_64("memory", &functions);
    if (!m_zip)
        return failArchive(error, XlsxArchiveText::tr("不是.xlsx工作簿（无法作为ZIP压缩包打开）。"));
    return true;
}

bool XlsxArchive::contains(const QString& name)
{
    // Finding a part also makes it minizip's current file, which read() depends on. The 2 asks for
    // a comparison that ignores case. Before a successful open() the answer is false, so read()
    // then reports a missing part instead of using a null handle.
    return m_zip && unzLocateFile(static_cast<unzFile>(m_zip), name.toUtf8().constData(), 2) == UNZ_OK;
}

bool XlsxArchive::read(const QString& name, QByteArray* data, QString* error)
{
    const auto zip = static_cast<unzFile>(m_zip);
    if (!contains(name))
        return failArchive(error, XlsxArchiveText::tr("工作簿中缺少“%1”。").arg(name));
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return failArchive(error, XlsxArchiveText::tr("工作簿中的“%1”已损坏。").arg(name));
    // Bit 0 of a ZIP entry's flags marks it as encrypted.
    if (info.flag & 1)
        return failArchive(error, XlsxArchiveText::tr("工作簿中的“%1”已加密，无法读取。").arg(name));
    // Method 0 is a part stored without compression.
    if (info.compression_method != 0 && info.compression_method != Z_DEFLATED)
        return failArchive(error, XlsxArchiveText::tr("工作簿中的“%1”使用了不支持的压缩方式。").arg(name));
    if (unzOpenCurrentFile(zip) != UNZ_OK)
        return failArchive(error, XlsxArchiveText::tr("无法读取工作簿中的“%1”（已损坏）。").arg(name));
    QByteArray out;
    char chunk[64 * 1024];
    int n = 0;
    while ((n = unzReadCurrentFile(zip, chunk, sizeof chunk)) > 0) {
        // Checked before the piece is appended, so out never grows past the limit.
        if (out.size() + n > TextGridLimits::MaxPartBytes) {
            unzCloseCurrentFile(zip);
            return failArchive(
                error,
                XlsxArchiveText::tr("工作簿中的“%1”解压后超过%2字节。").arg(name).arg(TextGridLimits::MaxPartBytes));
        }
        out.append(chunk, n);
    }
    // The CRC is checked when a part read to its end is closed.
    const int closed = unzCloseCurrentFile(zip);
    // The loop also ends on a negative n, which is a read error and not the end of the part. data
    // is set only after both checks, so a damaged part leaves it untouched.
    if (n < 0 || closed != UNZ_OK)
        return failArchive(error, XlsxArchiveText::tr("工作簿中的“%1”已损坏（%2）。")
                                      .arg(name, closed == UNZ_CRCERROR ? XlsxArchiveText::tr("校验错误")
                                                                        : XlsxArchiveText::tr("无法解压")));
    *data = out;
    return true;
}
