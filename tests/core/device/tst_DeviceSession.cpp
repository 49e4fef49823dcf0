// SPDX-License-Identifier: MIT
#include "DownloadFixtures.h"
#include "DtusimProcess.h"
#include "GbkBytes.h"
#include "RelayCredentials.h"
#include "SessionBench.h"
#include "TestMain.h"

#include "device/DeviceSession.h"
#include "device/SessionReport.h"
#include "project/Cp936.h"
#include "project/Secrets.h"
#include "protocol/ServiceCommands.h"

#include <QSignalSpy>
#include <QTest>

namespace {

using RelayCredentials::Id;
const QString& RelayPassword = RelayCredentials::Password;

} // namespace

class TestDeviceSession : public QObject
{
    Q_OBJECT
private slots:
    // One action at a time: a second is refused with the busy message and sends nothing.
    void oneActionAtATime()
    {
        SessionBench b;
        QVERIFY(b.start(false, {"--answer-delay-ms", "60"}));
        QString refusal;
        QVERIFY(b.session.enterConfig(&refusal));
        QVERIFY(b.session.busy());
        QVERIFY(!b.session.query(ServiceCommands::SignalCommand, QStringLiteral("查询信号强度"), &refusal));
        QCOMPARE(refusal, DeviceSession::busyMessage());
        QVERIFY(!b.session.download(b.plan(DownloadFixtures::settings(0), 1), {}, &refusal));
        QCOMPARE(b.finish().code, ResultCode::Ok);
        QVERIFY(!b.session.busy());
        QCOMPARE(b.sim.logged(), QByteArray("+++++\n"));
    }

