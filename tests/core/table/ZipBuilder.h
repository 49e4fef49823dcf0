// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPair>
#include <QTemporaryDir>

#include <minizip/zip.h>

// Builds a ZIP archive of the given parts (name, content) in memory, deflated or stored, for tests of
// the .xlsx reader that need a workbook no spreadsheet program would write.
inline QByteArray BuildZip(const QList<QPair<QByteArray, QByteArray>>& parts, bool deflate = true)
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("parts.zip")));
    zipFile zip = zipOpen64(path.constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return {};
    for (const auto& [name, content] : parts) {
        zip_fileinfo info{};
        zipOpenNewFileInZip64(zip, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, deflate ? Z_DEFLATED : 0,
                              deflate ? Z_DEFAULT_COMPRESSION : 0, 0);
        zipWriteInFileInZip(zip, content.constData(), unsigned(content.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The three parts around a worksheet that every workbook has, pointing at xl/worksheets/sheet1.xml and,
// when `withStrings`, at xl/sharedStrings.xml.
inline QList<QPair<QByteArray, QByteArray>> WorkbookFrame(bool withStrings = true)
{
    const QByteArray workbook =
        R"(<?xml version="1.0" encoding="UTF-8"?>)"
        R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
        R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
        R"(<sheets><sheet name="点表" sheetId="1" r:id="rId7"/><sheet name="Other" sheetId="2" r:id="rId8"/></sheets>)"
        R"(</workbook>)";
    QByteArray rels = R"(<?xml version="1.0" encoding="UTF-8"?>)"
                      R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
                      R"(<Relationship Id="rId8" Type="http://x/worksheet" Target="worksheets/sheet2.xml"/>)"
                      R"(<Relationship Id="rId7" Type="http://x/worksheet" Target="/xl/worksheets/sheet1.xml"/>)";
    if (withStrings)
        rels += R"(<Relationship Id="rId9" Type="http://x/sharedStrings" Target="sharedStrings.xml"/>)";
    rels += "</Relationships>";
    return {{"[Content_Types].xml", "<Types/>"}, {"xl/workbook.xml", workbook}, {"xl/_rels/workbook.xml.rels", rels}};
}

// A worksheet part around `sheetData` (the rows).
inline QByteArray Worksheet(const QByteArray& sheetData)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>)"
           R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
           sheetData + "</sheetData></worksheet>";
}
