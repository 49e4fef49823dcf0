// SPDX-License-Identifier: MIT
#pragma once

#include "device/TranscriptLine.h"

#include <QStringList>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

// "通讯记录": the live transcript of what went to and came from the unit, the last 10,000 lines, with
// "保存记录…" (a UTF-8 text file in the saved layout of TranscriptLine, which `report --unit-log` reads) and
// "清空". It lies under the page tabs; a menu item shows and hides it.
class TranscriptPane : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MaxLines = 10000;

    explicit TranscriptPane(QWidget* parent = nullptr);

    void append(const TranscriptLine& line);
    // A line of words alone, saved as it is shown.
    void appendLine(const QString& line);
    QString text() const;
    QPlainTextEdit* lines() const { return m_lines; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* clearButton() const { return m_clear; }
    // The pane's height that shows `lines` lines of text (with the head and the horizontal scroll bar).
    int heightForLines(int lines) const;

    // Asks for a file and writes the lines kept, one per line, UTF-8; a failure says why.
    void saveToFile();

private:
    void keep(const QString& saved);
    void clear();

    QStringList m_saved; // the lines shown, in their saved form
    QPlainTextEdit* m_lines;
    QPushButton* m_save;
    QPushButton* m_clear;
};
