#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Bytes to and from the unit as one readable line: printable ASCII as is (a backslash as \\), code page 936
// characters as themselves, CR and LF as \r and \n, every other byte as \xHH; and every secret, wherever it
// stands and whatever bytes surround it, as ******, never in clear nor as \xHH.
class RedactedText
{
public:
    static QString mask() { return QStringLiteral("******"); }

    // Empty secrets are ignored.
    void setSecrets(const QList<QByteArray>& secrets);
    void addSecret(const QByteArray& secret);

    // A whole text.
    QString render(const QByteArray& bytes) const;

    // A stream that arrives in pieces (the answer of one attempt): the tail of a piece that could begin a
    // secret is held back until the next piece shows whether it does, so a secret split between two reads
    // is still masked.
    QString feed(const QByteArray& piece);
    // The end of the stream: what was held back is the beginning of a secret and shows masked.
    QString flush();

private:
    // Renders data from the start; with holdTail it stops where the rest could begin a secret and says
    // where in *consumed.
    QString renderFrom(const QByteArray& data, bool holdTail, qsizetype* consumed) const;
    qsizetype secretAt(const QByteArray& data, qsizetype at) const;
    bool secretCouldStart(const QByteArray& data, qsizetype at) const;

    QList<QByteArray> m_secrets;
    QByteArray m_held;
};
