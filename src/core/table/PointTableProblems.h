// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// The faults an import found, as the user reads them: "第R行 第C列（列名）：原因" for a cell, a plain line for
// the table as a whole. Every fault is counted; the first MaxLines are kept, and lines() ends with how many
// more there were.
class PointTableProblems
{
public:
    static constexpr int MaxLines = 50;

    // row and column count from 1, as a spreadsheet program shows them.
    void addCell(int row, int column, const QString& header, const QString& reason);
    void addLine(const QString& line);

    int count() const { return m_count; }
    // The reason of the first fault as it stands, without where it is; empty for none.
    const QString& firstReason() const { return m_firstReason; }
    bool isEmpty() const { return m_count == 0; }
    QStringList lines() const;

private:
    QStringList m_lines;
    QString m_firstReason;
    int m_count = 0;
};
