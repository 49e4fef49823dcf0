// SPDX-License-Identifier: MIT
#pragma once

#include "CloudSheet.h"

#include <QString>

// Writes the sheet as an .xlsx workbook: header in row 1, every non-empty text as a text (string) cell in the
// first worksheet; an empty text leaves its cell empty, as the platform expects for unused columns.
// The target is replaced only by a complete workbook: on any failure it is left as it was (or absent) and
// nothing half-written remains. A read-only target is refused, not replaced. The error names the file and
// the reason.
bool writeCloudWorkbook(const QString& path, const CloudSheet& sheet, QString* error);
