#include "PointTableProblems.h"

void PointTableProblems::addCell(int row, int column, const QString& header, const QString& reason)
{
    const QString where = header.isEmpty() ? QStringLiteral("第%1行 第%2列").arg(row).arg(column)
                                           : QStringLiteral("第%1行 第%2列（%3）").arg(row).arg(column).arg(header);
    addLine(where + QStringLiteral("：") + reason);
}

void PointTableProblems::addLine(const QString& line)
{
    if (m_lines.size() < MaxLines)
        m_lines << line;
    ++m_count;
}

QStringList PointTableProblems::lines() const
{
    QStringList all = m_lines;
    if (m_count > m_lines.size())
        all << QStringLiteral("……另有%1处错误未列出。").arg(m_count - m_lines.size());
    return all;
}
