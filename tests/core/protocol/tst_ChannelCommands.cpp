// SPDX-License-Identifier: MIT
#include "DownloadFixtures.h"
#include "TestMain.h"

#include "project/Secrets.h"
#include "protocol/ChannelCommands.h"

#include <QtTest>

using namespace DownloadFixtures;

// Checks, byte for byte, the AT command texts that are built from a CommSettings, and which of
// their bytes are marked as secret. Qt Test pairs the slots by name: a slot ending in _data fills
// a table, and the slot without that ending runs once for each row, fetching the columns by the
// names they were added under. The rows start from the fixture settings and change a few fields,
// so a difference in the result points at those fields. The last slot needs no table and walks
// through the layout of each protocol instead. The slots share no state, so they can run in any
// order.
class TestChannelCommands : public QObject
{
    Q_OBJECT

private slots:
    void clearCommandText() { QCOMPARE(clearCommand(), QByteArray("AT+CLRVAR?\r\n")); }

    void channelCommand_data()
    {
        QTest::addColumn<CommSettings>("settings");
        QTest::addColumn<QByteArray>("expected");

        // The expected bytes need the DownloadFixtures:: prefix: inside this class the plain name
        // channelCommand finds the test slot, which hides the fixture function.
        for (int p = 0; p < 4; ++p)
            QTest::addRow("%s", qPrintable(CommSettings::protocolName(p)))
                << settings(p) << DownloadFixtures::channelCommand(p);

        // One-letter values show where each text ends up. The device ID D must appear four times:
        // as a field of its own and inside each of the three topics.
        CommSettings zty = settings(CommSettings::ProtocolScadaCloud);
        setTexts(zty.scadaCloud, {{ScadaCloud::Host, "h"},
                                  {ScadaCloud::Port, "p"},
                                  {ScadaCloud::DeviceId, "D"},
                                  {ScadaCloud::DeviceKey, "K"}});
        QTest::newRow("组态云 topics from the device ID")
            << zty
            << QByteArray("AT+DSCADDRV2@mqtt,h,p,D,K,20,sys/device/D/write_variant,sys/device/D/variant_data,"
                          "sys/device/D/write_variant_reply,2,100\r\n");

        CommSettings get = settings(CommSettings::ProtocolHttp);
        get.http.setByteValue(Http::Method, 0);
        QTest::newRow("HTTP get") << get << QByteArray("AT+DSCADDRV2@http,http.example.net,1814,none,get,60,/up,2\r\n");
        CommSettings anyMethod = settings(CommSettings::ProtocolHttp);
        // The row expects the unchanged fixture command, which says post, so only the value 0 may
        // select get.
        anyMethod.http.setByteValue(Http::Method, 255);
        QTest::newRow("HTTP method not 0 is post")
            << anyMethod << DownloadFixtures::channelCommand(CommSettings::ProtocolHttp);

        CommSettings ticked = settings(CommSettings::ProtocolTcp);
        ticked.tcp.setByteValue(Tcp::RegisterEnabled, 1);
        setTexts(ticked.tcp, {{Tcp::RegisterPacket, "REG1"}});
        QTest::newRow("TCP register packet ticked")
            << ticked << QByteArray("AT+DSCADDRV2@tcp,tcp.example.net,1812,REG1,HB,10,2\r\n");
        // The copy differs from the ticked settings only in the RegisterEnabled byte, and the
        // expected bytes are the same: the flag must not influence the command.
        CommSettings unticked = ticked;
        unticked.tcp.setByteValue(Tcp::RegisterEnabled, 0);
        QTest::newRow("TCP register packet sent also when not ticked")
            << unticked << QByteArray("AT+DSCADDRV2@tcp,tcp.example.net,1812,REG1,HB,10,2\r\n");

        // Empty fields keep their commas, since a value is known by its position: eight empty
        // fields stand between mqtt and the closing 2,100.
        CommSettings empty;
        QTest::newRow("MQTT all empty") << empty << QByteArray("AT+DSCADDRV2@mqtt,,,,,,,,,2,100\r\n");

        CommSettings spaced = settings(CommSettings::ProtocolMqtt);
        setTexts(spaced.mqtt, {{Mqtt::Host, "mq.example.net "}});
        QTest::newRow("trailing space kept")
            << spaced << QByteArray("AT+DSCADDRV2@mqtt,mq.example.net ,1811,user,secret,300,sub,pub,none,2,100\r\n");

        CommSettings chinese = settings(CommSettings::ProtocolMqtt);
        QString error;
        // The two characters become four bytes, D3 C3 BB A7. In the literal below, the comma ends
        // the last hex escape; a hex digit directly after it would be read as part of the escape.
        QVERIFY(chinese.mqtt.setText(Mqtt::User, QStringLiteral("用户"), &error));
        QTest::newRow("Chinese text as code page 936 bytes")
            << chinese
            << QByteArray("AT+DSCADDRV2@mqtt,mq.example.net,1811,\xD3\xC3\xBB\xA7,secret,300,sub,pub,none,2,100\r\n");

        // Bytes behind a field's NUL carry no meaning and must not travel.
        CommSettings shortened = settings(CommSettings::ProtocolHttp);
        // The order of the two entries matters: the long text goes in first and the short one is
        // written over it. The old text holds a comma, so a leftover tail would even look like a
        // further field.
        setTexts(shortened.http, {{Http::Url, "/upload,old"}, {Http::Url, "/u"}});
        QTest::newRow("only up to the NUL")
            << shortened << QByteArray("AT+DSCADDRV2@http,http.example.net,1814,none,post,60,/u,2\r\n");

        CommSettings full = settings(CommSettings::ProtocolTcp);
        setTexts(full.tcp, {{Tcp::Heartbeat, "123456789"}});
        QTest::newRow("field filled to its width")
            << full << QByteArray("AT+DSCADDRV2@tcp,tcp.example.net,1812,00,HB,123456789,2\r\n");

        CommSettings unknown = settings(CommSettings::ProtocolMqtt);
        // The protocols with a command are 0 to 3, so 4 is the first value past them. The result
        // must be empty, not a command with blank fields.
        unknown.protocol = 4;
        QTest::newRow("protocol 4 has no command") << unknown << QByteArray();
        unknown.protocol = 65535;
        QTest::newRow("no protocol chosen has no command") << unknown << QByteArray();
    }

