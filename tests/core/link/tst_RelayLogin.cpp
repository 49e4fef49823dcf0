// SPDX-License-Identifier: MIT
#include "TestMain.h"
#include "link/RelayAddress.h"
#include "link/RelayLogin.h"

#include <QTest>

// Runs the relay login's packing, the check of ID and password, and the parsing of relay addresses
// as plain function calls, with no socket opened. The login is a string of hex digits, "FA" + ID +
// "A" + password, packed two digits to a byte, and many rows turn on whether that string has an
// even or odd length. Data functions fill the tables and the slots of the same name run once per
// row. The packer and the checker are tested apart because they differ: the packer cuts a login at
// a non-hex character, while the checker refuses it with a reason.
class TestRelayLogin : public QObject
{
    Q_OBJECT
private slots:
    // The expected packets follow from counting digits. An odd total loses its last digit, so
    // "abcdef12" with "5e" gives FAABCDEF12A5E, 13 digits, and the final E is dropped. A pair with
    // a non-hex character in either place ends the packet there: "12G45678" packs FA and 12, then
    // stops at "G4", so the "A" and the password are lost as well.
    void loginPacket_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("packet");

        // "FA12345678A1234": 15 characters, the last digit is not sent.
        QTest::newRow("even ID, 4-digit password") << "12345678"
                                                   << "1234" << QByteArray::fromHex("FA12345678A123");
        QTest::newRow("odd ID shares its last byte with A") << "1234567"
                                                            << "1234" << QByteArray::fromHex("FA1234567A1234");
        QTest::newRow("odd ID, odd total: the password's last digit is not sent")
            << "1234567"
            << "12345" << QByteArray::fromHex("FA1234567A1234");
        QTest::newRow("lower case packs as upper case") << "abcdef12"
                                                        << "5e" << QByteArray::fromHex("FAABCDEF12A5");
        QTest::newRow("non-hex cuts the rest, password too") << "12G45678"
                                                             << "1234" << QByteArray::fromHex("FA12");
        QTest::newRow("non-hex in the second digit of a pair") << "1x"
                                                               << "1234" << QByteArray::fromHex("FA");
        QTest::newRow("non-ASCII is not a digit")
            << QString::fromUtf8("12中4") << "1234" << QByteArray::fromHex("FA12");
        // 2 + 195 + 1 + 2 = 200 digits, which is 100 bytes. The ID has an odd length, so its last
        // 1 pairs with the "A" to make the byte 1A.
        QTest::newRow("exactly 200 characters fit")
            << QString(195, QLatin1Char('1')) << "22" << QByteArray::fromHex("FA" + QByteArray(194, '1') + "1A22");
    }

    void loginPacket()
    {
        QFETCH(QString, id);
        QFETCH(QString, password);
        QFETCH(QByteArray, packet);
        QByteArray built;
        QString error;
        QVERIFY(relayLoginPacket(id, password, &built, &error));
        // Compared as spaced hex text, so a failing row prints readable bytes.
        QCOMPARE(built.toHex(' '), packet.toHex(' '));
        QVERIFY(built.size() <= RelayLoginPacketBytes);
    }

    // 2 + 196 + 1 + 16 = 215 characters exceed the 200 that fit. A refusal has to leave the
    // caller's packet as it was, and the error must not repeat the password.
    void tooLongLoginIsRefused()
    {
        QByteArray packet = "untouched";
        QString error;
        const QString password = QStringLiteral("0123456789ABCDEF");
        QVERIFY(!relayLoginPacket(QString(196, QLatin1Char('1')), password, &packet, &error));
        QCOMPARE(packet, QByteArray("untouched"));
        QVERIFY(!error.isEmpty());
        QVERIFY(!error.contains(password));
    }

    // What the login can carry is checked before anything is sent; the reason names what is wrong and never
    // shows the password.
    void credentials_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("error"); // empty: accepted

        // An empty ID and an empty password share this one message.
        const QString needed = QStringLiteral("必须输入远程ID号和远程密码！");
        QTest::newRow("8-digit ID, 4-digit password") << "12345678"
                                                      << "1234"
                                                      << "";
        QTest::newRow("lower case") << "abcdef12"
                                    << "5e"
                                    << "";
        QTest::newRow("empty ID") << ""
                                  << "1234" << needed;
        QTest::newRow("empty password") << "12345678"
                                        << "" << needed;
        // Positions in the messages count from 1. For the ID the offending character is quoted;
        // for the password only its position is given, so that no part of it is shown.
        QTest::newRow("letters in the ID")
            << "zz"
            << "1234" << QStringLiteral("远程ID号只能含十六进制数字（0-9、A-F）：第1个字符“z”不是。");
        QTest::newRow("blank in the ID") << "1234 678"
                                         << "1234"
                                         << QStringLiteral(
                                                "远程ID号只能含十六进制数字（0-9、A-F）：第5个字符“ ”不是。");
        // These characters are digits to Unicode but not hex digits of the login, so a check built
        // on QChar::isDigit() would wrongly accept them.
        QTest::newRow("full-width digit in the ID")
            << QStringLiteral("１２") << "1234"
            << QStringLiteral("远程ID号只能含十六进制数字（0-9、A-F）：第1个字符“１”不是。");
        // The ID's last digit shares its byte with the "A"; the login's total is odd, its last digit not sent.
        QTest::newRow("odd number of ID digits") << "1234567"
                                                 << "1234"
                                                 << "";
        QTest::newRow("one ID digit") << "1"
                                      << "1234"
                                      << "";
        QTest::newRow("password not hex")
            << "12345678"
            << "pass!" << QStringLiteral("远程密码只能含十六进制数字（0-9、A-F）：第1个字符不是。");
        QTest::newRow("fifth password character not hex")
            << "12345678"
            << "1234x6" << QStringLiteral("远程密码只能含十六进制数字（0-9、A-F）：第5个字符不是。");
        // "FA" and "A" take 3 of the 200 characters and leave 197 for ID and password together:
        // 194 + 3 fits, while 194 + 4 in the next row is refused.
        QTest::newRow("login of exactly 200 characters") << QString(194, QLatin1Char('1')) << "123"
                                                         << "";
        QTest::newRow("one character too many")
            << QString(194, QLatin1Char('1')) << "1234"
            << QStringLiteral("远程ID号和远程密码太长：两者合计不能超过 197 个字符！");
    }

    void credentials()
    {
        QFETCH(QString, id);
        QFETCH(QString, password);
        QFETCH(QString, error);
        // Starts non-empty so that the accepted rows prove the check clears the text on success.
        QString told = QStringLiteral("untouched");
        QCOMPARE(checkRelayCredentials(id, password, &told), error.isEmpty());
        QCOMPARE(told, error);
        // An empty password is contained in every string, and a very short one could match by
        // chance, so the search is made from four characters on.
        QVERIFY(password.size() < 4 || !told.contains(password));
    }

    // The limit counts bytes, not digits: ten digits with a limit of 3 give three bytes. A lone
    // digit makes no pair and yields nothing.
    void packHexPairsStopsAtTheLimit()
    {
        QCOMPARE(packHexPairs(QStringLiteral("0102030405"), 3), QByteArray::fromHex("010203"));
        QCOMPARE(packHexPairs(QString()), QByteArray());
        QCOMPARE(packHexPairs(QStringLiteral("F")), QByteArray());
    }

    // A single colon splits host from port, but "::1" has several and is taken whole as a host. An
    // IPv6 address therefore needs brackets to carry a port. 70000 is refused because a port has
    // 16 bits, at most 65535.
    void relayAddress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");

        QTest::newRow("host only") << "relay.example.net" << true << "relay.example.net" << 8585;
        QTest::newRow("host and port") << "10.0.0.5:9000" << true << "10.0.0.5" << 9000;
        QTest::newRow("bracketed IPv6") << "[::1]:8586" << true << "::1" << 8586;
        QTest::newRow("bare IPv6 keeps the default port") << "::1" << true << "::1" << 8585;
        QTest::newRow("port out of range") << "host:70000" << false << "" << 0;
        QTest::newRow("port not a number") << "host:abc" << false << "" << 0;
        QTest::newRow("empty host") << ":8585" << false << "" << 0;
    }

    void relayAddress()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        RelayAddress address;
        QString error;
        QCOMPARE(RelayAddress::parse(text, &address, &error), valid);
        // A refused text leaves no address to compare, so the host and port in those rows are only
        // fillers.
        if (!valid) {
            QVERIFY(!error.isEmpty());
            return;
        }
        QTEST(address.host, "host");
        // QTEST needs the value to have the column's type, hence the cast to int.
        QTEST(int(address.port), "port");
    }

    // Each step removes the source that won before: the command line beats the environment, an
    // empty command line lets the environment through, and without either the default host and
    // port apply.
    void relayAddressFromCommandLineThenEnvironment()
    {
        RelayAddress address;
        qputenv("DTUCONF_RELAY", "env.example.net:7000");
        QVERIFY(RelayAddress::resolve(QStringLiteral("cli.example.net"), &address, nullptr));
        QCOMPARE(address.text(), QStringLiteral("cli.example.net:8585"));
        QVERIFY(RelayAddress::resolve(QString(), &address, nullptr));
        QCOMPARE(address.text(), QStringLiteral("env.example.net:7000"));
        // The variable belongs to the whole process, so it must be gone before the default can
        // show.
        qunsetenv("DTUCONF_RELAY");
        QVERIFY(RelayAddress::resolve(QString(), &address, nullptr));
        QCOMPARE(address.host, RelayAddress::defaultHost());
        QCOMPARE(address.port, quint16(8585));
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestRelayLogin)
#include "tst_RelayLogin.moc"
