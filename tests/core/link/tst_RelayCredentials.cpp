/*
 * Runs checkRelayCredentials() over a table of ID and password pairs. QtTest calls check() once
 * for each row that check_data() adds, and a row's reason serves twice: whether it is empty gives
 * the expected verdict, and its text must occur in the error.
 */
#include "link/RelayCredentials.h"

#include <QTest>

// The remote ID and password a script or a manifest gives are hex digits or refused: the login packet would
// otherwise stop at the first other character and log in with what came before it.
class TestRelayCredentials : public QObject
{
    Q_OBJECT
private slots:
    void check_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("reason"); // empty: accepted
        QTest::newRow("hex digits") << "12345678"
                                    << "C0FFEE"
                                    << "";
        QTest::newRow("lower case") << "abcdef01"
                                    << "c0ffee"
                                    << "";
        // Seven and three digits: neither field has to fill whole bytes.
        QTest::newRow("odd lengths") << "1234567"
                                     << "123"
                                     << "";
        QTest::newRow("no ID") << ""
                               << "C0FFEE"
                               << "远程ID号为空";
        QTest::newRow("no password") << "12345678"
                                     << ""
                                     << "远程密码为空";
        QTest::newRow("a letter beyond F in the ID") << "1234G678"
                                                     << "C0FFEE"
                                                     << "远程ID号只能由十六进制数字";
        // Positions in the message count from one: the blank at index 4 is character 5.
        QTest::newRow("a blank in the ID") << "1234 678"
                                           << "C0FFEE"
                                           << "第5个字符";
        QTest::newRow("a letter beyond F in the password") << "12345678"
                                                           << "C0FFEZ"
                                                           << "远程密码只能由十六进制数字";
        // A Unicode-aware test such as QChar::isDigit() would accept this character, so the check
        // has to compare against the ASCII digits.
        QTest::newRow("a full-width digit") << QStringLiteral("１2345678") << "C0FFEE"
                                            << "第1个字符";
        // 190 + 10 = 200 characters, all valid hex digits, so only the length can get this row
        // refused.
        QTest::newRow("too long for the packet") << QString(190, '1') << "C0FFEE0123"
                                                 << "太长";
    }

    void check()
    {
        QFETCH(QString, id);
        QFETCH(QString, password);
        QFETCH(QString, reason);
        QString error;
        QCOMPARE(checkRelayCredentials(id, password, &error), reason.isEmpty());
        QVERIFY2(error.contains(reason), qPrintable(error));
        // The error must not reveal the password. An empty one is skipped because contains() is
        // true for an empty string.
        if (!password.isEmpty())
            QVERIFY(!error.contains(password));
    }
};

QTEST_GUILESS_MAIN(TestRelayCredentials)
#include "tst_RelayCredentials.moc"