    void channelCommand()
    {
        QFETCH(CommSettings, settings);
        QFETCH(QByteArray, expected);
        QCOMPARE(buildChannelCommand(settings), expected);
    }

    // The command marks where its secret fields stand: masking there gives exactly the command built from
    // settings whose secrets are the mask, for every protocol; a secret that is empty marks nothing.
    void secretFieldsMarked_data()
    {
        QTest::addColumn<CommSettings>("settings");
        QTest::addColumn<int>("marked");
        for (int p = 0; p < 4; ++p) {
            // MQTT and ScadaCloud settings carry one secret each; the commands of the other two
            // protocols must come back with no mark.
            const bool hasSecret = p == CommSettings::ProtocolMqtt || p == CommSettings::ProtocolScadaCloud;
            QTest::addRow("%s", qPrintable(CommSettings::protocolName(p))) << settings(p) << (hasSecret ? 1 : 0);
        }
        CommSettings empty = settings(CommSettings::ProtocolMqtt);
        setTexts(empty.mqtt, {{Mqtt::Password, ""}});
        QTest::newRow("MQTT without a password") << empty << 0;
        // Port, user and password are all 1234, so finding the secret by searching the command for
        // its text would hit three places. Only the password's place may be marked.
        CommSettings digits = settings(CommSettings::ProtocolMqtt);
        setTexts(digits.mqtt, {{Mqtt::Port, "1234"}, {Mqtt::Password, "1234"}, {Mqtt::User, "1234"}});
        QTest::newRow("the password's digits in other fields") << digits << 1;
    }

