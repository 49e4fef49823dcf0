// SPDX-License-Identifier: MIT
#pragma once

#include "PointTableColumns.h"
#include "PointTableProblems.h"

#include "project/VariableRecord.h"

#include <QHash>
#include <QStringList>

// Where each column of a point table stands in the file and what its header says there.
struct PointTableLayout
{
    struct Place
    {
        int index;      // 0-based position in a row
        QString header; // as the file writes it
    };
    QHash<PointColumn, Place> columns;

    bool has(PointColumn column) const { return columns.contains(column); }
};

// Turns one row of a point table into a record with the New dialog's rules: the register type decides the
// data types allowed, a column left out or a cell left empty gets the dialog's default, the texts keep to
// their byte limits in code page 936 and the bind name to ASCII letters and digits. Each faulty cell is
// reported to `problems`; the record is only meaningful when none was.
class PointRowReader
{
public:
    PointRowReader(const PointTableLayout& layout, PointTableProblems& problems);

    // rowNumber counts from 1 as a spreadsheet program shows it.
    VariableRecord read(const QStringList& cells, int rowNumber);

    // An empty cell or "NULL": the field keeps its default.
    static bool isUnsetCell(const QString& text);

private:
    bool has(PointColumn column) const { return m_layout.has(column); }
    QString cell(PointColumn column) const;
    void fault(PointColumn column, const QString& reason);

    bool readAddress(VariableRecord& r);
    // The register type's rule is only tested once the register type is known.
    void readDataType(VariableRecord& r, bool regTypeKnown);
    void readStation(VariableRecord& r);
    void readDecimals(VariableRecord& r);
    void readWordOrder(VariableRecord& r);
    void readSwitch(PointColumn column, int which, quint8* flag);
    void readTexts(VariableRecord& r);
    void readPeriod(VariableRecord& r);
    void readScaling(VariableRecord& r);
    // The value of a field the list hides while its switch is off: the list's cell unless it is empty or
    // "NULL", else the kept column's cell, else nothing (the default stays).
    bool hiddenValue(PointColumn shown, PointColumn kept, QString* text, PointColumn* from) const;
    bool putText(VariableRecord& r, VariableRecord::Text field, PointColumn column, const QString& text);

    const PointTableLayout& m_layout;
    PointTableProblems& m_problems;
    const QStringList* m_cells = nullptr;
    int m_row = 0;
};
