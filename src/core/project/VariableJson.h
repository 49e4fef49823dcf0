// SPDX-License-Identifier: MIT
#pragma once

#include "VariableRecord.h"

#include <QJsonObject>
#include <QString>

class OrderedJsonWriter;

// One variable in the JSON form of a project: the record's sub-fields as numbers (reserved bits as
// kindReserved and formatReserved), flags as their raw byte values, texts in UTF-8.

// Writes the object; false (nothing written) when a text's stored bytes have no exact UTF-8 form,
// with a message naming `path` and the field.
bool writeVariableJson(const VariableRecord& record, const QString& path, OrderedJsonWriter& writer, QString* error);

// Fills `record`, which should be zero-filled so the bytes behind every text's NUL are zero.
// On failure the error starts with the key path, e.g. `variables[3].varName`.
bool readVariableJson(const QJsonObject& object, const QString& path, VariableRecord& record, QString* error);

// The stored text as UTF-8, or false when the bytes do not fit the field with its NUL or do not decode
// to a text that encodes back to the same bytes. Shared with the settings records.
bool storedTextToJson(const QByteArray& stored, int width, const QString& path, QString* text, QString* error);
