// SPDX-License-Identifier: MIT
#include "TestMain.h"

#include "project/Cp936.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Every conversion there is to make, one a line: each single byte and each pair of bytes read, and each character
// of the Basic Multilingual Plane written ("-" when it has no form).
QByteArray wholeTable()
{
    QByteArray table;
    auto readLine = [&](const QByteArray& bytes) {
        table += "R " + bytes.toHex() + ':';
        for (QChar c : Cp936::decode(bytes))
            table += ' ' + QByteArray::number(c.unicode(), 16);
        table += '\n';
    };
    for (int b = 0; b < 0x100; ++b)
        readLine(QByteArray(1, char(b)));
    for (int lead = 0x80; lead < 0x100; ++lead) {
        for (int trail = 0; trail < 0x100; ++trail)
            readLine(QByteArray{char(lead), char(trail)});
    }
    for (int u = 0x80; u < 0x10000; ++u) {
        if (u >= 0xD800 && u < 0xE000)
            continue;
        QByteArray bytes;
        const bool written = Cp936::encode(QString(QChar(char16_t(u))), &bytes);
        table += "W " + QByteArray::number(u, 16) + ": " + (written ? bytes.toHex() : QByteArray("-")) + '\n';
    }
    return table;
}

} // namespace

// Code page 936 converts alike on every platform: Linux through ICU's GBK, Windows through its own code page 936
// (and its own reading of what is no character). Files and the unit get the same bytes from either.
class TestCp936Table : public QObject
{
    Q_OBJECT
private slots:
    // The whole table against its digest as the Linux build makes it. On a difference the table is written to the
    // build folder, to be compared with the one the other platform writes.
    void everyByteAndCharacterAsOnLinux()
    {
        const QByteArray table = wholeTable();
        const QByteArray digest = QCryptographicHash::hash(table, QCryptographicHash::Sha256).toHex();
        if (digest != "fbbf9af30a7a8a32601a552a27a4c91bc2cc0cb0ad6043355b6b11ff22e4b295") {
            const QString path = QDir(QStringLiteral(DTUCONF_BINARY_DIR)).filePath(QStringLiteral("cp936-table.txt"));
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(table);
            QFAIL(qPrintable(QStringLiteral("digest %1; the table: %2").arg(QString::fromLatin1(digest), path)));
        }
    }

    // The points where the two converters' tables part, and what is no character.
    void edges_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("written"); // the text is written back as the same bytes
        QTest::newRow("0x80 alone") << QByteArray("\x80") << QStringLiteral("€") << true;
        QTest::newRow("0xFF alone") << QByteArray("\xFF") << QString(QChar(0xF8F5)) << true;
        QTest::newRow("middle dot") << QByteArray("\xA1\xA4") << QStringLiteral("·") << true;
        QTest::newRow("user-defined area") << QByteArray("\xAA\xA1") << QString(QChar(0xE000)) << true;
        // GB 18030 reads this pair as U+2E81; code page 936 keeps it in the private use area.
        QTest::newRow("0xFE50") << QByteArray("\xFE\x50") << QString(QChar(0xE815)) << true;
        QTest::newRow("lead byte at the end") << QByteArray("a\x81") << QStringLiteral("a") << false;
        QTest::newRow("lead byte before ASCII") << QByteArray("\x81>") << QStringLiteral("\uFFFD>") << false;
        QTest::newRow("lead byte before 0x7F") << QByteArray("\x81\x7F") << QStringLiteral("\uFFFD\x7F") << false;
        QTest::newRow("lead byte before 0xFF") << QByteArray("\x81\xFF") << QStringLiteral("\uFFFD\uF8F5") << false;
        QTest::newRow("two lead bytes then a pair")
            << QByteArray("\x81\x81\xCE\xC2") << QStringLiteral("\u4E96温") << true;
    }

    void edges()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(bool, written);
        QCOMPARE(Cp936::decode(bytes), text);
        QByteArray back;
        QCOMPARE(Cp936::encode(text, &back) && back == bytes, written);
    }

    void noForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("outside the plane") << QStringLiteral("温😀");
        QTest::newRow("a lone surrogate") << QStringLiteral("温") + QChar(0xD800);
        QTest::newRow("Latin letter") << QStringLiteral("ǅ");
        QTest::newRow("C1 control") << QStringLiteral("温\u0085");
        QTest::newRow("Korean") << QStringLiteral("한");
    }

    void noForm()
    {
        QFETCH(QString, text);
        QByteArray bytes("untouched");
        QVERIFY(!Cp936::encode(text, &bytes));
        QCOMPARE(bytes, QByteArray("untouched"));
        QCOMPARE(Cp936::byteLength(text), -1);
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestCp936Table)
#include "tst_Cp936Table.moc"