    void secretFieldsMarked()
    {
        QFETCH(CommSettings, settings);
        QList<SecretSpan> secrets;
        const QByteArray command = buildChannelCommand(settings, &secrets);
        QTEST(int(secrets.size()), "marked");
        // This checks the position and length of the marks as well as their number: a mark on the
        // wrong field would change bytes that the command built from masked settings leaves alone.
        QCOMPARE(SecretFields::maskedCommand(command, secrets), buildChannelCommand(Secrets::masked(settings)));
        // The list still holds the marks of the channel command when it is passed in, so the next
        // check also proves that this call empties it. The build stands left of the || so that it
        // runs for every row, including protocols without a device ID command.
        QVERIFY(!buildDeviceIdCommand(settings, &secrets).isEmpty() || !hasDeviceIdCommand(settings.protocol));
        QVERIFY(secrets.isEmpty()); // the device ID is no secret
    }

    void deviceIdCommand_data()
    {
        QTest::addColumn<CommSettings>("settings");
        QTest::addColumn<QByteArray>("expected");

        for (int p = 0; p < 4; ++p)
            QTest::addRow("%s", qPrintable(CommSettings::protocolName(p)))
                << settings(p) << DownloadFixtures::deviceIdCommand(p);
        // An empty client ID still gives a command, with nothing after the @. That differs from a
        // protocol without the command, where the result itself is empty.
        CommSettings noClient = settings(CommSettings::ProtocolMqtt);
        setTexts(noClient.mqtt, {{Mqtt::ClientId, ""}});
        QTest::newRow("empty client ID") << noClient << QByteArray("AT+DTUID@\r\n");
        CommSettings unknown = settings(CommSettings::ProtocolMqtt);
        unknown.protocol = 7;
        QTest::newRow("protocol 7") << unknown << QByteArray();
    }

    void deviceIdCommand()
    {
        QFETCH(CommSettings, settings);
        QFETCH(QByteArray, expected);
        QCOMPARE(buildDeviceIdCommand(settings), expected);
        // The predicate must agree with the builder: true whenever there are bytes to send, as
        // with the empty client ID, and false for protocol 7.
        QCOMPARE(hasDeviceIdCommand(settings.protocol), !expected.isEmpty());
    }

    // The fields listed for the checks are exactly the texts that reach the commands.
    void listedFieldsAreTheSentFields()
    {
        for (int p = 0; p < CommSettings::ProtocolCount; ++p) {
            const QList<int> listed = channelCommandFields(p) << deviceIdField(p);
            const SettingsLayout& layout = settings(p).record(p)->layout();
            for (int f = 0; f < int(layout.fields.size()); ++f) {
                // Byte fields cannot hold the marker text, so this test says nothing about them.
                if (layout.fields[std::size_t(f)].isByte)
                    continue;
                // Fresh settings for each field keep the marker in one place at a time; otherwise
                // an earlier field's marker would make a later one look sent.
                CommSettings s = settings(p);
                QVERIFY(s.record(p)->setTextBytes(f, "@marker@"));
                const bool sent = (buildChannelCommand(s) + buildDeviceIdCommand(s)).contains("@marker@");
                // Comparing for equality catches both mistakes: a field that is sent but not
                // listed, and one that is listed but never sent. The message names the record and
                // the field by their layout keys.
                QVERIFY2(sent == listed.contains(f),
                         qPrintable(QStringLiteral("%1.%2").arg(QLatin1String(layout.key),
                                                                QLatin1String(layout.fields[f].key))));
            }
        }
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included below,
// after the class.
DTUCONF_TEST_GUILESS_MAIN(TestChannelCommands)
#include "tst_ChannelCommands.moc"
