#include "GbkBytes.h"
#include "device/RedactedText.h"
#include "project/Cp936.h"

#include <QTest>

// How bytes to and from the unit read in the transcript, and that no secret shows in any form.
class TestRedactedText : public QObject
{
    Q_OBJECT
private slots:
    void render_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("command") << QByteArray("AT+CLRVAR?\r\n") << "AT+CLRVAR?\\r\\n";
        QTest::newRow("backslash doubled") << QByteArray("a\\b") << "a\\\\b";
        QTest::newRow("control and high bytes as hex") << QByteArray("\x00\x01\x7f\xff", 4) << "\\x00\\x01\\x7F\\xFF";
        QTest::newRow("code page 936 as characters") << GbkBytes(QStringLiteral("变量1")) << "变量1";
        QTest::newRow("half a character as hex") << QByteArray("\xB1") << "\\xB1";
        QTest::newRow("secret masked") << QByteArray("user,secret,300") << "user,******,300";
        QTest::newRow("every occurrence") << QByteArray("secretsecret") << "************";
        QTest::newRow("Chinese secret never as hex")
            << (QByteArray("x,") + GbkBytes(QStringLiteral("密钥")) + ",y") << "x,******,y";
        // A secret that starts inside a double-byte character is still found.
        QTest::newRow("secret behind a lead byte") << QByteArray("\xB1secret") << "\\xB1******";
    }

    void render()
    {
        QFETCH(QByteArray, bytes);
        RedactedText text;
        text.setSecrets({"secret", GbkBytes(QStringLiteral("密钥")), QByteArray()});
        QTEST(text.render(bytes), "shown");
    }

    // An answer read in pieces: a secret split between two reads is masked whole, never shown in part.
    void stream_data()
    {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<QString>("shown"); // every piece's text and the flush, joined with "|"
        QTest::newRow("split secret") << QList<QByteArray>{"echo se", "cret,OK"} << "echo |******,OK|";
        QTest::newRow("split in three") << QList<QByteArray>{"s", "ecr", "et"} << "||******|";
        QTest::newRow("a false start shows later") << QList<QByteArray>{"sec", "ond"} << "|second|";
        QTest::newRow("the stream ends inside a secret") << QList<QByteArray>{"OK sec"} << "OK |******";
    }

    void stream()
    {
        QFETCH(QList<QByteArray>, pieces);
        RedactedText text;
        text.setSecrets({"secret"});
        QStringList shown;
        for (const QByteArray& piece : pieces)
            shown << text.feed(piece);
        shown << text.flush();
        QTEST(shown.join(QLatin1Char('|')), "shown");
    }
};

QTEST_GUILESS_MAIN(TestRedactedText)
#include "tst_RedactedText.moc"
