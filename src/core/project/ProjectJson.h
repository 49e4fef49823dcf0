// SPDX-License-Identifier: MIT
#pragma once

#include "Project.h"

#include <QByteArray>
#include <QString>

// The JSON form of a project: the content of a project file with texts in UTF-8.
//
//   { "serialCode", "uploadPeriod", "replyWait", "commandInterval", "protocol", "systemVariables",
//     "mqtt" | "tcp" | "zty" | "http": { the chosen protocol's fields },   -- none when protocol > 3
//     "variables": [ { "station", "regType", "dataType", "address", "decimals", "wordOrder", "kindReserved",
//                      "formatReserved", "bindName", "varName", "writable", "secure", "stored", "unitText",
//                      "periodText", "scaled", "outFloat", "inMaxText", "inMinText", "outMaxText",
//                      "outMinText" } ] }
//
// `protocol` and `systemVariables` are what the file's protocolWord holds (its low byte and its
// "系统参数" flag); kindReserved and formatReserved are the reserved bits of kind (14-15) and format (5-7);
// one-byte flags are their raw values. Members are written in this order.

// The largest JSON document a read accepts; a full project is far smaller.
constexpr int MaxProjectJsonSize = 4 * 1024 * 1024;

// False when a stored text has no exact UTF-8 form (bytes that are not code page 936 text, or a text
// without its NUL); the error names the key path.
bool encodeProjectJson(const Project& project, QByteArray* out, QString* error);

// Checks the whole document before anything changes: on failure `project` stays exactly as it was and
// the error names the key path (e.g. `variables[3].varName`). Missing keys read as 0 or the empty text;
// unknown keys, wrong types, numbers outside their field, texts that cannot be encoded or do not fit,
// a record of another protocol than the chosen one and more than 128 variables are refused.
// As with the project file, only the chosen protocol's record, the count and the slots 0..n-1 are
// replaced; every one of them starts zero-filled, so the bytes behind every text's NUL are zero.
bool decodeProjectJson(const QByteArray& json, Project& project, QString* error);

// Atomic write of the JSON form; the error names the file and the reason.
bool writeProjectJson(const QString& path, const Project& project, QString* error);

// Reads and checks the JSON form; on failure `project` is untouched and the error names the file.
bool readProjectJson(const QString& path, Project& project, QString* error);
