// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

// "通讯记录": the live transcript of what went to and came from the unit, the last 10,000 lines, with
// "保存记录…" (a UTF-8 text file) and "清空". It lies under the page tabs; a menu item shows and hides it.
class TranscriptPane : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MaxLines = 10000;

    explicit TranscriptPane(QWidget* parent = nullptr);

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
    QPlainTextEdit* m_lines;
    QPushButton* m_save;
    QPushButton* m_clear;
};
