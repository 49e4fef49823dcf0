// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

#include <optional>

// An integer entry: only digits, signs and parentheses can be typed, the value is shown with digit
// grouping (",0;(,0)": 1,234 and (1,234) for negatives), and when the entry loses focus a value outside
// its range moves to the nearer bound. An emptied entry reads as its minimum. Without a range any value
// is kept (the minimum is then 0).
class IntegerEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit IntegerEdit(QWidget* parent = nullptr);

    void setRange(int minimum, int maximum);
    void clearRange();
    bool hasRange() const { return m_range.has_value(); }
    int minimum() const { return m_range ? m_range->first : 0; }
    int maximum() const;

    // The value the text holds now, as typed (not yet moved into the range).
    int value() const;
    // Shows value in the display format, clamped to the range.
    void setValue(int value);
    // While the entry has the focus, does what losing it does: a command started from the menu or a key
    // then reads the value the entry will show, not a half-typed one.
    void commitIfEditing();

    // The display format ",0;(,0)".
    static QString format(qint64 value);
    // The number a text holds: grouping commas and blanks ignored, "(n)" and "-n" negative, "+n" positive.
    // Empty or unreadable text gives nullopt. Values beyond int saturate.
    static std::optional<int> parse(const QString& text);

signals:
    // On every change of the text, typed or set.
    void valueChanged(int value);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int clamp(qint64 value) const;

    std::optional<std::pair<int, int>> m_range;
};
