#include "link/RelayAddress.h"
#include "link/RelayLogin.h"

#include <QTest>

class TestRelayLogin : public QObject
{
    Q_OBJECT
private slots:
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
        QTest::newRow("lower case packs as upper case") << "abcdef12"
                                                        << "5e" << QByteArray::fromHex("FAABCDEF12A5");
        QTest::newRow("non-hex cuts the rest, password too") << "12G45678"
                                                             << "1234" << QByteArray::fromHex("FA12");
        QTest::newRow("non-hex in the second digit of a pair") << "1x"
                                                               << "1234" << QByteArray::fromHex("FA");
        QTest::newRow("non-ASCII is not a digit")
            << QString::fromUtf8("12中4") << "1234" << QByteArray::fromHex("FA12");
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
        QCOMPARE(built.toHex(' '), packet.toHex(' '));
        QVERIFY(built.size() <= RelayLoginPacketBytes);
    }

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

    void packHexPairsStopsAtTheLimit()
    {
        QCOMPARE(packHexPairs(QStringLiteral("0102030405"), 3), QByteArray::fromHex("010203"));
        QCOMPARE(packHexPairs(QString()), QByteArray());
        QCOMPARE(packHexPairs(QStringLiteral("F")), QByteArray());
    }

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
        if (!valid) {
            QVERIFY(!error.isEmpty());
            return;
        }
        QTEST(address.host, "host");
        QTEST(int(address.port), "port");
    }

    void relayAddressFromCommandLineThenEnvironment()
    {
        RelayAddress address;
        qputenv("DTUCONF_RELAY", "env.example.net:7000");
        QVERIFY(RelayAddress::resolve(QStringLiteral("cli.example.net"), &address, nullptr));
        QCOMPARE(address.text(), QStringLiteral("cli.example.net:8585"));
        QVERIFY(RelayAddress::resolve(QString(), &address, nullptr));
        QCOMPARE(address.text(), QStringLiteral("env.example.net:7000"));
        qunsetenv("DTUCONF_RELAY");
        QVERIFY(RelayAddress::resolve(QString(), &address, nullptr));
        QCOMPARE(address.host, RelayAddress::defaultHost());
        QCOMPARE(address.port, quint16(8585));
    }
};

QTEST_GUILESS_MAIN(TestRelayLogin)
#include "tst_RelayLogin.moc"
