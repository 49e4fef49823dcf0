// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// The parts of an .xlsx file, which is a ZIP archive of XML parts, read from memory with minizip (the ZIP
// library the workbook writer links too). Every part is read in pieces and given up once it passes
// TextGridLimits::MaxPartBytes, whatever size the archive claims for it, so that a small file that unpacks
// to gigabytes (a "zip bomb") costs no more than that limit.
class XlsxArchive
{
public:
    XlsxArchive();
    ~XlsxArchive();
    XlsxArchive(const XlsxArchive&) = delete;
    XlsxArchive& operator=(const XlsxArchive&) = delete;

    // False, with the reason, when the bytes are not a ZIP archive.
    bool open(const QByteArray& bytes, QString* error);
    bool contains(const QString& name);
    // The whole part, checked against its CRC; false with the reason when it is missing, damaged,
    // encrypted, packed by a method other than deflate, or too large.
    bool read(const QString& name, QByteArray* data, QString* error);

    // Where minizip's reads and seeks stand in the bytes.
    struct Stream
    {
        QByteArray bytes;
        qint64 position = 0;
    };

private:
    Stream m_stream;
    void* m_zip = nullptr; // unzFile
};
