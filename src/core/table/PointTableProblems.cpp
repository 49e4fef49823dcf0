// SPDX-License-Identifier: MIT
#include "PointTableProblems.h"
#include <QCoreApplication>

namespace {

// The context of this file's texts in the translation catalogue.
struct PointTableProblemsText
{
    Q_DECLARE_TR_FUNCTIONS(PointTableProblems)
};

} // namespace

void PointTableProblems::addCell(int row, int column, const QString& header, const QString& reason)
{
    const QString where = header.isEmpty()
                              ? PointTableProblemsText::tr("第%1行 第%2列").arg(row).arg(column)
                              : PointTableProblemsText::tr("第%1行 第%2列（%3）").arg(row).arg(column).arg(header);
    // The bare reason is stored before addLine runs, because addLine would otherwise fill the
    // empty m_firstReason with the whole line, place included.
    if (m_count == 0)
        m_firstReason = reason;
    // Both texts go in with one arg call, so a "%1" or "%2" inside a cell's reason stays as typed.
    addLine(PointTableProblemsText::tr("%1：%2").arg(where, reason));
}

void PointTableProblems::addLine(const QString& line)
{
    if (m_count == 0 && m_firstReason.isEmpty())
        m_firstReason = line;
    if (m_lines.size() < MaxLines)
        m_lines << line;
    // Counted even when the line is dropped: after 53 faults m_lines holds 50, and lines() reports
    // the other 3.
    ++m_count;
}

QStringList PointTableProblems::lines() const
{
    QStringList all = m_lines;
    if (m_count > m_lines.size())
        all << PointTableProblemsText::tr("……另有%1处错误未列出。").arg(m_count - m_lines.size());
    return all;
}
