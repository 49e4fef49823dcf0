// SPDX-License-Identifier: MIT
#include "GbkBytes.h"
#include "TestMain.h"
#include "device/RedactedText.h"
#include "project/Cp936.h"

#include <QTest>

namespace {

// "AT+X@user,<password>,300\r\n" with the password "1234" marked as the secret field.
const QByteArray Command = "AT+X@user,1234,300\r\n";
const QList<SecretSpan> Secret{{10, 4}};

} // namespace

// How bytes to and from the unit read in the transcript: masked only where a secret field stands, in a sent
// command or in an answer that echoes it.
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
    }

    void render()
    {
        QFETCH(QByteArray, bytes);
        QTEST(RedactedText::render(bytes), "shown");
    }

    void sentCommand()
    {
        QCOMPARE(RedactedText::renderCommand(Command, Secret), QStringLiteral("AT+X@user,******,300\\r\\n"));
        // A Chinese secret never shows, not even as \xHH.
        const QByteArray key = GbkBytes(QStringLiteral("密钥"));
        QCOMPARE(RedactedText::renderCommand("AT+Y@" + key + ",1\r\n", {{5, key.size()}}),
                 QStringLiteral("AT+Y@******,1\\r\\n"));
    }

    // An answer is shown as the unit sent it: the secret's digits elsewhere in it stay; only an echo of the
    // sent command has its secret field masked.
    void answer_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("shown");
        QTest::newRow("the secret's digits in other fields")
            << QByteArray("IMEI:861234567890123,ID:12345678,1234\r\nOK\r\n")
            << "IMEI:861234567890123,ID:12345678,1234\\r\\nOK\\r\\n";
        QTest::newRow("echo") << Command + "OK\r\n"
                              << "AT+X@user,******,300\\r\\nOK\\r\\n";
        QTest::newRow("echo cut inside the secret") << QByteArray("AT+X@user,12") << "AT+X@user,******";
        QTest::newRow("echo with another value there")
            << QByteArray("AT+X@user,99\r\nERROR") << "AT+X@user,******\\r\\nERROR";
        QTest::newRow("echo of another command") << QByteArray("AT+Z@user,1234,300") << "AT+Z@user,1234,300";
    }

    void answer()
    {
        QFETCH(QByteArray, answer);
        RedactedText text;
        text.setEchoOf(Command, Secret);
        QTEST(text.renderAnswer(answer), "shown");
    }

    // An answer read in pieces: an echoed secret split between two reads is masked whole, never shown in part.
    void stream_data()
    {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<QString>("shown"); // every piece's text and the flush, joined with "|"
        QTest::newRow("split inside the secret")
            << QList<QByteArray>{"AT+X@user,12", "34,300\r\nOK"} << "|AT+X@user,******,300\\r\\nOK|";
        QTest::newRow("split in three") << QList<QByteArray>{"AT+X@us", "er,1", "234,"} << "||AT+X@user,******,|";
        QTest::newRow("a false start shows later") << QList<QByteArray>{"OK A", "BC"} << "OK |ABC|";
        QTest::newRow("the stream ends inside the secret") << QList<QByteArray>{"AT+X@user,123"} << "|AT+X@user,******";
        QTest::newRow("no echo: nothing held") << QList<QByteArray>{"1234", "5678"} << "1234|5678|";
    }

    void stream()
    {
        QFETCH(QList<QByteArray>, pieces);
        RedactedText text;
        text.setEchoOf(Command, Secret);
        QStringList shown;
        for (const QByteArray& piece : pieces)
            shown << text.feed(piece);
        shown << text.flush();
        QTEST(shown.join(QLatin1Char('|')), "shown");
    }

    // A command without secrets: its echo and every answer read as sent.
    void noSecretNoMask()
    {
        RedactedText text;
        text.setEchoOf("AT+MINFO\r\n", {});
        QCOMPARE(text.feed("AT+MINFO\r\n1234"), QStringLiteral("AT+MINFO\\r\\n1234"));
        QCOMPARE(text.flush(), QString());
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestRedactedText)
#include "tst_RedactedText.moc"
