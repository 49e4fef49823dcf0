// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

// Guards a text entry whose text goes into a fixed record field: an edit (typing, pasting, dropping,
// input-method commit) is refused whole when it would make the text longer than maxBytes code page 936
// bytes, or when it brings in a character code page 936 cannot hold (or, with asciiAlnumOnly, anything
// but ASCII letters and digits). The limit counts bytes, not characters: a Chinese character takes two.
//
// The validator checks the change against the entry's text before it, so text loaded from a file
// that already breaks a rule can still be shortened and corrected; load such text with setGuardedText.
class ByteLimitValidator : public QValidator
{
    Q_OBJECT
public:
    ByteLimitValidator(QLineEdit* edit, int maxBytes, bool asciiAlnumOnly = false);

    State validate(QString& input, int& pos) const override;

    int maxBytes() const { return m_maxBytes; }
    bool asciiAlnumOnly() const { return m_asciiAlnumOnly; }

    // Sets the entry's text from the program (not the user), whatever it holds.
    static void setGuardedText(QLineEdit* edit, const QString& text);

private:
    int m_maxBytes;
    bool m_asciiAlnumOnly;
    QString m_accepted;
};
