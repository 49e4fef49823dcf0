// SPDX-License-Identifier: MIT
#include "ByteLimitValidator.h"

#include "project/Cp936.h"
#include "project/VariableRules.h"

#include <QLineEdit>

ByteLimitValidator::ByteLimitValidator(QLineEdit* edit, int maxBytes, bool asciiAlnumOnly)
    : QValidator(edit), m_maxBytes(maxBytes), m_asciiAlnumOnly(asciiAlnumOnly), m_accepted(edit->text())
{
    edit->setValidator(this);
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { m_accepted = text; });
}

QValidator::State ByteLimitValidator::validate(QString& input, int& pos) const
{
    Q_UNUSED(pos);
    if (input == m_accepted)
        return Acceptable;

    // The part of input that the edit brought in: what lies between the common prefix and suffix.
    const qsizetype oldSize = m_accepted.size();
    const qsizetype newSize = input.size();
    qsizetype prefix = 0;
    while (prefix < oldSize && prefix < newSize && m_accepted.at(prefix) == input.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < oldSize - prefix && suffix < newSize - prefix &&
           m_accepted.at(oldSize - 1 - suffix) == input.at(newSize - 1 - suffix))
        ++suffix;
    const QString inserted = input.mid(prefix, newSize - prefix - suffix);

    if (inserted.contains(QChar(0)) || Cp936::byteLength(inserted) < 0)
        return Invalid;
    if (m_asciiAlnumOnly) {
        for (QChar c : inserted) {
            if (!VariableRules::isBindNameChar(c))
                return Invalid;
        }
    }
    // A text loaded over the limit may still be shortened; it may not grow.
    const int newBytes = Cp936::byteLength(input);
    if (newBytes < 0)
        return Intermediate; // unencodable text loaded from a file, being corrected
    if (newBytes > m_maxBytes && !inserted.isEmpty()) {
        const int oldBytes = Cp936::byteLength(m_accepted);
        if (oldBytes < 0 || newBytes >= oldBytes)
            return Invalid;
    }
    return Acceptable;
}

void ByteLimitValidator::setGuardedText(QLineEdit* edit, const QString& text)
{
    if (auto* guard = qobject_cast<const ByteLimitValidator*>(edit->validator()))
        const_cast<ByteLimitValidator*>(guard)->m_accepted = text;
    edit->setText(text);
}
