// SPDX-License-Identifier: MIT
#include "IntegerEdit.h"

#include <QKeyEvent>

#include <algorithm>
#include <limits>

namespace {

// Implements a line edit for int values, shown with thousands commas and with negatives in
// brackets. Typed characters are filtered, but the text may be incomplete while it is edited;
// value() parses what stands there and falls back to minimum(). The range is applied only in
// setValue(), which focusOutEvent() and commitIfEditing() call to rewrite the text in its normal
// form.
bool typeable(QChar c)
{
    return c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('+') || c == QLatin1Char('(') ||
           c == QLatin1Char(')');
}

qint64 saturate(qint64 v)
{
    return std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

} // namespace

IntegerEdit::IntegerEdit(QWidget* parent) : QLineEdit(parent)
{
    setText(format(0));
    connect(this, &QLineEdit::textChanged, this, [this] { emit valueChanged(value()); });
}

void IntegerEdit::setRange(int minimum, int maximum)
{
    // A maximum below the minimum is raised to it, since std::clamp needs ordered bounds.
    m_range = std::make_pair(minimum, qMax(minimum, maximum));
}

void IntegerEdit::clearRange()
{
    m_range.reset();
}

int IntegerEdit::maximum() const
{
    return m_range ? m_range->second : std::numeric_limits<int>::max();
}

QString IntegerEdit::format(qint64 value)
{
    QString digits = QString::number(value < 0 ? -value : value);
    // Commas go in from the right: 1234567 gets one at 4, then one at 1, giving 1,234,567.
    // Stopping at 0 avoids a leading comma.
    for (int i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char(','));
    return value < 0 ? QLatin1Char('(') + digits + QLatin1Char(')') : digits;
}

std::optional<int> IntegerEdit::parse(const QString& text)
{
    QString t = text;
    t.remove(QLatin1Char(',')).remove(QLatin1Char(' '));
    bool negative = false;
    if (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')')) && t.size() >= 2) {
        negative = true;
        t = t.mid(1, t.size() - 2);
    }
    if (!t.isEmpty() && (t.at(0) == QLatin1Char('-') || t.at(0) == QLatin1Char('+'))) {
        // Brackets and a minus sign cancel out: (5) is -5, but (-5) is 5.
        negative = negative != (t.at(0) == QLatin1Char('-'));
        t.remove(0, 1);
    }
    if (t.isEmpty())
        return std::nullopt;
    qint64 v = 0;
    for (QChar c : t) {
        // isDigit() also accepts the digits of other scripts, whose codes lie above '9' and would
        // break the subtraction below.
        if (!c.isDigit() || c.unicode() > '9')
            return std::nullopt;
        v = qMin<qint64>(v * 10 + (c.unicode() - '0'), qint64(1) << 40); // far beyond int, no overflow
    }
    return int(saturate(negative ? -v : v));
}

int IntegerEdit::value() const
{
    return parse(text()).value_or(minimum());
}

int IntegerEdit::clamp(qint64 value) const
{
    return m_range ? int(std::clamp<qint64>(value, m_range->first, m_range->second)) : int(saturate(value));
}

void IntegerEdit::setValue(int value)
{
    const QString shown = format(clamp(value));
    // Equal text is not set again, because setText() would move the cursor and clear the undo
    // history.
    if (shown != text())
        setText(shown);
}

void IntegerEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    // Editing and navigation keys carry no printable text (or a control character) and pass through.
    if (!typed.isEmpty() && typed.at(0).isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        for (QChar c : typed) {
            if (!typeable(c)) {
                event->accept(); // swallowed: nothing else may be typed
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(event);
}

void IntegerEdit::commitIfEditing()
{
    if (hasFocus())
        setValue(value());
}

void IntegerEdit::focusOutEvent(QFocusEvent* event)
{
    // A context menu or a drop-down taking the focus for a moment is not leaving the entry.
    if (event->reason() != Qt::PopupFocusReason)
        setValue(value());
    QLineEdit::focusOutEvent(event);
}