    // A query's result names the command it answers, also when it was stopped before its answer; the window
    // and the report read the answer by it.
    void queryResultNamesItsCommand_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<bool>("stopped");
        for (const bool stopped : {false, true}) {
            const char* how = stopped ? "stopped" : "answered";
            QTest::addRow("device information, %s", how) << ServiceCommands::InfoCommand << stopped;
            QTest::addRow("signal, %s", how) << ServiceCommands::SignalCommand << stopped;
            QTest::addRow("restart, %s", how) << ServiceCommands::RebootCommand << stopped;
        }
    }

    void queryResultNamesItsCommand()
    {
        QFETCH(QByteArray, command);
        QFETCH(bool, stopped);
        SessionBench b;
        QVERIFY(b.start(false, {"--answer-delay-ms", "60"}));
        QVERIFY(b.session.query(command, QStringLiteral("查询"), nullptr));
        if (stopped)
            b.session.cancelNow();
        const ActionResult result = b.finish();
        QCOMPARE(result.action, ActionResult::Action::Query);
        QCOMPARE(result.code, stopped ? ResultCode::Cancelled : ResultCode::Ok);
        QCOMPARE(result.command, command);
        // The next action is no query: its result names none.
        QVERIFY(b.session.enterConfig(nullptr));
        QVERIFY(b.finish().command.isEmpty());
    }

    // A download refused while another runs changes nothing of the running one: its total and step labels.
    void refusedDownloadLeavesTheRunningOne()
    {
        SessionBench b;
        QStringList lines;
        connect(&b.session, &DeviceSession::transcriptLine, this,
                [&](const TranscriptLine& line) { lines << line.shown(); });
        QVERIFY(b.start(false, {"--answer-delay-ms", "30"}));
        const DownloadPlan running = b.plan(DownloadFixtures::settings(0), 3); // 8 commands
        const DownloadPlan second = b.plan(DownloadFixtures::settings(0), 20);
        QVERIFY(b.session.download(running, {}, nullptr));
        QString refusal;
        QVERIFY(!b.session.download(second, {}, &refusal));
        QCOMPARE(refusal, DeviceSession::busyMessage());
        const ActionResult result = b.finish();
        QCOMPARE(result.code, ResultCode::Ok);
        QCOMPARE(result.total, 8);
        QCOMPARE(result.confirmed, 8);
        QVERIFY(!lines.filter(QStringLiteral(" 8/8 ")).isEmpty());
        QVERIFY2(lines.filter(QStringLiteral("/25 ")).isEmpty(), qPrintable(lines.join('\n')));
    }

    // A plan keeps the connection it was built for: the serial sequence (with the cloud channel and the device ID)
    // never goes out through the relay, nor the relay's shorter one over the serial port.
    void planForTheOtherConnectionIsRefused_data()
    {
        QTest::addColumn<bool>("relay");
        QTest::newRow("serial plan on the relay") << true;
        QTest::newRow("relay plan on the serial port") << false;
    }

    void planForTheOtherConnectionIsRefused()
    {
        QFETCH(bool, relay);
        SessionBench b;
        QVERIFY(b.start(relay, {}));
        VariableTable table;
        DownloadFixtures::fillTable(table, 2);
        DownloadPlan plan;
        QString error;
        QVERIFY(buildDownloadPlan(relay ? ConnectionKind::Serial : ConnectionKind::Relay, DownloadFixtures::settings(0),
                                  table, &plan, &error));
        QCOMPARE(plan.connection, relay ? ConnectionKind::Serial : ConnectionKind::Relay);
        QString refusal;
        QVERIFY(!b.session.download(plan, {}, &refusal));
        QVERIFY2(refusal.contains(relay ? QStringLiteral("不能经中继服务器发送") : QStringLiteral("不能经串口发送")),
                 qPrintable(refusal));
        QVERIFY(!b.session.busy());
        QTest::qWait(100);
        QCOMPARE(b.sim.logged(), QByteArray());
        // The plan for the session's own connection goes out.
        QVERIFY(buildDownloadPlan(b.session.connection(), DownloadFixtures::settings(0), table, &plan, &error));
        QVERIFY(b.session.download(plan, {}, &refusal));
        QCOMPARE(b.finish().code, ResultCode::Ok);
    }

    // Stopped, a download finishes the command on its way, sends nothing more and says how far it got; the
    // connection stays open and the next download is taken up.
    void stopBetweenCommands_data()
    {
        QTest::addColumn<bool>("relay");
        QTest::addColumn<bool>("fast");
        QTest::newRow("serial, classic") << false << false;
        QTest::newRow("relay, classic") << true << false;
        QTest::newRow("serial, fast") << false << true;
    }

    void stopBetweenCommands()
    {
        QFETCH(bool, relay);
        QFETCH(bool, fast);
        SessionBench b;
        QVERIFY(b.start(relay, {"--answer-delay-ms", "5"}));
        const DownloadPlan plan = b.plan(DownloadFixtures::settings(0), 10);
        DownloadPacing pacing;
        pacing.fast = fast;
        QVERIFY(b.session.download(plan, pacing, nullptr));
        QTRY_VERIFY(b.sim.logged().count("\r\n") >= 3);
        b.session.cancel();
        const ActionResult result = b.finish();
        QCOMPARE(result.code, ResultCode::Cancelled);
        QCOMPARE(result.total, plan.commands.size());
        QVERIFY(result.confirmed >= 3 && result.confirmed < result.total);
        QTest::qWait(100); // nothing more goes out
        QCOMPARE(int(b.sim.logged().count("\r\n")), result.confirmed);
        QCOMPARE(SessionReport::downloadStopped(result),
                 QStringLiteral("下载已停止：已确认 %1 / %2 条命令，设备中的配置不完整，请重新下载。")
                     .arg(result.confirmed)
                     .arg(plan.commands.size()));
        QVERIFY(b.session.relayConnection().isConnected() == relay && b.session.serialConnection().isOpen() == !relay);
        QVERIFY(b.session.download(plan, pacing, nullptr));
        QCOMPARE(b.finish().code, ResultCode::Ok);
        QByteArray all;
        for (const PlannedCommand& c : plan.commands)
            all += c.text;
        QVERIFY(b.sim.logged().endsWith(all));
    }

    // A transcript of runs with every secret set, against a unit that echoes each command back: none of the
    // secrets shows, in clear, in code page 936 as \xHH, or in hex; the relay login shows as ****** only.
    void transcriptHoldsNoSecret_data()
    {
        QTest::addColumn<bool>("relay");
        QTest::addColumn<int>("protocol");
        QTest::newRow("serial, MQTT") << false << 0;
        QTest::newRow("serial, 组态云") << false << 2;
        QTest::newRow("relay, MQTT") << true << 0;
    }

    void transcriptHoldsNoSecret()
    {
        QFETCH(bool, relay);
        QFETCH(int, protocol);
        CommSettings settings = DownloadFixtures::settings(protocol);
        const QByteArray mqttPassword = GbkBytes(QStringLiteral("Pw密码42"));
        const QByteArray deviceKey = GbkBytes(QStringLiteral("K密钥9"));
        QVERIFY(settings.mqtt.setTextBytes(Mqtt::Password, mqttPassword));
        QVERIFY(settings.scadaCloud.setTextBytes(ScadaCloud::DeviceKey, deviceKey));
        SessionBench b;
        QStringList lines;
        // Both forms: the pane's, and the fields of a saved transcript.
        connect(&b.session, &DeviceSession::transcriptLine, this,
                [&](const TranscriptLine& line) { lines << line.shown() << line.saved(); });
        // Echoed back in two pieces, so a secret may be split between two reads.
        QVERIFY(b.start(relay, {"--echo", "--split", "--split-gap", "5"}));
        QVERIFY(b.session.enterConfig(nullptr));
        b.finish();
        QVERIFY(b.session.download(b.plan(settings, 2), {}, nullptr));
        QCOMPARE(b.finish().code, ResultCode::Ok);

        const QString transcript = lines.join(QLatin1Char('\n'));
        QVERIFY2(transcript.contains(QStringLiteral("******")), qPrintable(transcript));
        QVERIFY(transcript.contains(QStringLiteral("结果 下载成功！")));
        QStringList forbidden{QStringLiteral("Pw密码42"), QStringLiteral("K密钥9"), QStringLiteral("密码"),
                              QStringLiteral("密钥")};
        for (const QByteArray& secret : {mqttPassword, deviceKey, RelayPassword.toLatin1()}) {
            QString escaped;
            for (char c : secret)
                escaped += QStringLiteral("\\x%1").arg(uchar(c), 2, 16, QLatin1Char('0')).toUpper();
            forbidden << escaped.replace(QLatin1String("\\X"), QLatin1String("\\x"))
                      << QString::fromLatin1(secret.toHex()) << QString::fromLatin1(secret.toHex()).toUpper();
        }
        forbidden << RelayPassword << QStringLiteral("FA12345678A5A5AC3") << QStringLiteral("\\xFA\\x12");
        for (const QString& f : forbidden)
            QVERIFY2(!transcript.contains(f, Qt::CaseInsensitive),
                     qPrintable(f + QStringLiteral(" in:\n") + transcript));
    }

    // Secrets are masked where they stand, never by their bytes: with the MQTT password and the relay
    // password "1234", an answer holding 1234 and 12345678 in other fields reads exactly as sent, and a unit
    // that echoes the channel command shows its password field masked, as the sent command does.
    void answersShownAsSent_data()
    {
        QTest::addColumn<bool>("relay");
        QTest::newRow("serial") << false;
        QTest::newRow("relay") << true;
    }

    void answersShownAsSent()
    {
        QFETCH(bool, relay);
        CommSettings settings = DownloadFixtures::settings(CommSettings::ProtocolMqtt);
        QVERIFY(settings.mqtt.setTextBytes(Mqtt::Password, "1234"));
        const QString info = QStringLiteral("IMEI:861234567890123,ICCID:89860012345678901234,ID:12345678,1234");
        SessionBench b;
        QStringList lines;
        connect(&b.session, &DeviceSession::transcriptLine, this,
                [&](const TranscriptLine& line) { lines << line.shown(); });
        const QStringList relayLogin{"--relay", "--port", "0", "--id", Id, "--password", "1234"};
        const QStringList unit{"--echo", "--info", info};
        QVERIFY(relay ? b.sim.start(relayLogin + unit) : b.start(false, unit));
        if (relay) {
            b.session.setTiming(shortWaits());
            b.session.setConnection(ConnectionKind::Relay);
            QSignalSpy connected(&b.session.relayConnection(), &RelayConnection::connected);
            QVERIFY(b.session.connectRelay({QStringLiteral("127.0.0.1"), b.sim.relayPort()}, Id, QStringLiteral("1234"),
                                           nullptr));
            QVERIFY(connected.wait(10000));
        }
        QVERIFY(b.session.query(ServiceCommands::InfoCommand, QStringLiteral("查询设备信息"), nullptr));
        const ActionResult queried = b.finish();
        QVERIFY2(queried.answer.contains(info.toLatin1()), queried.answer.constData());
        QVERIFY(b.session.download(b.plan(settings, 1), {}, nullptr));
        QCOMPARE(b.finish().code, ResultCode::Ok);

        const QString transcript = lines.join(QLatin1Char('\n'));
        QVERIFY2(transcript.contains(QStringLiteral("\\r\\n+MINFO: ") + info + QStringLiteral("\\r\\n")),
                 qPrintable(transcript));
        QStringList channelLines = lines.filter(QStringLiteral("AT+DSCADDRV2@"));
        if (relay) {
            QVERIFY(channelLines.isEmpty()); // the relay connection does not send the channel
            return;
        }
        const QString masked = QStringLiteral("AT+DSCADDRV2@mqtt,mq.example.net,1811,user,******,300,");
        // Sent, and received as the unit echoes it (possibly over two reads: the masked field whole in one).
        QCOMPARE(channelLines.filter(QStringLiteral(" 发送 ") + masked).size(), 1);
        QCOMPARE(channelLines.filter(QStringLiteral(" 接收 ") + masked).size(), 1);
        for (const QString& line : channelLines)
            QVERIFY2(!line.contains(QStringLiteral("1234")), qPrintable(line));
    }

    // The login text "FA" + 12345678 + "A" + 1234 has 15 digits: packed two to a byte, its last is not sent,
    // as the login has always been packed. The transcript says so once, as information on a line of its own,
    // not with every login; a login of an even length says nothing of it.
    void oddLoginTextNotedOnce_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("notes");
        QTest::newRow("15 digits") << "1234" << 1;
        QTest::newRow("16 digits") << "12345" << 0;
    }

    void oddLoginTextNotedOnce()
    {
        QFETCH(QString, password);
        SessionBench b;
        QList<TranscriptLine> lines;
        connect(&b.session, &DeviceSession::transcriptLine, this, [&](const TranscriptLine& line) { lines << line; });
        QVERIFY(b.sim.start({"--relay", "--port", "0", "--id", Id, "--password", password}));
        b.session.setConnection(ConnectionKind::Relay);
        for (int login = 0; login < 2; ++login) {
            QSignalSpy connected(&b.session.relayConnection(), &RelayConnection::connected);
            QVERIFY(b.session.connectRelay({QStringLiteral("127.0.0.1"), b.sim.relayPort()}, Id, password, nullptr));
            QVERIFY(connected.wait(10000));
            b.session.relayConnection().disconnectFromRelay();
        }
        int logins = 0;
        int notes = 0;
        for (const TranscriptLine& line : lines) {
            if (line.event == TranscriptLine::Event::Login) {
                ++logins;
                QVERIFY2(!line.words.contains(QStringLiteral("最后一位")), qPrintable(line.words));
            } else if (line.event == TranscriptLine::Event::Note) {
                ++notes;
                QVERIFY2(line.words.contains(QStringLiteral("最后一位不发送")), qPrintable(line.words));
                QVERIFY(!line.words.contains(password));
            }
        }
        QCOMPARE(logins, 2);
        QTEST(notes, "notes");
    }

    // Without a transcript nothing follows the commands as they go, yet the failed command's last answer, which
    // echoes that command, shows its password field masked, whether a transcript listened earlier or not.
    void failedAnswerMaskedWithoutTranscript_data()
    {
        QTest::addColumn<bool>("listenedBefore");
        QTest::newRow("never transcribed") << false;
        QTest::newRow("transcript gone before") << true;
    }

    void failedAnswerMaskedWithoutTranscript()
    {
        QFETCH(bool, listenedBefore);
        CommSettings settings = DownloadFixtures::settings(CommSettings::ProtocolMqtt);
        QVERIFY(settings.mqtt.setTextBytes(Mqtt::Password, "Pw4242"));
        SessionBench b;
        if (listenedBefore) {
            QObject listener;
            connect(&b.session, &DeviceSession::transcriptLine, &listener, [](const TranscriptLine&) {});
        }
        const DownloadPlan plan = b.plan(settings, 1);
        qsizetype channel = -1;
        for (qsizetype i = 0; i < plan.commands.size() && channel < 0; ++i) {
            if (plan.commands.at(i).text.startsWith("AT+DSCADDRV2@"))
                channel = i;
        }
        QVERIFY(channel >= 0);
        QVERIFY(!plan.commands.at(channel).secrets.isEmpty());
        QVERIFY(b.start(false, {"--echo", "--error-on", QString::number(channel + 1)}));
        QVERIFY(b.session.download(plan, {}, nullptr));
        const ActionResult result = b.finish();
        QCOMPARE(result.code, ResultCode::ErrorAnswer);
        QCOMPARE(result.failedIndex, int(channel));
        QVERIFY2(result.lastAnswer.contains(QStringLiteral(",user,******,")), qPrintable(result.lastAnswer));
        QVERIFY2(result.lastAnswer.contains(QStringLiteral("ERROR")), qPrintable(result.lastAnswer));
        QVERIFY2(!result.lastAnswer.contains(QStringLiteral("Pw4242")), qPrintable(result.lastAnswer));
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestDeviceSession)
#include "tst_DeviceSession.moc"
